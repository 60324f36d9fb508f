#include "app/ui/page_printing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <optional>

#include "app/ui/file_chooser.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "files/atomic_file.h"
#include "files/file_identity.h"
#include "gfx/qt/qt_canvas.h"

namespace app::ui {
namespace {

// The PDF written instead of printing: as `quorvel-cli` writes it, so the pages agree.
constexpr int PdfDotsPerInch = 300;

struct PaperSetup {
  QPageLayout layout;
  int dotsPerInch = PdfDotsPerInch;
};

// The printer's paper as last chosen in the print dialog, for the page counts.
std::optional<PaperSetup>& ChosenPrinterPaper() {
  static std::optional<PaperSetup> chosen;
  return chosen;
}

PaperSetup PaperFor(PlanSession& session) {
  if (!session.system().printerInstalled())
    return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), PdfDotsPerInch};
  std::optional<PaperSetup>& chosen = ChosenPrinterPaper();
  if (!chosen) {
    const QPrinter printer(QPrinter::HighResolution);
    chosen = PaperSetup{printer.pageLayout(), printer.resolution()};
  }
  return *chosen;
}

bool PrintToPdf(PlanSession& session, const QString& title, const gfx::DrawPages& draw) {
  const QString plan = QString::fromStdString(session.plan().projectFileName);
  FileDialogRequest request;
  request.title = "No printer is installed: save the printout as a PDF file";
  request.filter = "PDF Files (*.pdf)";
  request.defaultExtension = "pdf";
  request.folder = plan.isEmpty() ? QString() : QFileInfo(plan).absolutePath();
  request.suggestedName = (plan.isEmpty() ? QString("Quorvel") : QFileInfo(plan).completeBaseName()) + ".pdf";
  const FileDialogAnswer answer = session.fileChooser().chooseSave(request);
  if (!answer.accepted()) return false;
  if (!plan.isEmpty() && files::SameFile(answer.path.toStdString(), plan.toStdString())) {
    session.prompter().ask("The printout cannot be written over the plan itself:\n" + answer.path, "Print",
                           Prompter::Ok, Prompter::Error);
    return false;
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<std::string> bytes = gfx::DrawA4PortraitPdf(PdfDotsPerInch, title.toStdString(), draw);
  const bool written = bytes && files::WriteFileAtomically(answer.path.toStdString(), *bytes);
  QGuiApplication::restoreOverrideCursor();
  if (!written)
    session.prompter().ask("The printout could not be written to\n" + answer.path, "Print", Prompter::Ok,
                           Prompter::Error);
  return written;
}

}  // namespace

void MeasurePaper(PlanSession& session,
                  const std::function<void(gfx::Canvas& metrics, int width, int height)>& measure) {
  const PaperSetup paper = PaperFor(session);
  QBuffer nowhere;
  nowhere.open(QIODevice::WriteOnly);
  QPdfWriter writer(&nowhere);
  writer.setResolution(paper.dotsPerInch);
  writer.setPageLayout(paper.layout);
  const auto metrics = gfx::QtCanvas::Measuring(writer);
  measure(*metrics, writer.width(), writer.height());
}

bool PrintPages(PlanSession& session, QWidget* parent, const QString& title, const gfx::DrawPages& draw) {
  if (!session.system().printerInstalled()) return PrintToPdf(session, title, draw);
  QPrinter printer(QPrinter::HighResolution);
  if (const auto& chosen = ChosenPrinterPaper()) printer.setPageLayout(chosen->layout);
  printer.setDocName(title);
  printer.setCollateCopies(true);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&draw](QPrinter* device) {
    gfx::QtCanvas canvas(*device);
    if (canvas.IsActive()) draw(canvas, device->width(), device->height());
  });
  session.setInputBlocked(true);
  const bool printed = preview.exec() == QDialog::Accepted;
  session.setInputBlocked(false);
  ChosenPrinterPaper() = PaperSetup{printer.pageLayout(), printer.resolution()};
  return printed;
}

}  // namespace app::ui
