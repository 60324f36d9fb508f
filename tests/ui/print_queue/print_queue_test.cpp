// Printing the charts on a real print queue: the PERT network and the Gantt chart go
// from the program's window through the print preview and the print dialog, answered by
// mouse clicks, to a PDF printer, and come out with the pages the window said, at the
// size and scale of the PDF written when no printer is installed.
// Run by with_print_queue.sh, which starts the print server and names its output folder.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "ui/support/program_fixture.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// A PDF's page count and its first page's size in points, as pdfinfo reads them.
struct PdfShape {
  int pages = -1;
  QString pageSize;
};
PdfShape ShapeOf(const QString& path) {
  PdfShape shape;
  for (const QString& line : Run("pdfinfo", {path}).split('\n')) {
    if (line.startsWith("Pages:")) shape.pages = line.mid(6).trimmed().toInt();
    // "595.276 x 841.89 pts (A4)": compared to the point, as a converted file rounds.
    if (line.startsWith("Page size:")) {
      const QStringList parts = line.mid(10).simplified().split(' ');
      if (parts.size() >= 3)
        shape.pageSize = QString("%1 x %2").arg(qRound(parts[0].toDouble())).arg(qRound(parts[2].toDouble()));
    }
  }
  return shape;
}

// The share of the first page that is inked, as it looks on paper: the same drawing at
// the same scale inks the same share, whatever the printer did to the file's inside.
double InkedShare(const QString& path, const QString& folder) {
  const QString stem = folder + "/page";
  Run("pdftoppm", {"-q", "-r", "50", "-gray", "-png", "-singlefile", "-f", "1", "-l", "1", path, stem});
  const QImage page(stem + ".png");
  QFile::remove(stem + ".png");
  if (page.isNull()) return 0;
  qint64 inked = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) inked += qGray(page.pixel(x, y)) < 128;
  return double(inked) / (double(page.width()) * page.height());
}

// A PDF file in `folder` written since `since` (the printer names a file after its job,
// over an earlier one of the same name), or none.
QString PdfWrittenSince(const QString& folder, const QDateTime& since) {
  for (const QFileInfo& file : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
    if (file.lastModified() >= since) return file.filePath();
  return {};
}

// Answers the print preview and then the print dialog with clicks on their Print buttons,
// as a person would, the moment each opens.
class PrintDialogAnswerer : public QObject {
 public:
  PrintDialogAnswerer() {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &PrintDialogAnswerer::look);
    timer_.start();
  }
  bool previewPrinted = false;
  bool dialogPrinted = false;

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && !dialogPrinted) {
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      QAbstractButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
      if (!print || !print->isEnabled()) return;
      dialogPrinted = true;
      QTest::mouseClick(print, Qt::LeftButton);
    } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal); preview && !previewPrinted) {
      for (auto* button : preview->findChildren<QToolButton*>()) {
        if (!button->defaultAction() || button->defaultAction()->text() != "Print" || !button->isVisible()) continue;
        previewPrinted = true;
        // The click opens the print dialog inside its own event loop: sent after this look.
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        return;
      }
    }
  }
  QTimer timer_;
};

// The first number in a page label: "3" or "3 printed pages".
int PagesSaid(const QLabel* label) { return label->text().section(' ', 0, 0).toInt(); }

}  // namespace

class PrintQueueTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    out_ = qEnvironmentVariable("QUORVEL_PRINT_OUT");
    QVERIFY2(!out_.isEmpty(), "run by with_print_queue.sh, which names the PDF printer's folder");
  }

  void chartsPrintOnTheQueueAsTheWindowSays_data() {
    QTest::addColumn<bool>("pert");
    QTest::newRow("PERT network") << true;
    QTest::newRow("Gantt chart") << false;
  }
  void chartsPrintOnTheQueueAsTheWindowSays() {
    QFETCH(bool, pert);
    QTemporaryDir dir;
    const QString plan = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, plan));
    Program p;
    QVERIFY(p.main.session().openPlan(plan));
    p.tick();
    QAction* print = pert ? p.main.actions().printPert : p.main.actions().printGantt;
    // Large enough boxes for the network to take more than one sheet.
    if (pert) p.plan.pertScale = 20;

    // No printer: the PDF file printing writes instead.
    const QString unprinted = dir.filePath("no-printer.pdf");
    p.chooser.queue(unprinted);
    print->trigger();
    p.tick();
    const PdfShape expected = ShapeOf(unprinted);
    QVERIFY2(expected.pages > (pert ? 1 : 0), qPrintable(QString::number(expected.pages)));

    // The queue's printer: the window counts its pages on the printer's paper.
    p.system.printer = true;
    QAction* show = pert ? p.main.actions().pert : p.main.actions().gantt;
    show->trigger();
    p.main.session().notifyPaperChanged();
    p.tick(3);
    QLabel* label = pert ? p.main.pertWindow()->pageLabel() : p.main.ganttWindow()->pageLabel();
    QVERIFY(p.tickUntil([&] { return PagesSaid(label) > 0; }));
    const int said = PagesSaid(label);

    // The file system keeps whole seconds on some disks.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    PrintDialogAnswerer answerer;
    print->trigger();
    p.tick();
    QVERIFY(answerer.previewPrinted);
    QVERIFY(answerer.dialogPrinted);
    QString printed;
    // The queue converts the job and writes the file when the job is done.
    const bool arrived = QTest::qWaitFor(
        [&] {
          printed = PdfWrittenSince(out_, before);
          return !printed.isEmpty() && Run("lpstat", {"-o"}).trimmed().isEmpty() && ShapeOf(printed).pages > 0;
        },
        30000);
    QVERIFY2(arrived, qPrintable("no PDF came out in " + out_ + "; jobs: " + Run("lpstat", {"-o"})));
    const PdfShape got = ShapeOf(printed);
    const double printedInk = InkedShare(printed, dir.path());
    const double expectedInk = InkedShare(unprinted, dir.path());
    QFile::remove(printed);

    QCOMPARE(got.pages, said);
    QCOMPARE(got.pages, expected.pages);
    QCOMPARE(got.pageSize, expected.pageSize);
    // Drawn at the scale of the file: a network drawn four times too small inks about
    // a sixteenth of it.
    QVERIFY2(expectedInk > 0 && printedInk > 0.8 * expectedInk && printedInk < 1.25 * expectedInk,
             qPrintable(QString("inked %1 of the printed page, %2 of the file's").arg(printedInk).arg(expectedInk)));
  }

 private:
  QString out_;
};

QTEST_MAIN(PrintQueueTest)
#include "print_queue_test.moc"
