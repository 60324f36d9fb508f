// The colour panel, driven with clicks: choosing, cancelling, restoring, and what is stored.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "style/ui/colour_panel.h"
#include "support/program_fixture.h"
#include "support/scripted_colour_chooser.h"

namespace {

// The row is scrolled into view first because visualItemRect() answers in viewport coordinates,
// and a click on a row outside the visible part would miss it.
void ClickRow(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Puts the scripted chooser in place before the panel is opened, so a row click takes its answer
// from the test instead of waiting for a dialog. Tests queue answers in chooser.answers before
// they click.
struct ColourProgram : Program {
  ScriptedColourChooser chooser;
  // The reference can be bound here because main belongs to the base Program, which is built
  // before the members of this struct.
  style::ui::ColourPanel& panel = main.colourPanel();
  ColourProgram() : Program({"Dig"}) {
    panel.setChooser(chooser);
    QToolBar* tools = main.findChild<QToolBar*>();
    // The click goes to the button the tool bar made for the action, so the button's link to the
    // panel is tested along with the panel itself.
    QTest::mouseClick(tools->widgetForAction(main.actions().colours), Qt::LeftButton);
  }
  const style::ColourTable& colours() { return main.session().display().colours(); }
};

}  // namespace

class ColourPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void theListNamesEveryItemUnderItsTitle() {
    ColourProgram p;
    QVERIFY(p.panel.isVisible());
    QListWidget* list = p.panel.list();
    // One title row and 26 items, so the items sit in rows 1 to 26.
    QCOMPARE(list->count(), 27);
    QCOMPARE(list->item(0)->text(), QString("Select Item Below"));
    QCOMPARE(list->item(1)->text(), QString("Working Days"));
    QCOMPARE(list->item(26)->text(), QString("Task Definition Assistance Panel"));
    // A colour keeps red in its low byte, so 255 is pure red, the same colour as QColor(255, 0, 0)
    // in the list.
    QCOMPARE(p.colours().Get(style::ColourCritical), style::Colour(255));
    QCOMPARE(p.colours().Get(style::ColourNegativeFloatBar), style::Colour(255));
    QCOMPARE(list->item(3)->foreground().color(), QColor(255, 0, 0));
  }

  // Row r chooses item r - 1; the title row chooses nothing; Cancel keeps the colour.
  void clickingARowChoosesThatItemsColour_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("item");
    QTest::newRow("first item") << 1 << false << int(style::ColourWorkingDays);
    QTest::newRow("last item") << 26 << false << int(style::ColourAssistancePanel);
    QTest::newRow("cancelled") << 3 << true << int(style::ColourCritical);
  }
  void clickingARowChoosesThatItemsColour() {
    QFETCH(int, row);
    QFETCH(bool, cancel);
    QFETCH(int, item);
    ColourProgram p;
    const style::Colour before = p.colours().Get(item);
    // Red FF in the low byte, green FF above it and blue 00 make yellow, which is stored as the
    // decimal text "65535".
    const style::Colour yellow = 0x00FFFF;
    // An empty optional stands for a cancelled choice. It must be queued before the click, which
    // is what asks for it.
    p.chooser.answers << (cancel ? std::nullopt : std::optional<style::Colour>(yellow));
    ClickRow(p.panel.list(), row);
    // The chooser was opened exactly once, and on the item's present colour.
    QCOMPARE(p.chooser.presets, QList<style::Colour>{before});
    QCOMPARE(p.colours().Get(item), cancel ? before : yellow);
    // Yellow is listed in black, on a light background it could not be read.
    if (!cancel) QCOMPARE(p.panel.list()->item(row)->foreground().color(), QColor(Qt::black));
    // The settings are read after the window closes, and a cancelled choice has a stored value
    // too: for the critical colour it is "255".
    p.main.close();
    QCOMPARE(p.settings.read("Colours", style::ColourItemName(item)), QString::number(cancel ? before : yellow));
  }

  // Both chart windows write "Critical this colr" in the critical colour, and follow a new one.
  void theChartWindowsLabelsFollowTheCriticalColour() {
    ColourProgram p;
    const GanttWindow* gantt = p.main.ganttWindow();
    const PertWindow* pert = p.main.pertWindow();
    QVERIFY(gantt);
    QVERIFY(pert);
    const QList<QCheckBox*> boxes{gantt->boxes().showCritical, pert->boxes().showCritical};
    // The style sheet writes red first, the reverse of the stored byte order: 255 becomes #ff0000,
    // and 0x00FFFF becomes #ffff00.
    for (QCheckBox* box : boxes) QCOMPARE(box->styleSheet(), QString("color: #ff0000"));
    p.chooser.answers << std::optional<style::Colour>(0x00FFFF);
    ClickRow(p.panel.list(), 3);
    p.tick();
    QCOMPARE(p.colours().Get(style::ColourCritical), style::Colour(0x00FFFF));
    for (QCheckBox* box : boxes) QCOMPARE(box->styleSheet(), QString("color: #ffff00"));
  }

  void theTitleRowChoosesNothing() {
    ColourProgram p;
    ClickRow(p.panel.list(), 0);
    QVERIFY(p.chooser.presets.isEmpty());
  }

  void restoreButtonsBringBackDefaultsOrTheStoredColours() {
    ColourProgram p;
    p.chooser.answers << style::Colour(0x123456);
    ClickRow(p.panel.list(), 1);
    QTest::mouseClick(p.panel.findChild<QPushButton*>("RestoreDefaultColours"), Qt::LeftButton);
    QCOMPARE(p.colours().Get(style::ColourWorkingDays), style::DefaultColour(style::ColourWorkingDays));
    // Written straight to the settings, without the panel, so the restore button has to read them
    // again to arrive at 65280, which is pure green.
    p.settings.write("Colours", "Working Days", "65280");
    QTest::mouseClick(p.panel.findChild<QPushButton*>("RestoreSavedColours"), Qt::LeftButton);
    QCOMPARE(p.colours().Get(style::ColourWorkingDays), style::Colour(65280));
    // The test stored a value for Working Days only, so Float Bar must still have its default.
    QCOMPARE(p.colours().Get(style::ColourFloatBar), style::DefaultColour(style::ColourFloatBar));
  }

  // A new critical colour reaches the float of the task grid's critical rows.
  void theTaskGridDrawsInTheChosenColours() {
    ColourProgram p;
    p.plan.taskCount = 2;
    p.plan.tasks.name[2] = "Pour";
    p.plan.tasks.duration[2] = 1;
    p.link(2, 1);
    // The task fields above are set directly, so the new duration and link have no effect on the
    // floats until the plan is recalculated.
    p.main.session().recalculate();
    // Text is smoothed: count the pixels nearest to one pure colour.
    auto pixelsOf = [&p](const QColor& colour) {
      // Each call grabs a new image, so a count taken after a colour change sees the new drawing.
      const QImage image = p.grid().viewport()->grab().toImage();
      const QRect cell = p.grid().cellRect(7, 1);
      int count = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QColor c = image.pixelColor(x, y);
          // The distance is the sum of the three channel differences. (255, 60, 50) is 110 from
          // pure red and counts, while the half-smoothed (255, 128, 128) is 256 away and does not.
          // Pure red and pure green are 510 apart, so no pixel can count for both.
          const int far = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                          std::abs(c.blue() - colour.blue());
          count += far < 120;
        }
      return count;
    };
    QVERIFY(pixelsOf(QColor(255, 0, 0)) > 0);
    p.chooser.answers << style::Colour(0x00FF00);
    ClickRow(p.panel.list(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(pixelsOf(QColor(255, 0, 0)), 0);
    QVERIFY(pixelsOf(QColor(0, 255, 0)) > 0);
  }
};

QTEST_MAIN(ColourPanelTest)
#include "colour_panel_test.moc"
