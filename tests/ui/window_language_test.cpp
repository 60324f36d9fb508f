// The window in the locale's language (this test runs under LANGUAGE=de), the choice of
// language kept for the next start, and a right-to-left layout that mirrors the charts.
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "app/ui/qt_colour.h"
#include "app/ui/window_language.h"
#include "dates/ui/date_language_panel.h"
#include "gantt/chart_layout.h"
#include "gantt/chart_window.h"
#include "gantt/ui/gantt_window.h"
#include "pert/chart_cells.h"
#include "pert/ui/pert_window.h"
#include "style/colour_items.h"
#include "support/plan_builder.h"
#include "support/program_fixture.h"

namespace {

QStringList MenuTitles(const MainWindow& main) {
  QStringList titles;
  for (const QAction* menu : main.menuBar()->actions()) titles << menu->text();
  return titles;
}

// A started window as the program starts it with `stored` in its settings.
struct Started {
  FakeSystem system;
  ScriptedPrompter prompter;
  ScriptedFileChooser chooser;
  MemorySettings settings;
  std::unique_ptr<shell::ui::ApplicationShell> shell;
  explicit Started(const MemorySettings& stored) : settings(stored) {
    shell = std::make_unique<shell::ui::ApplicationShell>(system, prompter, QStringList(), false, &chooser, &settings);
  }
};

MemorySettings WithLanguage(const QString& code) {
  MemorySettings settings;
  settings.write(app::ui::LanguageSection, app::ui::LanguageKey, code);
  return settings;
}

// The columns of one pixel row of `image` in the colour `colour`.
QList<int> ColumnsIn(const QImage& image, int y, const QColor& colour) {
  QList<int> columns;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixelColor(x, y) == colour) columns << x;
  return columns;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void theMenusPanelsAndMessagesAreGermanUnderLanguageDe() {
    Program p({"Dig", "Pour"});
    QCOMPARE(p.shell.language().language(), QString("de"));
    QCOMPARE(MenuTitles(p.main), QStringList({"&Datei", "&Bearbeiten", "&Optionen", "&Fenster", "&Hilfe"}));
    QCOMPARE(p.main.findChild<QAction*>("Open1")->text(), QString("Ö&ffnen..."));
    QCOMPARE(p.main.actions().gantt->iconText(), QString("Gantt"));
    QCOMPARE(p.main.actions().gantt->text(), QString("&Gantt-Diagramm"));

    // A panel: the one that names the dates' languages, opened from its menu item.
    p.main.actions().dateOptions->trigger();
    p.tick();
    dates::ui::DateLanguagePanel& panel = p.main.dateLanguage();
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.findChild<QLabel*>("PanelTitleText")->text(), QString("Sprache und Format der Datumsangaben"));
    QCOMPARE(panel.findChild<QPushButton*>("MonthGerman")->text(), QString("Dt."));
    // The Gantt view's tick boxes, made by the frame both charts share.
    QCOMPARE(p.main.ganttWindow()->findChild<QCheckBox*>("ShowFloat")->text(), QString("Puffer zeigen"));

    // An edit's step, named in English where it is made, in Edit › Undo.
    QVERIFY(p.main.session().edit("Typing a Name", [](model::ProjectData& plan) {
      plan.tasks.name[1] = "Dig deep";
      return true;
    }));
    p.tick();
    QCOMPARE(p.main.actions().undo->text(), QString("&Rückgängig Name eingeben"));

    // A message box and its caption, a word of the core's table.
    p.prompter.queue(app::ui::Prompter::Cancel);
    p.main.close();
    QVERIFY(!p.prompter.asked.isEmpty());
    QCOMPARE(p.prompter.asked.last().text, QString("Möchten Sie das Programm beenden?"));
    QCOMPARE(p.prompter.asked.last().caption, QString("Beenden bestätigen (Abbrechen bricht das Beenden ab)"));
  }

  // The program's --help too, before any window: its own lines and Qt's.
  void theHelpOfTheProgramIsGermanUnderLanguageDe() {
    QProcess process;
    process.start(QStringLiteral(QUORVEL_PROGRAM_FOLDER "/quorvel"), {"--help"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(help.contains("Die Plandatei (.QVL), die geöffnet werden soll."), qPrintable(help));
    QVERIFY2(help.contains("Optionen:"), qPrintable(help));
  }

  void theLanguageChosenInThePanelIsTheNextStartsLanguage() {
    MemorySettings kept;
    {
      Program p;
      p.main.actions().dateOptions->trigger();
      p.tick();
      QComboBox* choice = p.main.dateLanguage().languageChoice();
      QVERIFY(choice->isVisible());
      QCOMPARE(choice->currentData().toString(), QString());  // the locale's until chosen
      const int german = choice->findData("de");
      QVERIFY(german > 0);
      QCOMPARE(choice->itemText(german), QString("Deutsch"));
      QCOMPARE(choice->findData("en"), 1);
      // Down from the locale's choice: English.
      choice->setFocus();
      QTest::keyClick(choice, Qt::Key_Down);
      p.tick();
      QCOMPARE(p.settings.read(app::ui::LanguageSection, app::ui::LanguageKey), QString("en"));
      QVERIFY(p.main.dateLanguage().findChild<QLabel*>("WindowLanguageNote")->isVisible());
      // This run keeps its language.
      QCOMPARE(MenuTitles(p.main).first(), QString("&Datei"));
      kept = p.settings;
    }
    Started next(kept);
    QCOMPARE(next.shell->language().language(), QString());
    QCOMPARE(MenuTitles(next.shell->mainWindow()), QStringList({"&File", "&Edit", "&Options", "&Window", "&Help"}));
  }

  // Without a catalogue for the language the window stays English and left to right,
  // as Qt's own rule for the layout direction has it.
  void aLanguageWithoutACatalogueStaysEnglishAndLeftToRight() {
    Started he(WithLanguage("he"));
    QCOMPARE(he.shell->language().language(), QString());
    QCOMPARE(MenuTitles(he.shell->mainWindow()).first(), QString("&File"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }

  void aRightToLeftCatalogueTurnsTheLayout() {
    {
      app::ui::WindowLanguage hebrew("he", QUORVEL_RIGHT_TO_LEFT_CATALOGUES);
      QCOMPARE(hebrew.language(), QString("he"));
      QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
      Started english(WithLanguage("en"));
      MainWindow& main = english.shell->mainWindow();
      QVERIFY(main.isRightToLeft());
      QCOMPARE(MenuTitles(main).first(), QString("&קובץ"));
    }
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }

  // Right to left, time runs from the right: each bar's pixels lie at the mirrored columns.
  void aRightToLeftLayoutMirrorsTheGanttChart() {
    Program p(Program::Letters(6));
    for (int r = 2; r <= p.plan.taskCount; ++r) p.link(r, r - 1);
    p.main.session().recalculate();
    p.main.actions().gantt->trigger();
    p.tick();
    GanttWindow* gantt = p.main.ganttWindow();
    QWidget* chart = gantt->chart();
    QVERIFY(chart->isVisible());
    const QColor bar = app::ui::ToQColor(p.main.session().display().colours().Get(style::ColourRemainingBar));
    const QImage ltr = chart->grab().toImage();
    // The pixel row through the widest bar, above the legend.
    int y = 0;
    QList<int> left;
    for (int row = gantt::HeaderHeight; row < ltr.height() - 30; ++row) {
      const QList<int> columns = ColumnsIn(ltr, row, bar);
      if (columns.size() > left.size()) std::tie(y, left) = std::pair(row, columns);
    }
    QVERIFY(left.size() > 10);
    // Off the middle, so that its mirror image lies elsewhere.
    QVERIFY(left.first() + left.last() != ltr.width() - 1);

    QApplication::setLayoutDirection(Qt::RightToLeft);
    p.tick();
    QVERIFY(chart->isRightToLeft());
    QCOMPARE(chart->width(), ltr.width());
    const QImage rtl = chart->grab().toImage();
    QList<int> mirrored;
    for (int x : left) mirrored.prepend(rtl.width() - 1 - x);
    QCOMPARE(ColumnsIn(rtl, y, bar), mirrored);
    // A press counts from the right edge, so the row under it is found as drawn.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() - 10, y));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), gantt->rowAt(QPoint(9, y)));
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  // Right to left, a bar's finish drawn on its left is dragged further left to lengthen it.
  void aRightToLeftDragFollowsTheMirroredChart() {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Program p(Program::Letters(2));
    p.plan.projectStart = plans::Mon;
    p.plan.tasks.duration[1] = p.plan.tasks.duration[2] = 3;
    p.main.resize(1280, 800);
    QTest::mouseClick(p.main.splash(), Qt::LeftButton);
    p.main.session().recalculate();
    p.main.actions().gantt->trigger();
    p.tick();
    GanttWindow* gantt = p.main.ganttWindow();
    QWidget* chart = gantt->chart();
    QVERIFY(chart->isRightToLeft());
    const gantt::ChartView view = gantt->view();
    const int y = gantt::BaseLine(2 - view.firstRow, view.rowHeight, view.rowsTop) - 3;
    const int end = gantt::ColumnOfDay(p.plan, view, p.plan.tasks.earlyFinish[2]) + 2;
    const QPoint from(chart->width() - 1 - end, y);
    const QPoint to = from - QPoint(2 * p.plan.ganttScale, 0);
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, (from + to) / 2);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    p.tick();
    QCOMPARE(p.plan.tasks.duration[2], 5);
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  // Right to left, the network reads from the right: a click on a box where it is drawn selects it.
  void aRightToLeftPertNetworkTakesClicksWhereItsBoxesAre() {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Program p(Program::Letters(12));
    for (int r = 2; r <= 8; ++r) p.link(r, r - 1);
    for (int r = 9; r <= 12; ++r) p.link(r, 1);
    p.main.session().recalculate();
    p.tick();
    auto* pert = static_cast<PertWindow*>(p.main.pertWindow());
    p.main.actions().pert->trigger();
    auto* dock = qobject_cast<QDockWidget*>(pert->parentWidget());
    dock->setFloating(true);
    dock->resize(2600, 1000);
    p.tick();
    QWidget* chart = pert->chart();
    QVERIFY(chart->isRightToLeft());
    // Box 10's middle as the left-to-right drawing has it, and on the screen.
    const pert::NetworkView view = pert->view();
    const pert::GridCell cell = pert::CellOfPosition(p.plan.tasks.pertPosition[10]);
    const int s = view.unit;
    const QPoint drawn(15 * s * (cell.column - view.columnOffset) - 6 * s, 6 * s * (cell.row - view.rowOffset) - 2 * s);
    const QPoint shown(chart->width() - 1 - drawn.x(), drawn.y());
    QTest::mouseClick(chart, Qt::LeftButton, {}, drawn);
    p.tick();
    QVERIFY(p.main.session().currentTask() != 10);
    QTest::mouseClick(chart, Qt::LeftButton, {}, shown);
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 10);
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
