// The panels that float over the window take a dialog's keys: Esc closes, Return presses
// the default button, and Tab and Shift+Tab go round the panel's own controls.
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/ui/floating_panel.h"
#include "dates/ui/date_language_panel.h"
#include "exchange/ui/export_panel.h"
#include "files/ui/project_details_panel.h"
#include "shell/ui/tip_panel.h"
#include "style/ui/colour_panel.h"
#include "support/program_fixture.h"

namespace {

enum class Panel { ProjectDetails, Export, Colours, DateOptions, Tip };

QWidget* Open(Program& p, Panel which) {
  QWidget* panel = nullptr;
  switch (which) {
    case Panel::ProjectDetails:
      p.main.filesPanels().projectDetails->showForChange();
      panel = p.main.filesPanels().projectDetails;
      break;
    case Panel::Export: panel = p.main.exchangePanels().exportPanel; break;
    case Panel::Colours: panel = p.main.stylePanels().colours; break;
    case Panel::DateOptions: panel = p.main.datesPanels().dateLanguage; break;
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
    QTest::newRow("colours") << Panel::Colours << "";
    QTest::newRow("date options") << Panel::DateOptions << "";
    QTest::newRow("tip") << Panel::Tip << "CloseTip";
  }
  void panelsTakeADialogsKeys() {
    QFETCH(Panel, panel);
    QFETCH(QString, defaultButton);
    Program p;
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
