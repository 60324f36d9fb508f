#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "app/help_topics.h"
#include "app/ui/colour_chooser.h"
#include "app/ui/file_chooser.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/prompter.h"
#include "gantt/ui/gantt_window.h"
#include "schedule/ui/float_panel.h"
#include "shell/ui/help_window.h"
#include "shell/ui/window_lifecycle.h"
#include "style/colour_items.h"
#include "support/program_fixture.h"

namespace {

QString Page(Program& p) { return p.main.helpWindow().browser()->source().fileName(); }

// F1 as the user gives it: to the window with the keys, which hands it to its focus.
QString PressF1In(Program& p, QWidget& widget) {
  // The help window the last F1 opened has the keys until the user goes back.
  QWidget* window = widget.window();
  if (window == &p.main.helpWindow()) p.main.helpWindow().showContents();
  else p.main.helpWindow().hide();
  // A window manager may pass over one request while another window is going away: ask
  // again until it has the keys, as a user would click again.
  QElapsedTimer asked;
  const auto active = [window, &asked] {
    if (QApplication::activeWindow() == window) return true;
    if (!asked.isValid() || asked.elapsed() > 250) {
      window->raise();
      window->activateWindow();
      asked.start();
    }
    return false;
  };
  if (!QTest::qWaitFor(active)) return "window not active";
  widget.setFocus();
  // A grid hands the keys to its open editor.
  const QWidget* focus = QApplication::focusWidget();
  if (focus != &widget && !widget.isAncestorOf(focus)) return "no focus";
  p.main.helpWindow().browser()->setSource(QUrl());
  QTest::keyClick(window, Qt::Key_F1);
  if (!p.main.helpWindow().isVisible()) return "no help";
  return Page(p);
}

}  // namespace

class HelpKeysTest : public QObject {
  Q_OBJECT
 private slots:
  // Every help topic a window, panel or dialog names opens a page of its own that is
  // there, and every dock and panel names its own, not the main window's.
  void everyTopicInUseHasItsPage() {
    Program p(Program::Letters(3));
    QSet<int> used;
    for (QWidget* w : QApplication::allWidgets()) used.insert(app::ui::HelpTopicAt(w));
    for (int topic : used) {
      const QString page = QString::fromStdString(app::HelpPageFor(topic));
      QVERIFY2(topic == app::help::Contents || page != app::HelpContentsPage, qPrintable(QString::number(topic)));
      QVERIFY2(QFileInfo::exists(p.main.lifecycle().helpFolder() + "/" + page), qPrintable(page));
    }
    // Every dock and every panel with a title row of its own (SetUpFloatingPanel).
    QList<QWidget*> panels;
    for (QDockWidget* dock : p.main.findChildren<QDockWidget*>()) panels << dock->widget();
    for (QWidget* title : p.main.findChildren<QWidget*>("PanelTitle")) panels << title->parentWidget();
    for (QWidget* panel : panels) {
      const int topic = app::ui::HelpTopicAt(panel);
      QVERIFY2(topic != app::help::MainWindow && topic != app::help::Contents, qPrintable(panel->objectName()));
    }
  }

  // F1 opens the page of the place the keys are in: the task grid, the precedence list
  // under it, a side panel in its dock, a torn-off view and the help window itself.
  void f1OpensThePageOfWhereTheKeysAre() {
    Program p(Program::Letters(3));
    p.link(2, 1);
    p.tick(3);
    QCOMPARE(PressF1In(p, p.grid()), QString("task-grid.html"));
    QCOMPARE(PressF1In(p, *p.main.lagGrid()), QString("links.html"));

    p.main.actions().floatOptions->trigger();
    p.tick();
    schedule::ui::FloatPanel& floatPanel = p.main.floatPanel();
    QVERIFY(floatPanel.isVisible());
    QWidget* control = floatPanel.focusWidget() ? floatPanel.focusWidget() : &floatPanel;
    QCOMPARE(PressF1In(p, *control), QString("float.html"));
    // The panel's title row is its dock's title bar.
    auto* floatDock = qobject_cast<QDockWidget*>(floatPanel.parentWidget());
    QVERIFY(floatDock && floatDock->titleBarWidget());
    auto* closeButton = floatDock->titleBarWidget()->findChild<QPushButton*>();
    QVERIFY(closeButton);
    QCOMPARE(PressF1In(p, *closeButton), QString("float.html"));

    p.main.actions().gantt->trigger();
    p.tick();
    auto* dock = qobject_cast<QDockWidget*>(p.main.ganttWindow()->parentWidget());
    QVERIFY(dock);
    dock->setFloating(true);
    QVERIFY(dock->isWindow());
    p.tick();
    QCOMPARE(PressF1In(p, *p.main.ganttWindow()->chart()), QString("gantt.html"));

    QCOMPARE(PressF1In(p, *p.main.helpWindow().browser()), QString("index.html"));
    QCOMPARE(PressF1In(p, *p.main.helpWindow().searchBox()), QString("index.html"));
  }

  // In a dialog F1 opens the dialog's page, and the dialog stays open; the help is then
  // one of the dialog's windows, which the dialog does not block.
  void f1InADialogOpensItsPage() {
    Program p(Program::Letters(2));
    style::CustomColours custom;
    const struct {
      const char* dialog;
      std::function<void()> open;
      const char* page;
    } cases[] = {
        {"printer set-up", [&] { p.main.actions().printSetup->trigger(); }, "printing.html"},
        {"message box", [&] { app::ui::MessageBoxPrompter(&p.main).inform("Sure?", "Please Confirm"); },
         "messages.html"},
        {"file dialog", [&] { app::ui::DialogFileChooser(&p.main).chooseOpen({}); }, "files.html"},
        {"colour dialog", [&] { app::ui::DialogColourChooser(&p.main).choose(0, custom); }, "colours.html"},
    };
    for (const auto& c : cases) {
      QString page;
      bool stillOpen = false;
      bool usable = false;
      QTimer driver;
      QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !page.isEmpty()) return;
        p.main.helpWindow().hide();
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
        page = p.main.helpWindow().isVisible() ? Page(p) : "no help";
        stillOpen = dialog->isVisible();
        usable = p.main.helpWindow().windowHandle()->transientParent() == dialog->windowHandle();
        dialog->done(QDialog::Rejected);
      });
      driver.start(10);
      if (c.open) c.open();
      QTRY_VERIFY2(!page.isEmpty(), c.dialog);
      driver.stop();
      QCOMPARE(page, QString(c.page));
      QVERIFY2(stillOpen, c.dialog);
      QVERIFY2(usable, c.dialog);
      QVERIFY(p.main.helpWindow().windowHandle()->transientParent() == p.main.windowHandle());
    }
  }

  // The help buttons of the panels that have one open their panel's page.
  void helpButtonsOpenTheirPanelsPages() {
    Program p(Program::Letters(3));
    const auto& a = p.main.actions();
    const struct {
      QAction* opens;
      const char* button;
      const char* page;
    } cases[] = {
        {a.emphasis, "EmphasisHelp", "emphasis.html"},
        {a.taskSpread, "TaskSpreadHelp", "task-spread.html"},
        {a.resources, "ResourceCalendarHelp", "resources.html"},
    };
    for (const auto& c : cases) {
      c.opens->trigger();
      p.tick();
      auto* button = p.main.findChild<QPushButton*>(c.button);
      QVERIFY2(button && button->isVisible(), c.button);
      p.main.helpWindow().hide();
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY2(p.main.helpWindow().isVisible(), c.button);
      QCOMPARE(Page(p), QString(c.page));
    }
  }

  // Back and Forward go through the pages read, as in a web browser.
  void backAndForwardGoThroughThePagesRead() {
    Program p(Program::Letters(2));
    shell::ui::HelpWindow& help = p.main.helpWindow();
    p.main.session().requestHelp(app::help::Welcome);
    auto* back = help.findChild<QPushButton*>("HelpBack");
    auto* forward = help.findChild<QPushButton*>("HelpForward");
    QVERIFY(back && forward);
    // As a click on the page's link to the task grid does.
    help.browser()->setSource(QUrl("task-grid.html"));
    QCOMPARE(Page(p), QString("task-grid.html"));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(Page(p), QString("welcome.html"));
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(Page(p), QString("task-grid.html"));
    QTest::mouseClick(help.findChild<QPushButton*>("HelpContents"), Qt::LeftButton);
    QCOMPARE(Page(p), QString("index.html"));
  }

  // Help > Contents still opens the contents, whatever has the keys.
  void contentsOpensTheContents() {
    Program p(Program::Letters(2));
    p.grid().setFocus();
    p.main.actions().contents->trigger();
    QVERIFY(p.main.helpWindow().isVisible());
    QCOMPARE(Page(p), QString("index.html"));
  }
};

QTEST_MAIN(HelpKeysTest)
#include "help_keys_test.moc"
