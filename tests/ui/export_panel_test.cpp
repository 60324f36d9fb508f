// The export panel: every destination written by real clicks and compared with the
// command-line tool's output for the same ticks; the ticks kept with the plan.
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "exchange/export_writer.h"
#include "exchange/ui/export_panel.h"
#include "exchange/ui/report_panel.h"
#include "files/project_file.h"
#include "files/ui/plan_files.h"
#include "project/open_plan.h"
#include "support/program_fixture.h"

namespace {

constexpr dates::DayNumber Monday = 2453374;  // 3 January 2005
// Has to name the same day as Monday: the plan takes the number, the command-line tool takes this
// text, and their outputs are compared.
const char* const MondayText = "2005-01-03";

// A header over three tasks, one counting calendar days, the last after the other two.
struct ExportProgram : Program {
  // The names hold a comma, quotes and angle brackets, so the comma file has to quote its cells
  // and the web page has to escape its markup.
  ExportProgram() : Program({"Groundworks", "Survey, \"quick\"", "Dig <trench>", "Pour"}) {
    plan.today = plan.projectStart = Monday;
    plan.tasks.flags[1] = model::FlagHeader1;
    // Each task lasts as many days as its row number: 2, 3 and 4. The header in row 1 gets none of
    // its own.
    for (int r = 2; r <= 4; ++r) plan.tasks.duration[r] = r;
    plan.tasks.duration[1] = 0;
    // Added to the row's flags instead of replacing them. In the exported text this task's
    // duration reads "3+".
    plan.tasks.flags[3] |= model::FlagAllDays;
    plan.tasks.manager[2] = "Ann";
    plan.tasks.cost[4] = 250;
    // The dependent row comes first, so Pour (row 4) waits for both row 2 and row 3.
    link(4, 2);
    link(4, 3);
    main.session().recalculate();
    tick();
  }
  exchange::ui::ExportPanel& panel() { return main.exportPanel(); }
  void click(QAbstractButton* button) {
    // QVERIFY returns from this helper only. With a null button the test is marked as failed and
    // the click is skipped, but the calling test goes on.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    tick();
  }
  void openByToolButton() {
    // The cast gives nullptr if the action's widget is not a button, and click() then reports it.
    click(qobject_cast<QAbstractButton*>(main.findChild<QToolBar*>()->widgetForAction(main.actions().copyTasks)));
  }
  void choose(exchange::ExportDestination destination) {
    // The destination's enum value serves as the button's id in the group, so the two have to stay
    // in step.
    click(panel().destinations()->button(static_cast<int>(destination)));
  }
  // Works on a copy of the plan, so storing the session's choices for the file leaves the open
  // plan untouched. An empty path tells the caller that saving failed.
  QString save(const QTemporaryDir& dir) {
    const QString path = dir.filePath("export.QVL");
    auto written = std::make_unique<model::ProjectData>(plan);
    project::StoreOptionsForSave(*written, main.session().choices(), 2);
    return files::SaveProject(path.toStdString(), *written).ok ? path : QString();
  }
};

// Passing today explicitly keeps the tool's output independent of the clock. A timeout after 30
// seconds or a non-zero exit code comes back as a text starting "failed: ", which then shows up in
// the comparison with the tool's own error output.
QByteArray CliExport(const QString& plan, const QString& format, const QString& columns) {
  QProcess tool;
  tool.start(QUORVEL_CLI_PATH, {"export", plan, "--format", format, "--columns", columns, "--today", MondayText});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return "failed: " + tool.readAllStandardError();
  return tool.readAllStandardOutput();
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as "missing", which keeps it apart from one that was
  // written empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

}  // namespace

class ExportPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void copyPutsTextAndAnHtmlTableOnTheClipboard() {
    ExportProgram p;
    // Room for every box without scrolling.
    p.main.resize(1000, 800);
    p.tick();
    p.openByToolButton();
    QVERIFY(p.panel().isVisible());
    // "Data Export Panel", 0xC2E0E0 in blue-green-red order.
    QCOMPARE(p.panel().palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xC2));
    // Every box and button shows, with room for the web page's texts whatever the
    // destination: choosing one moves nothing under the pointer.
    QCOMPARE(p.panel().width(), 600);
    QVERIFY(p.panel().height() >= p.panel().minimumSizeHint().height());
    QVERIFY(p.panel().rect().contains(p.panel().exportButton()->geometry()));
    // Both places are noted before the destination changes, to be compared after the web page's
    // texts have appeared.
    const QRect panel = p.panel().geometry();
    const QRect exportButton = p.panel().exportButton()->geometry();
    p.choose(exchange::ExportDestination::WebPage);
    QCOMPARE(p.panel().geometry(), panel);
    QCOMPARE(p.panel().exportButton()->geometry(), exportButton);
    p.choose(exchange::ExportDestination::Clipboard);
    // A known text goes in first, so that contents left by an earlier copy cannot pass for this
    // one.
    QGuiApplication::clipboard()->setText("before");
    p.click(p.panel().exportButton());
    QVERIFY(!p.panel().isVisible());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasText() && data->hasHtml());
    const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
    // One heading line and four rows. Skipping empty parts drops the piece after a closing line
    // break, which would otherwise count as a sixth line.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("Task Name/Description\tDuration\tEarly Start"));
    QVERIFY(lines[3].startsWith("Dig <trench>\t3+\t"));
    // The table keeps the name cell whole and its markup harmless.
    QVERIFY(data->html().contains("<table", Qt::CaseInsensitive));
    QVERIFY(data->html().contains("Dig &lt;trench&gt;"));
  }

  void eachFileDestinationWritesWhatTheCommandLineToolWrites_data() {
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    // Tab and comma files share the TXT suffix, so only the chosen destination and the tool's
    // format tell these two rows apart.
    QTest::newRow("tab") << int(exchange::ExportDestination::TabFile) << "tsv"
                         << "TXT";
    QTest::newRow("comma") << int(exchange::ExportDestination::CommaFile) << "csv"
                           << "TXT";
    QTest::newRow("web page") << int(exchange::ExportDestination::WebPage) << "html"
                              << "HTM";
  }
  void eachFileDestinationWritesWhatTheCommandLineToolWrites() {
    QFETCH(int, destination);
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    ExportProgram p;
    QTemporaryDir dir;
    // Saved before any box is clicked; the tool gets its columns as arguments, so the ticks set
    // below need not be in the file.
    const QString plan = p.save(dir);
    QVERIFY(!plan.isEmpty());
    p.main.actions().exportPlan->trigger();
    p.tick();
    p.choose(static_cast<exchange::ExportDestination>(destination));
    // Late start off, cost and manager on.
    p.click(p.panel().columnBox(exchange::ColLateStart));
    // Cost and manager start unticked and late start ticked, so one click each gives the column
    // list passed to the tool below.
    p.click(p.panel().columnBox(exchange::ColCost));
    p.click(p.panel().columnBox(exchange::ColManager));
    const QString out = dir.filePath("out." + suffix);
    // The file name and the answer are queued before the export click, because both dialogs come
    // up while that click is handled.
    p.chooser.queue(out);
    p.prompter.queue(app::ui::Prompter::No);  // the web page's "Display it now?"
    p.click(p.panel().exportButton());
    QCOMPARE(p.chooser.shown.size(), 1);
    QCOMPARE(p.chooser.shown[0].request.defaultExtension, suffix);
    // Compares the whole files byte for byte, so separators, quoting, line ends and date formats
    // all have to agree with the tool.
    QCOMPARE(Contents(out), CliExport(plan, format, "duration,early-start,early-finish,late-finish,cost,manager"));
    QVERIFY(!p.panel().isVisible());
    QCOMPARE(p.system.opened.size(), 0);
  }

  void aWebPageOpensWithTheDesktopsProgramOrSaysWhyNot() {
    // A fresh program for each case, so the recorded questions and opened files start out empty
    // both times.
    for (const bool handler : {true, false}) {
      ExportProgram p;
      QTemporaryDir dir;
      p.system.desktopHandler = handler;
      p.openByToolButton();
      p.choose(exchange::ExportDestination::WebPage);
      const QString out = dir.filePath("page.HTM");
      p.chooser.queue(out);
      p.prompter.queue(app::ui::Prompter::Yes);
      p.click(p.panel().exportButton());
      // The attempt is recorded in both cases; without a handler it is the second question, naming
      // the file, that tells the user it did not open.
      QCOMPARE(p.system.opened, QStringList{out});
      QCOMPARE(p.prompter.asked[0].text, QString("Web page has been created.  Display it now?"));
      QCOMPARE(p.prompter.asked[0].caption, out);
      QCOMPARE(p.prompter.asked.size(), handler ? 1 : 2);
      if (!handler) QVERIFY(p.prompter.asked[1].text.contains(out));
    }
  }

  void aCancelledDialogOrARefusedOverwriteWritesNothing() {
    ExportProgram p;
    QTemporaryDir dir;
    const QString out = dir.filePath("kept.TXT");
    {
      // The inner block closes the file, and so writes out its contents, before the panel is asked
      // to export over it.
      QFile file(out);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("kept");
    }
    p.openByToolButton();
    p.choose(exchange::ExportDestination::TabFile);
    p.chooser.queue("");
    p.click(p.panel().exportButton());
    // The panel stays open after a cancelled dialog, so the next attempt can press its button
    // again without reopening it.
    QVERIFY(p.panel().isVisible());
    QCOMPARE(p.prompter.asked.size(), 0);

    p.chooser.queue(out);
    p.prompter.queue(app::ui::Prompter::No);
    p.click(p.panel().exportButton());
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].text, out + " exists. Overwrite?");
    QCOMPARE(p.prompter.asked[0].caption, QString("File exists"));
    // The old contents are still whole, so the file was not emptied before the question was
    // answered.
    QCOMPARE(Contents(out), QByteArray("kept"));

    // A folder that cannot be written is reported, not passed over.
    p.chooser.queue(dir.filePath("no-such-folder/out.TXT"));
    p.click(p.panel().exportButton());
    QCOMPARE(p.prompter.asked.last().caption, QString("CANNOT OPEN FILE"));
  }

  void checkingARowOptionUnchecksTheOthers() {
    ExportProgram p;
    p.openByToolButton();
    // Only the new box is clicked; the panel itself has to clear the one that was ticked.
    p.click(p.panel().rowBox(exchange::ExportRowFilter::HeadersOnly));
    QVERIFY(!p.panel().rowBox(exchange::ExportRowFilter::All)->isChecked());
    QCOMPARE(p.panel().options().rows, exchange::ExportRowFilter::HeadersOnly);
    p.click(p.panel().rowBox(exchange::ExportRowFilter::EmphasizedOnly));
    QVERIFY(!p.panel().rowBox(exchange::ExportRowFilter::HeadersOnly)->isChecked());
    // Unticking the last one leaves no data rows, as the boxes show.
    p.click(p.panel().rowBox(exchange::ExportRowFilter::EmphasizedOnly));
    QCOMPARE(p.panel().options().rows, exchange::ExportRowFilter::None);
    // Any file destination gives header rows all their details again.
    p.click(p.panel().groupDetailsBox());
    QVERIFY(!p.panel().options().groupDetails);
    // The box was unticked just above; choosing the destination alone ticks it again, with no
    // click on the box.
    p.choose(exchange::ExportDestination::CommaFile);
    QVERIFY(p.panel().options().groupDetails);
  }

  void theTicksSurviveASaveAndReopen() {
    ExportProgram p;
    QTemporaryDir dir;
    const QString path = dir.filePath("ticks.QVL");
    p.openByToolButton();
    // Duration and headings start ticked and dependents unticked, so these clicks leave all three
    // different from a new panel.
    p.click(p.panel().columnBox(exchange::ColDuration));
    p.click(p.panel().columnBox(exchange::ColDependents));
    p.click(p.panel().headingsBox());
    // The saved options apply on reopening when a row below the first was selected.
    p.main.taskGridPanel().makeCurrent(2, 1);
    p.tick();
    p.chooser.queue(path);
    QVERIFY(p.main.planFiles().saveAs());
    // Other ticks meanwhile, then the plan as saved.
    p.click(p.panel().columnBox(exchange::ColDuration));
    p.click(p.panel().columnBox(exchange::ColFloat));
    QVERIFY(p.main.session().openPlan(path));
    p.tick();
    const exchange::ExportOptions o = p.panel().options();
    QVERIFY(!o.columns[exchange::ColDuration]);
    QVERIFY(o.columns[exchange::ColDependents]);
    QVERIFY(!o.columns[exchange::ColFloat]);
    // Early start was never touched, so this shows that reopening keeps the columns that were on
    // and not just those clicked.
    QVERIFY(o.columns[exchange::ColEarlyStart]);
    QVERIFY(!o.headings);
  }

  void theReportsWebPageTakesItsColumnsFromTheReport() {
    ExportProgram p;
    QTemporaryDir dir;
    p.main.actions().previewReport->trigger();
    p.tick();
    exchange::ui::ReportPanel& report = p.main.reportPanel();
    // The report's tick boxes are looked up by the option they set, given as a pointer to the
    // member of ReportOptions.
    p.click(report.option(&exchange::ReportOptions::manager));
    const QString out = dir.filePath("report.HTM");
    p.chooser.queue(out);
    p.prompter.queue(app::ui::Prompter::No);
    p.click(report.webPageButton());
    p.tick();
    const QByteArray page = Contents(out);
    QVERIFY(page.startsWith("<!DOCTYPE"));
    QVERIFY(page.contains("Manager"));
    // Late start is ticked on a new export panel, so its absence here shows that the page did not
    // take its columns from there.
    QVERIFY(!page.contains("Latest Start"));
    // Ann is the manager of row 2, so the column carries its values and not just a heading.
    QVERIFY(page.contains("Ann"));
  }
};

// Supplies main() with the application object that widgets need. The moc include has to follow
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ExportPanelTest)
#include "export_panel_test.moc"
