#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include "app/help_topics.h"
#include "shell/ui/help_window.h"
#include "shell/ui/tip_panel.h"
#include "support/program_fixture.h"

namespace {

QString Page(Program& p) { return p.main.helpWindow().browser()->source().fileName(); }
QString Setting(Program& p, const char* key) { return p.main.session().settings().read("Setup", key); }

}  // namespace

class HelpAndTipsTest : public QObject {
  Q_OBJECT
 private slots:
  // A new user is shown the first-run topic once and a tip; both are remembered.
  void aNewUserIsWelcomedWithTheFirstRunTopicAndATip() {
    Program p({}, {}, false);
    QVERIFY(p.main.helpWindow().isVisible());
    QCOMPARE(Page(p), QString("welcome.html"));
    QCOMPARE(Setting(p, "welcomed"), QString(app::VersionText));
    QVERIFY(p.main.tipPanel().isVisible());
    QVERIFY(p.main.tipPanel().text()->toPlainText().startsWith("\n\n\n\nType a task name"));
    QCOMPARE(Setting(p, "LastTip"), QString("1"));
  }

  void aReturningUserIsNotWelcomedAgain() {
    Program p;
    QVERIFY(!p.main.helpWindow().isVisible());
    QVERIFY(!p.main.tipPanel().isVisible());
  }

  // F1, Contents and the tool-bar button open the contents; the first Tab from a
  // duration opens its topic.
  void helpCommandsOpenTheirPages() {
    Program p(Program::Letters(3));
    QVERIFY(p.main.actions().contents->isEnabled());
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    QTest::keyClick(&p.main, Qt::Key_F1);
    QVERIFY(p.main.helpWindow().isVisible());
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
