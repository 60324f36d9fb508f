#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include "app/help_topics.h"
#include "shell/ui/clear_placement.h"
#include "shell/ui/help_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/tip_panel.h"
#include "support/program_fixture.h"

namespace {

QString Page(Program& p) { return p.main.helpWindow().browser()->source().fileName(); }
QRect Columns(Program& p) { return shell::ui::GridColumnsArea(p.grid()); }
QRect OnScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }
QString Describe(const QRect& columns, const QRect& box) {
  QString text;
  QDebug(&text) << "columns" << columns << "box" << box;
  return text;
}
QString Setting(Program& p, const char* key) { return p.main.session().settings().read("Setup", key); }

}  // namespace

class HelpAndTipsTest : public QObject {
  Q_OBJECT
 private slots:
  // A new user meets one thing at a time: the splash, until a key closes it; then the
  // tip; then, once the tip is closed, the first-run topic. Neither covers the task
  // grid's columns; both are remembered.
  void aNewUserIsGreetedOneThingAtATime() {
    Program p({}, {}, false);
    shell::ui::SplashPanel* splash = p.main.splash();
    shell::ui::TipPanel& tips = p.main.tipPanel();
    shell::ui::HelpWindow& help = p.main.helpWindow();
    QVERIFY(splash->isVisible());
    QVERIFY(!tips.isVisible());
    QVERIFY(!help.isVisible());
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.key(Qt::Key_Escape);
    p.tick();
    QVERIFY(!splash->isVisible());
    QVERIFY(tips.isVisible());
    QVERIFY(!help.isVisible());
    QVERIFY(tips.text()->toPlainText().startsWith("\n\n\n\nType a task name"));
    QCOMPARE(Setting(p, "LastTip"), QString("1"));
    QVERIFY(Columns(p).width() > p.grid().colWidth(1) && Columns(p).height() > p.grid().defaultRowHeight() * 3);
    QVERIFY2(!Columns(p).intersects(OnScreen(tips)), qPrintable(Describe(Columns(p), OnScreen(tips))));

    QTest::mouseClick(tips.findChild<QPushButton*>("CloseTip"), Qt::LeftButton);
    p.tick();
    QVERIFY(help.isVisible());
    QCOMPARE(Page(p), QString("welcome.html"));
    QCOMPARE(Setting(p, "welcomed"), QString(app::VersionText));
    QVERIFY2(!Columns(p).intersects(help.frameGeometry()), qPrintable(Describe(Columns(p), help.frameGeometry())));
  }

  // The splash of "About..." stays until the user closes it; only the start-up one goes by itself.
  void theStartUpSplashGoesByItselfAndAboutStays() {
    Program p;
    shell::ui::SplashPanel* splash = p.main.splash();
    QVERIFY(splash->isVisible());
    QVERIFY(p.tickUntil([&] { return !splash->isVisible(); }, 20));
    p.main.actions().about->trigger();
    p.tick(120);
    QVERIFY(splash->isVisible());
    QTest::mouseClick(splash, Qt::LeftButton);
    QVERIFY(!splash->isVisible());
  }

  // Tab from the duration goes on in the grid and opens no help, the first time or later.
  void tabOpensNoHelp() {
    Program p(Program::Letters(3));
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    for (int i = 0; i < 2; ++i) {
      p.main.taskGridPanel().makeCurrent(1, 2);
      p.key(Qt::Key_Tab);
      p.tick();
      QVERIFY(!p.main.helpWindow().isVisible());
    }
    QVERIFY(p.prompter.asked.isEmpty());
  }

  void aReturningUserIsNotWelcomedAgain() {
    Program p;
    QVERIFY(!p.main.helpWindow().isVisible());
    QVERIFY(!p.main.tipPanel().isVisible());
  }

  // F1 opens the page of where the keys are, Contents and the tool-bar button the
  // contents; a context number opens its topic.
  void helpCommandsOpenTheirPages() {
    Program p(Program::Letters(3));
    QVERIFY(p.main.actions().contents->isEnabled());
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    QTest::keyClick(&p.main, Qt::Key_F1);
    QVERIFY(p.main.helpWindow().isVisible());
    QCOMPARE(Page(p), QString("task-grid.html"));
    p.main.actions().contents->trigger();
    QCOMPARE(Page(p), QString("index.html"));
    p.main.session().requestHelp(24);
    QCOMPARE(Page(p), QString("durations.html"));
    p.main.actions().helpButton->trigger();
    QCOMPARE(Page(p), QString("index.html"));
  }

  void searchListsThePagesWithEveryWord() {
    Program p;
    p.main.actions().searchHelp->trigger();
    shell::ui::HelpWindow& help = p.main.helpWindow();
    QTest::keyClicks(help.searchBox(), "critical float");
    QTest::keyClick(help.searchBox(), Qt::Key_Return);
    const QString html = help.browser()->toHtml();
    QVERIFY(html.contains("Float and critical tasks"));
    QVERIFY(!html.contains("Spreading tasks"));
    help.searchBox()->clear();
    QTest::keyClicks(help.searchBox(), "zzxxqq");
    QTest::keyClick(help.searchBox(), Qt::Key_Return);
    QVERIFY(help.browser()->toPlainText().contains("No help page contains \"zzxxqq\"."));
  }

  // Next Tip walks the tip file; Show Details opens the tip's topic; the start-up
  // choice is stored when clicked.
  void tipOfTheDayPanel() {
    Program p;
    p.main.actions().tipOfTheDay->trigger();
    shell::ui::TipPanel& tips = p.main.tipPanel();
    QVERIFY(tips.isVisible());
    QVERIFY(tips.detailsButton()->isEnabled());
    QTest::mouseClick(tips.detailsButton(), Qt::LeftButton);
    QCOMPARE(Page(p), QString("welcome.html"));
    QTest::mouseClick(tips.findChild<QPushButton*>("NextTip"), Qt::LeftButton);
    QVERIFY(tips.text()->toPlainText().contains("Add Precedent"));
    QCOMPARE(Setting(p, "LastTip"), QString("2"));
    QVERIFY(!tips.onStartBox()->isChecked());
    QTest::mouseClick(tips.onStartBox(), Qt::LeftButton, {}, QPoint(6, tips.onStartBox()->height() / 2));
    QCOMPARE(Setting(p, "TipOnStart"), QString("TRUE"));
    QTest::mouseClick(tips.onStartBox(), Qt::LeftButton, {}, QPoint(6, tips.onStartBox()->height() / 2));
    QCOMPARE(Setting(p, "TipOnStart"), QString("FALSE"));
    QTest::mouseClick(tips.findChild<QPushButton*>("CloseTip"), Qt::LeftButton);
    QVERIFY(!tips.isVisible());
  }
};

QTEST_MAIN(HelpAndTipsTest)
#include "help_and_tips_test.moc"
