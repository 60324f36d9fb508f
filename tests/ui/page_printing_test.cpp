// Printing as both charts and the report share it: long printouts asked for first, a
// lack of memory told, and the plan kept as it was.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <new>

#include "app/ui/page_printing.h"
#include "app/ui/printer_setup_dialog.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "gfx/qt/picture_files.h"
#include "pert/pert_pages.h"
#include "support/program_fixture.h"

namespace {

// What pdfinfo says of a PDF: its pages, and whether they are wider than high.
struct PdfInfo {
  // The -1 stays when pdfinfo fails or prints no "Pages:" line, so a comparison with a real page
  // count fails instead of passing by accident.
  int pages = -1;
  bool landscape = false;
};
// Runs pdfinfo and picks two lines out of its output. A tool that does not end within 30 seconds,
// or ends with an error, leaves the defaults: -1 pages, not landscape.
PdfInfo InfoOf(const QString& path) {
  QProcess tool;
  tool.start("pdfinfo", {path});
  PdfInfo info;
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return info;
  for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n')) {
    if (line.startsWith("Pages:")) info.pages = line.mid(6).trimmed().toInt();
    if (line.startsWith("Page size:")) {
      // With the ten characters of "Page size:" cut off, "842 x 595 pts" splits so that word 0 is
      // the width and word 2 the height; 842 > 595 makes it landscape.
      const QStringList words = line.mid(10).simplified().split(' ');
      info.landscape = words.size() > 2 && words[0].toDouble() > words[2].toDouble();
    }
  }
  return info;
}

// Takes the first word of the window's page label as the count; text that does not begin with a
// number gives 0.
int GanttCount(GanttWindow& window) { return window.pageLabel()->text().section(' ', 0, 0).toInt(); }

// Clicks near the left edge, where a check box or radio button has its indicator. Qt ignores
// clicks beyond the indicator and label, so the middle of a stretched widget could miss.
void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2)); }

}  // namespace

// Qt Test runs each private slot as a test. Q_OBJECT in a .cpp file needs the .moc include after
// the class.
class PagePrintingTest : public QObject {
  Q_OBJECT
 private slots:
  void runningOutOfMemoryIsToldAndNothingIsWritten() {
    Program p(Program::Letters(3));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    // The file name is given in advance, so printing gets as far as drawing and fails there.
    p.chooser.queue(pdf);
    app::ui::Printout printout;
    // Twelve pages are few enough to raise no question about length, so the one message counted
    // below is the one about memory, which must repeat this number.
    printout.count = [](gfx::Canvas&, const gfx::Paper&) { return int64_t{12}; };
    printout.draw = [](gfx::Canvas&, const gfx::Paper&) { throw std::bad_alloc(); };
    QVERIFY(!app::ui::PrintPages(p.main.session(), &p.main, "Quorvel Gantt Chart: ", printout));
    QCOMPARE(p.prompter.asked.size(), 1);
    QVERIFY2(p.prompter.asked[0].text.contains("not enough memory to print 12 pages"),
             qPrintable(p.prompter.asked[0].text));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(p.plan.taskCount, 3);
    // Task rows count from 1, so row 3 holds the third letter.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("C"));
  }

  void aLongPrintoutIsDrawnOnceTheUserAgrees() {
    Program p(Program::Letters(3));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    struct Case {
      int64_t pages;
      app::ui::Prompter::Button answer;
      bool asked;
      bool drawn;
    };
    // The limit lies between these cases: 2000 pages print unasked, 2001 need an answer. The Ok in
    // the first case is never queued.
    const Case cases[] = {{2000, app::ui::Prompter::Ok, false, true},
                          {2001, app::ui::Prompter::No, true, false},
                          {2001, app::ui::Prompter::Yes, true, true}};
    for (const Case& c : cases) {
      p.prompter.asked.clear();
      QFile::remove(pdf);
      // Answers are queued just for the cases that use them up; a leftover one would answer the
      // next case's question.
      if (c.asked) p.prompter.queue(c.answer);
      if (c.drawn) p.chooser.queue(pdf);
      // The list of shown choosers grows through the whole loop, so the check below compares with
      // its length before this case.
      const int chosen = p.chooser.shown.size();
      bool drawn = false;
      app::ui::Printout printout;
      printout.count = [&c](gfx::Canvas&, const gfx::Paper&) { return c.pages; };
      printout.draw = [&drawn](gfx::Canvas& canvas, const gfx::Paper&) {
        drawn = true;
        canvas.TextOut({10, 10}, "page");
      };
      QCOMPARE(app::ui::PrintPages(p.main.session(), &p.main, "Quorvel Gantt Chart: ", printout), c.drawn);
      QCOMPARE(p.prompter.asked.size(), c.asked ? 1 : 0);
      QCOMPARE(drawn, c.drawn);
      QCOMPARE(QFile::exists(pdf), c.drawn);
      // A refused printout never gets as far as asking for a file name.
      QCOMPARE(p.chooser.shown.size(), chosen + (c.drawn ? 1 : 0));
    }
  }

  // Print Setup's orientation and "Fit charts to N pages wide", chosen with the mouse and
  // keys, change both charts' page counts and what they print.
  void thePrinterSetUpAppliesToBothCharts() {
    QTemporaryDir dir;
    const QString plan = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, plan));
    Program p;
    QVERIFY(p.main.session().openPlan(plan));
    p.tick();
    // Scales large enough to spread both charts over several pages; from a single page no drop in
    // the count could be seen.
    p.plan.ganttScale = 60;
    p.plan.pertScale = 30;
    p.main.actions().gantt->trigger();
    p.main.actions().pert->trigger();
    p.tick(3);
    auto* gantt = static_cast<GanttWindow*>(p.main.ganttWindow());
    auto* pert = static_cast<PertWindow*>(p.main.pertWindow());
    const int ganttBefore = GanttCount(*gantt);
    const int pertBefore = pert->pageCount();
    QVERIFY(ganttBefore > 1 && pertBefore > 1);

    bool driven = false;
    QTimer driver;
    // The dialog is modal and may hold up the code that opens it, so a timer started beforehand
    // looks for it every 10 ms and works it from inside the event loop.
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<app::ui::PrinterSetupDialog*>(QApplication::activeModalWidget());
      if (!dialog || driven) return;
      // Set before the clicks, so that a later timeout does not work the dialog a second time.
      driven = true;
      QCOMPARE(dialog->windowTitle(), QString("Printer Setup: no printer is installed, printouts are PDF files"));
      Click(dialog->findChild<QRadioButton*>("Landscape"));
      Click(dialog->findChild<QCheckBox*>("FitPagesWide"));
      auto* pages = dialog->findChild<QSpinBox*>("PagesWide");
      pages->setFocus();
      // Selects the old number so that the typed 1 replaces it instead of being added to its
      // digits.
      QTest::keyClick(pages, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(pages, "1");
      Click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    driver.start(10);
    p.main.actions().printSetup->trigger();
    QTRY_VERIFY(driven);
    p.tick(3);
    driver.stop();

    const int ganttAfter = GanttCount(*gantt);
    QVERIFY2(ganttAfter < ganttBefore, qPrintable(gantt->pageLabel()->text()));
    QVERIFY2(pert->pageCount() < pertBefore, qPrintable(QString::number(pert->pageCount())));
    const struct {
      QAction* print;
      int counted;
    } charts[] = {{p.main.actions().printGantt, ganttAfter}, {p.main.actions().printPert, pert->pageCount()}};
    for (const auto& chart : charts) {
      const QString pdf = dir.filePath("chart.pdf");
      // Both charts print to the same path; without this the PERT check could pass on the Gantt
      // chart's PDF.
      QFile::remove(pdf);
      p.chooser.queue(pdf);
      chart.print->trigger();
      p.tick(2);
      const PdfInfo info = InfoOf(pdf);
      QCOMPARE(info.pages, chart.counted);
      QVERIFY(info.landscape);
    }
  }

  // A printer of four times the PDF's resolution prints the network as large, on as many pages.
  void theNetworkKeepsItsSizeAtEveryResolution() {
    pert::Placement placement;
    placement.largestRow = 30;
    placement.largestColumn = 12;
    int64_t atPdf = 0;
    for (const int dpi : {300, 600, 1200}) {
      pert::PertPageGrid grid;
      QVERIFY(gfx::DrawA4PortraitPdf(dpi, "", [&](gfx::Canvas& canvas, const gfx::Paper& paper) {
        grid = pert::CountPertPages(placement, 8, paper, canvas);
      }));
      // The unit grows in step with the resolution: 32 dots at 300 dpi, 64 at 600 and 128 at 1200
      // are the same length on paper.
      QCOMPARE(grid.unit, 32 * dpi / 300);
      // 300 must come first in the list, since its page count is the one the finer resolutions are
      // held to.
      if (dpi == 300) atPdf = grid.PageCount();
      QCOMPARE(grid.PageCount(), atPdf);
    }
    // Equal counts would show little if the network fitted on one page at every resolution.
    QVERIFY(atPdf > 1);
  }
};

QTEST_MAIN(PagePrintingTest)
#include "page_printing_test.moc"
