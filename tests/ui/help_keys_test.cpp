#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QSet>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include "app/help_topics.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/printer_setup_dialog.h"
#include "gantt/ui/gantt_window.h"
#include "schedule/ui/float_panel.h"
#include "shell/ui/help_window.h"
#include "shell/ui/window_lifecycle.h"
#include "support/program_fixture.h"

namespace {

QString Page(Program& p) { return p.main.helpWindow().browser()->source().fileName(); }

// F1 as the user gives it: to the window with the keys, which hands it to its focus.
QString PressF1In(Program& p, QWidget& widget) {
  // The help window the last F1 opened has the keys until the user goes back.
  QWidget* window = widget.window();
  if (window == &p.main.helpWindow())
    p.main.helpWindow().showContents();
  else
    p.main.helpWindow().hide();
  window->activateWindow();
  if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) return "window not active";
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
  // there, and every dock's panel names its own, not the main window's.
  void everyTopicInUseHasItsPage() {
    Program p(Program::Letters(3));
    QSet<int> used;
    for (QWidget* w : QApplication::allWidgets()) used.insert(app::ui::HelpTopicAt(w));
    for (int topic : used) {
      const QString page = QString::fromStdString(app::HelpPageFor(topic));
      QVERIFY2(topic == app::help::Contents || page != app::HelpContentsPage, qPrintable(QString::number(topic)));
      QVERIFY2(QFileInfo::exists(p.main.lifecycle().helpFolder() + "/" + page), qPrintable(page));
    }
    for (QDockWidget* dock : p.main.findChildren<QDockWidget*>()) {
      const int topic = app::ui::HelpTopicAt(dock->widget());
      QVERIFY2(topic != app::help::MainWindow && topic != app::help::Contents, qPrintable(dock->windowTitle()));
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

  // In a dialog F1 opens the dialog's page, and the dialog stays open.
  void f1InADialogOpensItsPage() {
    Program p(Program::Letters(2));
    QString page;
    bool stillOpen = false;
    bool usable = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<app::ui::PrinterSetupDialog*>(QApplication::activeModalWidget());
      if (!dialog || !page.isEmpty()) return;
      QTest::keyClick(dialog, Qt::Key_F1);
      page = p.main.helpWindow().isVisible() ? Page(p) : "no help";
      stillOpen = dialog->isVisible();
      // The dialog blocks every window but its own, so the help becomes one of them.
      usable = p.main.helpWindow().windowHandle()->transientParent() == dialog->windowHandle();
      dialog->reject();
    });
    driver.start(10);
    p.main.actions().printSetup->trigger();
    QTRY_VERIFY(!page.isEmpty());
    driver.stop();
    QCOMPARE(page, QString("printing.html"));
    QVERIFY(stillOpen);
    QVERIFY(usable);
    QVERIFY(p.main.helpWindow().windowHandle()->transientParent() == p.main.windowHandle());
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
