/*
 * Checks that the window and the command-line tool calculate the same schedule from the same file.
 * A plan with unusual saved options is written to disk, opened in the window and then passed to
 * the tool as a separate process. The tool's tab-separated output is compared with the window's
 * task table, cell by cell. Options lost on either path would show up as a difference in some
 * column.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "files/project_file.h"
#include "model/settings_block.h"
#include "support/program_fixture.h"
#include "support/special_link_plan.h"

namespace {

// A plan whose saved options change the schedule: a Special A link switched off,
// "Use WBS", calendar-day float and the critical choice "1 day".
std::unique_ptr<model::ProjectData> PlanWithSavedOptions(dates::DayNumber start) {
  auto plan = PlanWithSpecialLink(start);
  plan->tasks.wbsCode[3] = "B.1";
  using S = model::SettingsBlock;
  plan->settings[S::SelectedRow] = 3;
  // Clearing the 0x02 bit switches off one link class and leaves the others selected.
  plan->settings[S::LinkSelectMask] = static_cast<int32_t>(model::LinkClassAll & ~0x02u);
  plan->settings[S::UseWbs] = 1;
  plan->settings[S::FloatIsCalendarDays] = 1;
  plan->settings[S::CritType] = 2;
  return plan;
}

}  // namespace

class OpenPathTest : public QObject {
  Q_OBJECT
 private slots:
  // The window and the command-line tool open a file the same way: every
  // computed column of every row agrees.
  void theWindowAndTheToolScheduleAFileAlike() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/options.QVL";
    Program p;
    // The plan is saved with the window's own project start, so its dates fit the day the window
    // works with.
    QVERIFY(files::SaveProject(path.toStdString(), *PlanWithSavedOptions(p.plan.projectStart)).ok);
    p.main.lifecycle().open(path);
    QCOMPARE(p.plan.taskCount, 5);
    QCOMPARE(p.plan.linkSelectMask, model::LinkClassAll & ~0x02u);

    QProcess tool;
    // The tool is given the window's idea of today, so a run across midnight cannot make the two
    // differ.
    const QDate today = QDate::fromJulianDay(p.plan.today);
    tool.start(QUORVEL_CLI_PATH, {"schedule", path, "--today", today.toString("yyyy-MM-dd"), "--date-type", "day"});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // One heading line plus one line per task, so lines[r] belongs to row r.
    QCOMPARE(lines.size(), p.plan.taskCount + 1);
    const QStringList columns = lines[0].split('\t');
    const auto& t = p.plan.tasks;
    for (int r = 1; r <= p.plan.taskCount; ++r) {
      // Empty cells are kept here, unlike empty lines above; dropping an empty WBS code would
      // shift the later columns.
      const QStringList cells = lines[r].split('\t');
      QCOMPARE(cells.size(), columns.size());
      // Values are looked up by column name, so the tool's column order does not matter.
      const std::map<QString, QString> window = {
          {"row", QString::number(r)},
          {"name", QString::fromStdString(t.name[r])},
          {"duration", QString::number(t.duration[r])},
          {"flags", QString::number(t.flags[r])},
          {"earlyStart", QString::number(t.earlyStart[r])},
          {"lateStart", QString::number(t.lateStart[r])},
          {"earlyFinish", QString::number(t.earlyFinish[r])},
          {"lateFinish", QString::number(t.lateFinish[r])},
          {"totalFloat", QString::number(t.totalFloat[r])},
          {"critical", QString::number(t.critical[r])},
          {"statusNumber", QString::number(t.statusNumber[r])},
          {"governingLink", QString::number(t.governingLink[r])},
          {"wbsCode", QString::fromStdString(t.wbsCode[r])},
          {"cost", QString::number(t.cost[r])},
          {"percentComplete", QString::number(t.percentComplete[r])},
          {"startFromFinish", QString::number(t.startFromFinish[r])},
          {"freeFinishLimit", QString::number(t.freeFinishLimit[r])},
      };
      for (int c = 0; c < columns.size(); ++c) {
        const auto it = window.find(columns[c]);
        // A column added to the tool fails here until the map has an entry for it.
        QVERIFY2(it != window.end(), qPrintable("a column the test does not know: " + columns[c]));
        QVERIFY2(it->second == cells[c],
                 qPrintable(QString("row %1, %2: window %3, tool %4").arg(r).arg(columns[c], it->second, cells[c])));
      }
    }
    // The switched-off Special A link leaves Erect right after Order steel.
    QCOMPARE(t.earlyStart[3], t.earlyFinish[2]);
    // "Use WBS" came back with the plan.
    QCOMPARE(QString::fromStdString(t.uniqueKey[3]), QString::fromStdString(t.wbsCode[3]));
  }
};

QTEST_MAIN(OpenPathTest)
#include "open_path_test.moc"
