// The report panel: its options, the preview's pages, printing and copying, by real clicks.
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "exchange/ui/report_panel.h"
#include "exchange/ui/report_preview.h"
#include "files/project_file.h"
#include "project/open_plan.h"
#include "support/program_fixture.h"

namespace {

// Tests the report panel by running the program on a small plan and comparing what the panel
// shows, copies, prints or exports with an independent source: the command-line tool's output, the
// clipboard, or the files written. ReportProgram builds and calculates the plan, and its helpers
// turn clicks and menu actions into finished updates by ticking afterwards. Answers for file
// choices and questions are queued before the click that needs them. The plan's today and the
// tool's --today share one fixed date, so the two reports can match on whatever day the tests run.
constexpr dates::DayNumber Monday = 2453374;  // 3 January 2005
const char* const MondayText = "2005-01-03";

// Three tasks, the last after the other two, with a manager, a key, notes, costs and progress.
struct ReportProgram : Program {
  explicit ReportProgram(const QStringList& names = {"Survey the site", "Dig the trench", "Pour"}) : Program(names) {
    plan.today = plan.projectStart = Monday;
    // Durations differ by row, 2, 3 and 4 for the default three tasks, so rows cannot be mistaken
    // for one another.
    for (int r = 1; r <= plan.taskCount; ++r) plan.tasks.duration[r] = r + 1;
    if (plan.taskCount >= 3) {
      link(3, 1);
      link(3, 2);
      // These values give the options something to print. With empty fields, ticking a box could
      // leave the text unchanged, and the options test requires a change.
      plan.tasks.manager[1] = "Ann";
      plan.tasks.uniqueKey[2] = "K-2";
      plan.tasks.notes[3] = "Wait for dry weather before pouring";
      plan.tasks.cost[3] = 250;
      plan.tasks.eventCost[2] = 40;
      plan.tasks.percentComplete[1] = 50;
    }
    main.session().recalculate();
    tick();
  }
  exchange::ui::ReportPanel& panel() { return main.reportPanel(); }
  void open() {
    main.actions().previewReport->trigger();
    tick();
  }
  void click(QAbstractButton* button) {
    // Presses near the left edge, where a check box has its indicator. A check box ignores clicks
    // beyond its label, so the centre of a wide one could miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    tick();
  }
  // The plan saved with the window's options, for the command-line tool to read.
  QString save(const QTemporaryDir& dir) {
    const QString path = dir.filePath("report.QVL");
    // Works on a copy, so storing the window's options does not touch the live plan. A failed save
    // returns an empty string, which the caller must check.
    auto written = std::make_unique<model::ProjectData>(plan);
    project::StoreOptionsForSave(*written, main.session().choices(), 2);
    return files::SaveProject(path.toStdString(), *written).ok ? path : QString();
  }
};

QString CliReport(const QString& plan, const QStringList& options) {
  QProcess tool;
  QStringList args = {"report", plan, "--today", MondayText};
  // The tool is given the system locale's currency symbol; the flag is dropped when the locale has
  // none, since it would lack its value.
  const QString currency = QLocale::system().currencySymbol();
  if (!currency.isEmpty()) args << "--currency" << currency;
  tool.start(QUORVEL_CLI_PATH, args + options);
  // A timeout or non-zero exit becomes ordinary text, so the caller's comparison fails with the
  // tool's own message in view.
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return "failed: " + tool.readAllStandardError();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// Pages of a PDF as Qt writes them: one page object each.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  int pages = 0;
  for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1)) {
    // The search text is 11 characters long, so the byte at offset 11 tells "/Type /Pages", the
    // page tree node, from a single page. A file with one tree node and two page objects gives 2.
    // An unreadable file gives -1, which matches no page count.
    if (bytes.mid(at + 11, 1) != "s") ++pages;
  }
  return pages;
}

}  // namespace

class ReportPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void optionsChangeThePreviewAsTheCommandLineReportDoes() {
    ReportProgram p;
    QTemporaryDir dir;
    const QString path = p.save(dir);
    QVERIFY(!path.isEmpty());
    p.open();
    QVERIFY(p.panel().isVisible());
    QCOMPARE(p.panel().text(), CliReport(path, {}));

    struct Case {
      // The member pointer finds the check box, and the flag beside it must name the same option
      // for the tool.
      bool exchange::ReportOptions::*box;
      const char* flag;
    };
    const Case cases[] = {{&exchange::ReportOptions::lineNumbers, "--line-numbers"},
                          {&exchange::ReportOptions::precedents, "--precedents"},
                          {&exchange::ReportOptions::costs, "--costs"},
                          {&exchange::ReportOptions::resources, "--resources"},
                          {&exchange::ReportOptions::notes, "--notes"},
                          {&exchange::ReportOptions::manager, "--manager"},
                          {&exchange::ReportOptions::uniqueKey, "--key"}};
    QStringList flags;
    for (const Case& c : cases) {
      QCheckBox* box = p.panel().option(c.box);
      QVERIFY2(box, c.flag);
      const QString before = p.panel().text();
      p.click(box);
      QVERIFY(box->isChecked());
      // Flags pile up because earlier boxes stay ticked: the third round compares against line
      // numbers, precedents and costs together.
      flags << c.flag;
      // Agreement with the tool is not enough, as an option ignored by both would pass; the text
      // must also change.
      QVERIFY2(p.panel().text() != before, c.flag);
      QCOMPARE(p.panel().text(), CliReport(path, flags));
    }
    // Unticking gives the plain report back.
    for (const Case& c : cases) p.click(p.panel().option(c.box));
    QCOMPARE(p.panel().text(), CliReport(path, {}));
  }

  void copyPutsTheDisplayedReportOnTheClipboard() {
    ReportProgram p;
    p.open();
    // A known text goes in first, so a copy that did nothing cannot pass on old clipboard
    // contents.
    QGuiApplication::clipboard()->setText("before");
    p.click(p.panel().copyButton());
    QCOMPARE(QGuiApplication::clipboard()->text(), p.panel().text());
    QVERIFY(p.panel().text().startsWith("Company:"));
    // Beside the text, a table for word processors and spreadsheets.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    const QString html = data->html();
    QVERIFY(html.startsWith("<table>"));
    QVERIFY(html.contains("<th>Early Start</th>"));
    const QString firstTask = QString::fromStdString(p.plan.tasks.name[1]);
    QVERIFY2(html.contains("<td>" + firstTask.toHtmlEscaped() + "</td>"), qPrintable(html.left(2000)));

    // Copying from the menu must work with the panel closed, and the hidden panel's text must
    // still match what was copied.
    p.click(p.panel().closeButton());
    QVERIFY(!p.panel().isVisible());
    QGuiApplication::clipboard()->setText("before");
    p.main.actions().copyReport->trigger();
    p.tick();
    QCOMPARE(QGuiApplication::clipboard()->text(), p.panel().text());
  }

  void printWithNothingDisplayedShowsTheReportItPrints() {
    ReportProgram p;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("first.pdf");
    p.chooser.queue(pdf);
    p.main.actions().printReport->trigger();
    p.tick();
    QVERIFY(p.panel().isVisible());
    QVERIFY(p.panel().text().startsWith("Company:"));
    QCOMPARE(PdfPages(pdf), 1);
  }

  void printingWithoutAPrinterWritesThePreviewsPagesAsPdf() {
    ReportProgram p(Program::Letters(150));
    p.open();
    exchange::ui::ReportPreview& preview = p.panel().preview();
    QVERIFY(preview.pageCount() > 1);
    // The second page shows below the first, with the header block drawn on it too.
    const QRect second = preview.pageRect(1);
    QVERIFY(second.top() > preview.pageRect(0).bottom());
    const QImage shown = preview.grab(second).toImage();
    int dark = 0;
    // Only the top eighth of the page is scanned, counting pixels darker than mid grey. More than
    // 100 means something is drawn there, not just a stray mark.
    for (int y = 0; y < shown.height() / 8; ++y)
      for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 128;
    QVERIFY(dark > 100);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    p.chooser.queue(pdf);
    p.click(p.panel().printButton());
    QCOMPARE(PdfPages(pdf), preview.pageCount());

    // A cancelled file choice writes nothing.
    QFile::remove(pdf);
    // No answer is queued this time, which the chooser treats as a cancel. The earlier PDF was
    // removed first, so one found now would have to be new.
    p.main.actions().printReport->trigger();
    p.tick();
    QVERIFY(!QFile::exists(pdf));
  }

  void richTextHoldsTheReportAsLastBuilt() {
    ReportProgram p;
    QTemporaryDir dir;
    p.open();
    // Changed directly in the plan without rebuilding the report, so the export must still carry
    // the old name.
    p.plan.tasks.name[1] = "Renamed after the report";
    // A plan never saved offers no file name.
    const QString out = dir.filePath("report.RTF");
    p.chooser.queue(out);
    // Yes answers the question asked after the file is written, and the file is then opened
    // through the system.
    p.prompter.queue(app::ui::Prompter::Yes);
    p.click(p.panel().rtfButton());
    QCOMPARE(p.chooser.shown.last().request.suggestedName, QString());
    QCOMPARE(p.chooser.shown.last().request.defaultExtension, QString("RTF"));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("Survey the site"));
    QVERIFY(!rtf.contains("Renamed after the report"));
    QCOMPARE(p.prompter.asked.last().caption, out);
    QVERIFY(p.prompter.asked.last().text.startsWith("Rich Text File has been created."));
    QCOMPARE(p.system.opened, QStringList{out});

    // A refused overwrite leaves the file; a cancelled dialog asks nothing.
    file.close();
    p.chooser.queue(out);
    p.prompter.queue(app::ui::Prompter::No);
    p.plan.tasks.name[1] = "Other";
    // Rebuilds the report with the new name, so an overwrite despite the No would change the bytes
    // compared below.
    p.main.actions().previewReport->trigger();
    p.tick();
    p.click(p.panel().rtfButton());
    QCOMPARE(p.prompter.asked.last().caption, QString("File exists"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), rtf);
    const int asked = p.prompter.asked.size();
    // With no file queued the dialog counts as cancelled, so the number of questions must stay the
    // same.
    p.click(p.panel().rtfButton());
    QCOMPARE(p.prompter.asked.size(), asked);
  }
};

QTEST_MAIN(ReportPanelTest)
#include "report_panel_test.moc"
