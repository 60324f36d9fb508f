// Printing as both charts and the report share it: long printouts asked for first, a
// lack of memory told, and the plan kept as it was.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <new>

#include "app/ui/page_printing.h"
#include "gfx/qt/picture_files.h"
#include "pert/pert_pages.h"
#include "support/program_fixture.h"

class PagePrintingTest : public QObject {
  Q_OBJECT
 private slots:
  void runningOutOfMemoryIsToldAndNothingIsWritten() {
    Program p(Program::Letters(3));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    p.chooser.queue(pdf);
    app::ui::Printout printout;
    printout.count = [](gfx::Canvas&, const gfx::Paper&) { return int64_t{12}; };
    printout.draw = [](gfx::Canvas&, const gfx::Paper&) { throw std::bad_alloc(); };
    QVERIFY(!app::ui::PrintPages(p.main.session(), &p.main, "Quorvel Gantt Chart: ", printout));
    QCOMPARE(p.prompter.asked.size(), 1);
    QVERIFY2(p.prompter.asked[0].text.contains("not enough memory to print 12 pages"),
             qPrintable(p.prompter.asked[0].text));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(p.plan.taskCount, 3);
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
    const Case cases[] = {{2000, app::ui::Prompter::Ok, false, true},
                          {2001, app::ui::Prompter::No, true, false},
                          {2001, app::ui::Prompter::Yes, true, true}};
    for (const Case& c : cases) {
      p.prompter.asked.clear();
      QFile::remove(pdf);
      if (c.asked) p.prompter.queue(c.answer);
      if (c.drawn) p.chooser.queue(pdf);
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
      QCOMPARE(p.chooser.shown.size(), chosen + (c.drawn ? 1 : 0));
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
      QCOMPARE(grid.unit, 32 * dpi / 300);
      if (dpi == 300) atPdf = grid.PageCount();
      QCOMPARE(grid.PageCount(), atPdf);
    }
    QVERIFY(atPdf > 1);
  }
};

QTEST_MAIN(PagePrintingTest)
#include "page_printing_test.moc"
