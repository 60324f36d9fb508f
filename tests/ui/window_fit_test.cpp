// The main window uses the screen it gets: the task grid takes the room, columns
// fit their texts in every format, language and font size, nothing is cut.
#include <QListWidget>
#include <QtTest>

#include "app/ui/elided_label.h"
#include "dates/date_format.h"
#include "editing/ui/precedence_panel.h"
#include "shell/ui/splash_panel.h"
#include "support/program_fixture.h"

namespace {

// Tasks spread over a year, so every month name shows in the date columns.
QStringList YearOfTasks(Program& p) {
  // The caller sets taskCount to 24 first, as only dates are written here.
  QStringList names = Program::Letters(24);
  for (int r = 1; r <= 24; ++r) {
    // Steps of 15 days are shorter than any month, so none is skipped: task 1 starts on day 15
    // after the project start, task 24 on day 360. The dates go straight into the plan, with no
    // calculation.
    const int day = p.plan.projectStart + 15 * r;
    p.plan.tasks.earlyStart[r] = p.plan.tasks.lateStart[r] = day;
    p.plan.tasks.earlyFinish[r] = p.plan.tasks.lateFinish[r] = day + 13;
  }
  return names;
}

// The widest date text of the grid against its column, in the grid's bold font.
int WorstDateOverflow(Program& p) {
  QFont bold = p.grid().font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // Starts far below any real difference. A text of 60 pixels in a column of 64 gives 60 + 2 - 64
  // = -2 and fits; a result above 0 means that a date is cut.
  int worst = -1000;
  for (int row = 1; row <= p.plan.taskCount; ++row)
    for (int col = 3; col <= 6; ++col)
      worst = std::max(worst, metrics.horizontalAdvance(p.grid().cell(col, row)) + 2 - p.grid().colWidth(col));
  return worst;
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT
 private slots:
  void theDefaultWindowFitsASmallScreenAndShowsFifteenRows() {
    Program p(Program::Letters(40));
    // What a first start gets on a screen of 1280 x 800 (the test screen is smaller).
    p.main.resize(MainWindow::DefaultWidth, MainWindow::DefaultHeight);
    p.tick();
    // The frame's size, with title bar and borders, is what has to fit on the screen.
    const QRect frame = p.main.frameGeometry();
    QVERIFY2(frame.width() <= 1280 && frame.height() <= 800,
             qPrintable(QString("%1 x %2").arg(frame.width()).arg(frame.height())));
    // Whole rows only, since the integer division drops a row that is partly shown.
    const int rowsShown = p.grid().viewport()->height() / p.grid().defaultRowHeight();
    QVERIFY2(rowsShown >= 15, qPrintable(QString::number(rowsShown)));
  }

  void growingTheWindowGrowsTheTaskGridAndNoDateIsCut_data() {
    QTest::addColumn<int>("pointSize");
    // A size well below and one well above the usual, as column widths have to follow the font.
    QTest::newRow("small font") << 8;
    QTest::newRow("large font") << 15;
  }
  void growingTheWindowGrowsTheTaskGridAndNoDateIsCut() {
    QFETCH(int, pointSize);
    Program p;
    p.plan.taskCount = 24;
    YearOfTasks(p);
    QFont font = p.main.font();
    font.setPointSize(pointSize);
    p.main.setFont(font);
    // The plan was filled directly, so the window has to be told before it shows the new tasks.
    p.main.session().notifyPlanChanged();
    p.tick();

    // The smallest size is the starting point, so that any growth of the grid comes from the
    // resize below.
    p.main.resize(p.main.minimumSizeHint());
    p.tick();
    const QSize gridBefore = p.grid().size();
    const int dependentsBefore = p.main.precedencePanel().dependents()->width();
    p.main.resize(1920, 1080);
    p.tick();
    QVERIFY(p.grid().width() > gridBefore.width());
    QVERIFY(p.grid().height() > gridBefore.height());
    // The extra width must go to the grid and not to the list of dependents.
    QCOMPARE(p.main.precedencePanel().dependents()->width(), dependentsBefore);

    // Tries each set of names with each date format. The columns are measured at once, with no
    // tick, so they must adapt as the setting changes.
    for (int preset = 0; preset < dates::PresetCount; ++preset) {
      for (int type = 0; type < dates::DateTypeCount; ++type) {
        p.main.session().display().setDateType(type);
        p.main.session().display().setDateNames(dates::PresetNames(static_cast<dates::NamePreset>(preset)));
        QVERIFY2(WorstDateOverflow(p) <= 0, qPrintable(QString("names %1, format %2").arg(preset).arg(type)));
      }
    }
    // The last names and format of the loop still hold when the window shrinks again.
    p.main.resize(p.main.minimumSizeHint());
    p.tick();
    QVERIFY(WorstDateOverflow(p) <= 0);
  }

  void anyKeyClosesTheSplashAndOnlyEscIsSwallowed() {
    Program p(Program::Letters(1));
    shell::ui::SplashPanel* splash = p.main.splash();
    p.main.actions().about->trigger();
    QVERIFY(splash->isVisible());
    // Esc closes the splash and does nothing else.
    p.key(Qt::Key_Escape);
    QVERIFY(!splash->isVisible());

    p.main.actions().about->trigger();
    QVERIFY(splash->isVisible());
    p.main.taskGridPanel().makeCurrent(1, 1);
    // Other keys close the splash and still do their work. The name A becomes Ax only if the
    // typing reaches the cell.
    p.key(Qt::Key_End);
    QTest::keyClicks(p.editor(), "x");
    QVERIFY(!splash->isVisible());
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Ax"));
  }

  void aLongStatusTextIsCutWithTheWholeTextAsTooltip() {
    Program p(Program::Letters(1));
    // The cast gives null if the panel is of another class, which the next line catches.
    auto* panel = qobject_cast<app::ui::ElidedLabel*>(p.main.statusPanel(1));
    QVERIFY(panel);
    const QString path = "/home/someone/" + QString(200, 'p') + "/plan.QVL";
    panel->setText(path);
    // The label keeps the whole text; only what it shows is shortened, with an ellipsis (U+2026).
    QCOMPARE(panel->text(), path);
    QVERIFY(panel->shownText().size() < path.size());
    QVERIFY(panel->shownText().contains(QChar(0x2026)));
    // repaint draws at once, so the tooltip can be read straight after it.
    panel->repaint();
    QCOMPARE(panel->toolTip(), path);
    panel->setText("short.QVL");
    panel->repaint();
    QCOMPARE(panel->shownText(), QString("short.QVL"));
    // A text that fits must also clear the tooltip left by the long one.
    QVERIFY(panel->toolTip().isEmpty());
  }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
