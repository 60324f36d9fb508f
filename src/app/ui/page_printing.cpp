/*
 * Turns a printout into printed pages or a PDF, with the page count checked twice. PrintPages
 * first counts on the remembered paper and asks about a long printout; the number then travels in
 * a BoundedPrint, which counts again on the device really drawn to. That object also keeps the
 * reason for a failure, so the message comes after the preview has closed or the wait cursor has
 * gone. The chosen papers and the pages across are static values shared by measuring, printing and
 * the set-up dialog, and they last as long as the program runs.
 */
#include "app/ui/page_printing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <new>
#include <optional>

#include "app/ui/file_chooser.h"
#include "app/ui/plan_session.h"
#include "app/ui/printer_setup_dialog.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "files/atomic_file.h"
#include "files/file_identity.h"
#include "gfx/qt/qt_canvas.h"

namespace app::ui {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(app::ui::PagePrinting)
};
namespace {

// The PDF written instead of printing: as `quorvel-cli` writes it, so the pages agree.
constexpr int PdfDotsPerInch = 300;

struct PaperSetup {
  QPageLayout layout;
  int dotsPerInch = PdfDotsPerInch;
};

// The paper as last chosen in the print or printer set-up dialog, for the page counts:
// the printer's, and the PDF's when there is no printer.
std::optional<PaperSetup>& ChosenPaper(bool printer) {
  // Slot 0 is the PDF's paper and slot 1 the printer's. Both start empty, and PaperFor supplies a
  // default until something is stored.
  static std::optional<PaperSetup> chosen[2];
  return chosen[printer ? 1 : 0];
}

// The printer set-up's choice of pages across, for both charts and every paper.
int& PagesWide() {
  static int pagesWide = 0;
  return pagesWide;
}

// The size is read from the device as it stands, so resolution and page layout must be set before
// this is called.
gfx::Paper PaperOf(const QPaintDevice& device, int dotsPerInch) {
  return {device.width(), device.height(), dotsPerInch, PagesWide()};
}

QString Pages(int64_t pages) { return QLocale().toString(static_cast<qlonglong>(pages)); }

// A print bounded by the page count the user agreed to, and what kept it from printing.
class BoundedPrint {
 public:
  // An agreed count below the limit is raised to it, because no question is asked up to there. If
  // 3 pages were counted and another paper needs more, they still print as long as they stay
  // within gfx::PageLimit.
  BoundedPrint(const Printout& printout, int64_t agreed)
      : printout_(printout), allowed_(std::max(agreed, gfx::PageLimit)) {}

  // Draws the pages unless, on this paper, they are more than the user agreed to.
  void Draw(gfx::Canvas& canvas, const gfx::Paper& paper) {
    // The count is repeated because the paper may have changed since the user was asked. A
    // printout without a count function gives 0 and is never refused for its length.
    pages_ = printout_.count ? printout_.count(canvas, paper) : 0;
    if (pages_ > allowed_) {
      tooMany_ = true;
      return;
    }
    // The preview calls this from a Qt signal, and an exception must not travel through Qt's event
    // handling. It is caught here and kept as a flag for Explain.
    try {
      printout_.draw(canvas, paper);
    } catch (const std::bad_alloc&) {
      outOfMemory_ = true;
    }
  }
  void NoteOutOfMemory() { outOfMemory_ = true; }
  bool Failed() const { return tooMany_ || outOfMemory_; }
  // Tells the user why nothing was printed.
  void Explain(Prompter& prompter) const {
    // Lack of memory is reported ahead of the page count. With no pages counted, the message
    // speaks of "this printout" instead of a number.
    if (outOfMemory_) {
      const QString what = pages_ > 0 ? Text::tr("%1 pages").arg(Pages(pages_)) : Text::tr("this printout");
      prompter.ask(
          Text::tr("There is not enough memory to print %1. Nothing was printed; the plan is as it was.").arg(what),
          model::Caption::Print, Prompter::Ok, Prompter::Error);
    } else if (tooMany_) {
      prompter.ask(
          Text::tr("On the paper chosen the printout takes %1 pages, more than the %2 agreed to. Nothing was printed.")
              .arg(Pages(pages_), Pages(allowed_)),
          model::Caption::Print, Prompter::Ok, Prompter::Warning);
    }
  }

 private:
  const Printout& printout_;
  int64_t allowed_;
  int64_t pages_ = 0;
  bool tooMany_ = false;
  bool outOfMemory_ = false;
};

PaperSetup PaperFor(PlanSession& session) {
  const bool printer = session.system().printerInstalled();
  // This is a reference into the shared papers: the assignment below stores the default printer's
  // paper for later calls. The A4 fallback is only returned, so the PDF slot stays empty until the
  // set-up fills it.
  std::optional<PaperSetup>& chosen = ChosenPaper(printer);
  if (!chosen && printer) {
    const QPrinter device(QPrinter::HighResolution);
    // Qt's default margins are its own, not the printer's: as the PDF, print as near the
    // edge as the printer can, so a sheet of the same size holds the same pages.
    QPageLayout layout = device.pageLayout();
    layout.setMargins(layout.minimumMargins());
    chosen = PaperSetup{layout, device.resolution()};
  }
  // With no margins the whole sheet is printable: 210 by 297 mm at 300 dots per inch is about 2480
  // by 3508 pixels.
  if (!chosen) return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), PdfDotsPerInch};
  return *chosen;
}

// Builds the document in memory, so a failed drawing leaves no partial file. An empty result means
// the canvas did not start, the pages were too many or memory ran out; the first of these is not
// recorded in `print`.
std::optional<std::string> DrawPdf(const PaperSetup& paper, const QString& title, BoundedPrint& print) {
  // Declared outside the try block because the buffer writes into it, and it is read after canvas,
  // writer and buffer have been destroyed, in that order.
  QByteArray bytes;
  try {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(paper.dotsPerInch);
    writer.setPageLayout(paper.layout);
    writer.setTitle(title);
    writer.setCreator("Quorvel");
    gfx::QtCanvas canvas(writer);
    if (!canvas.IsActive()) return std::nullopt;
    print.Draw(canvas, PaperOf(writer, paper.dotsPerInch));
    canvas.Finish();
    if (print.Failed()) return std::nullopt;
  } catch (const std::bad_alloc&) {
    // The document outgrew memory while it was written out.
    print.NoteOutOfMemory();
    return std::nullopt;
  }
  return bytes.toStdString();
}

bool PrintToPdf(PlanSession& session, const QString& title, BoundedPrint& print) {
  const QString plan = QString::fromStdString(session.plan().projectFileName);
  FileDialogRequest request;
  request.title = Text::tr("No printer is installed: save the printout as a PDF file");
  request.filter = Text::tr("PDF Files (*.pdf)");
  request.defaultExtension = "pdf";
  request.folder = plan.isEmpty() ? QString() : QFileInfo(plan).absolutePath();
  // A plan at "/plans/bridge.v2.abc" suggests "bridge.v2.pdf" in "/plans", as only the last suffix
  // is dropped. A plan without a file name suggests "Quorvel.pdf" and no folder.
  request.suggestedName = (plan.isEmpty() ? QString("Quorvel") : QFileInfo(plan).completeBaseName()) + ".pdf";
  const FileDialogAnswer answer = session.fileChooser().chooseSave(request);
  if (!answer.accepted()) return false;
  if (!plan.isEmpty() && files::SameFile(answer.path.toStdString(), plan.toStdString())) {
    session.prompter().ask(Text::tr("The printout cannot be written over the plan itself:\n") + answer.path,
                           model::Caption::Print, Prompter::Ok, Prompter::Error);
    return false;
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<std::string> bytes = DrawPdf(PaperFor(session), title, print);
  // Without bytes the write is not attempted, so an existing file at that path keeps its contents.
  const bool written = bytes && files::WriteFileAtomically(answer.path.toStdString(), *bytes);
  QGuiApplication::restoreOverrideCursor();
  // A failure noted in `print` has its own message. The general one covers a canvas that did not
  // start and a write that failed.
  if (print.Failed()) print.Explain(session.prompter());
  else if (!written)
    session.prompter().ask(Text::tr("The printout could not be written to\n") + answer.path, model::Caption::Print,
                           Prompter::Ok, Prompter::Error);
  return written;
}

}  // namespace

void MeasurePaper(PlanSession& session,
                  const std::function<void(gfx::Canvas& metrics, const gfx::Paper& paper)>& measure) {
  const PaperSetup paper = PaperFor(session);
  // The writer needs somewhere to write, but this buffer is thrown away. A PDF writer also stands
  // in for a real printer here: given the printer's layout and resolution, it measures in the same
  // pixels.
  QBuffer nowhere;
  nowhere.open(QIODevice::WriteOnly);
  QPdfWriter writer(&nowhere);
  writer.setResolution(paper.dotsPerInch);
  writer.setPageLayout(paper.layout);
  const auto metrics = gfx::QtCanvas::Measuring(writer);
  measure(*metrics, PaperOf(writer, paper.dotsPerInch));
}

bool PrintPages(PlanSession& session, QWidget* parent, const QString& title, const Printout& printout) {
  int64_t pages = 0;
  if (printout.count) {
    // Capturing `pages` by reference works because MeasurePaper calls the function before it
    // returns.
    MeasurePaper(session,
                 [&](gfx::Canvas& metrics, const gfx::Paper& paper) { pages = printout.count(metrics, paper); });
  }
  if (pages > gfx::PageLimit &&
      session.prompter().ask(Text::tr("This printout takes %1 pages, more than %2.\nPrint all %1 pages?")
                                 .arg(Pages(pages), Pages(gfx::PageLimit)),
                             model::Caption::Print, Prompter::Yes | Prompter::No | Prompter::NoIsDefault,
                             Prompter::Question) != Prompter::Yes)
    return false;
  BoundedPrint print(printout, pages);
  if (!session.system().printerInstalled()) return PrintToPdf(session, title, print);
  QPrinter printer(QPrinter::HighResolution);
  if (const auto& chosen = ChosenPaper(true)) printer.setPageLayout(chosen->layout);
  printer.setDocName(title);
  printer.setCollateCopies(true);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(title);
  // The signal comes each time the preview needs its pages, for instance after a change of paper,
  // so the size and resolution are taken afresh from the device. `print` is declared before the
  // preview and outlives it.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&print](QPrinter* device) {
    gfx::QtCanvas canvas(*device);
    if (canvas.IsActive()) print.Draw(canvas, PaperOf(*device, device->resolution()));
  });
  // exec() runs an event loop of its own, so timers can still fire behind the dialog. The block
  // has to be lifted again whichever way the dialog ends.
  session.setInputBlocked(true);
  const bool printed = preview.exec() == QDialog::Accepted;
  session.setInputBlocked(false);
  // Kept even when the preview is cancelled, so the next page count uses the paper last set there.
  ChosenPaper(true) = PaperSetup{printer.pageLayout(), printer.resolution()};
  if (print.Failed()) print.Explain(session.prompter());
  return printed && !print.Failed();
}

void SetUpPrinter(PlanSession& session, QWidget* parent) {
  const bool installed = session.system().printerInstalled();
  PrinterSetupDialog dialog(PaperFor(session).layout, PagesWide(), !installed, parent);
  session.setInputBlocked(true);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  session.setInputBlocked(false);
  if (chosen) {
    int dotsPerInch = PdfDotsPerInch;
    // The dialog returns a layout but no resolution, so that is read from the default printer. The
    // PDF keeps its fixed value.
    if (installed) {
      const QPrinter printer(QPrinter::HighResolution);
      dotsPerInch = printer.resolution();
    }
    // `installed` was read once at the start, so the choice goes into the same slot whose paper
    // the dialog showed.
    ChosenPaper(installed) = PaperSetup{dialog.layout(), dotsPerInch};
    PagesWide() = dialog.pagesWide();
  }
  session.notifyPaperChanged();
}

}  // namespace app::ui
