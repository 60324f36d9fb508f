// The panels that float over the window take a dialog's keys: Esc closes, Return presses
// the default button, and Tab and Shift+Tab go round the panel's own controls.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include "app/ui/floating_panel.h"
#include "dates/ui/date_language_panel.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/insert_panel.h"
#include "exchange/ui/export_panel.h"
#include "exchange/ui/import_panel.h"
#include "files/ui/project_details_panel.h"
#include "shell/ui/tip_panel.h"
#include "style/ui/colour_panel.h"
#include "support/program_fixture.h"

namespace {

enum class Panel { ProjectDetails, Export, Import, Colours, DateOptions, Insert, AddPrecedent, Tip };

void Click(Program& p, QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  p.tick();
}

// Opens `which` as a user does, with the keyboard in it.
QWidget* Open(Program& p, Panel which) {
  QWidget* panel = nullptr;
  switch (which) {
    case Panel::ProjectDetails:
      p.main.actions().projectDetails->trigger();
      p.tick();
      return p.main.filesPanels().projectDetails;
    case Panel::Export: panel = p.main.exchangePanels().exportPanel; break;
    case Panel::Import:
      // Pasted rows of tasks open it, once the import is agreed to.
      QGuiApplication::clipboard()->setText("Lay out\t3\nBuild\t5\n");
      p.prompter.queue(app::ui::Prompter::Ok);
      Click(p, qobject_cast<QAbstractButton*>(
                   p.main.findChild<QToolBar*>()->widgetForAction(p.main.actions().pasteTasks)));
      return p.main.exchangePanels().importPanel;
    case Panel::Colours: panel = p.main.stylePanels().colours; break;
    case Panel::DateOptions: panel = p.main.datesPanels().dateLanguage; break;
    case Panel::Insert: {
      // Insert with assistance, then a place below the current row: the full form.
      if (!p.main.actions().assistance->isChecked()) p.main.actions().assistance->trigger();
      p.main.taskGridPanel().makeCurrent(2, 1);
      p.key(Qt::Key_Insert);
      p.tick();
      Click(p, p.main.insertPanel().location()->button(1));
      // Into the new row's name, where a user types next.
      QTest::mouseClick(p.main.insertPanel().nameBox(), Qt::LeftButton);
      p.tick();
      return &p.main.insertPanel();
    }
    case Panel::AddPrecedent: {
      p.main.taskGridPanel().makeCurrent(3, 1);
      p.tick();
      Click(p, p.main.findChild<QAbstractButton*>("AddPrecedent"));
      // A task chosen from the list, so that OK may be pressed.
      QTest::keyClick(p.main.addPrecedentPanel().tasks(), Qt::Key_Down);
      p.tick();
      return &p.main.addPrecedentPanel();
    }
    case Panel::Tip: panel = p.main.helpPanels().tips; break;
  }
  panel->show();
  panel->raise();
  app::ui::FocusFirstControl(*panel);
  return panel;
}

QWidget* Focused() { return QApplication::focusWidget(); }

}  // namespace

class PanelDialogKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void panelsTakeADialogsKeys_data() {
    QTest::addColumn<Panel>("panel");
    // The default button's name; none where the panel has no OK of its own.
    QTest::addColumn<QString>("defaultButton");
    QTest::newRow("project details") << Panel::ProjectDetails << "ProjectDetailOKButton";
    QTest::newRow("export") << Panel::Export << "ClipPanelOK";
    QTest::newRow("import") << Panel::Import << "ImportedOK";
    QTest::newRow("colours") << Panel::Colours << "";
    QTest::newRow("date options") << Panel::DateOptions << "";
    QTest::newRow("insert") << Panel::Insert << "InsertFinish";
    QTest::newRow("add precedent") << Panel::AddPrecedent << "LagEnterOK";
    QTest::newRow("tip") << Panel::Tip << "CloseTip";
  }
  void panelsTakeADialogsKeys() {
    QFETCH(Panel, panel);
    QFETCH(QString, defaultButton);
    Program p({"Dig", "Pour", "Cure"});
    QWidget* shown = Open(p, panel);
    p.tick();
    QVERIFY(shown->isVisible());
    QWidget* first = Focused();
    QVERIFY(first && shown->isAncestorOf(first));

    // Tab goes round the panel's controls and comes back to the first; Shift+Tab goes
    // round the other way.
    QList<QWidget*> round{first};
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      QVERIFY2(shown->isAncestorOf(Focused()), qPrintable(Focused() ? Focused()->objectName() : "nothing"));
      if (Focused() == first) break;
      round << Focused();
    }
    QCOMPARE(Focused(), first);
    QVERIFY(round.size() > 1);
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), round.last());
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), first);

    // Return presses the default button, from a control that leaves Return to the panel.
    if (!defaultButton.isEmpty()) {
      auto* button = shown->findChild<QPushButton*>(defaultButton);
      QVERIFY(button && button->isDefault());
      QSignalSpy pressed(button, &QPushButton::clicked);
      // What OK does may ask first; the question is agreed to.
      p.prompter.queue(app::ui::Prompter::Ok);
      QTest::keyClick(Focused(), Qt::Key_Return);
      p.tick();
      QCOMPARE(pressed.count(), 1);
      if (shown->isVisible()) Open(p, panel);
      else shown = Open(p, panel);
      p.tick();
    }

    // Esc closes it.
    QVERIFY(shown->isVisible());
    QTest::keyClick(Focused(), Qt::Key_Escape);
    p.tick();
    QVERIFY(!shown->isVisible());
  }
};

QTEST_MAIN(PanelDialogKeysTest)
#include "panel_dialog_keys_test.moc"
