#include "app/ui/page_printing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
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

// The paper as last chosen in the print or printer set-up dialog, for the page counts:
// the printer's, and the PDF's when there is no printer.
std::optional<PaperSetup>& ChosenPaper(bool printer) {
  static std::optional<PaperSetup> chosen[2];
  return chosen[printer ? 1 : 0];
}

PaperSetup PaperFor(PlanSession& session) {
  const bool printer = session.system().printerInstalled();
  std::optional<PaperSetup>& chosen = ChosenPaper(printer);
  if (!chosen && printer) {
    const QPrinter device(QPrinter::HighResolution);
    chosen = PaperSetup{device.pageLayout(), device.resolution()};
  }
  if (!chosen) return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), PdfDotsPerInch};
  return *chosen;
}

std::optional<std::string> DrawPdf(const PaperSetup& paper, const QString& title, const gfx::DrawPages& draw) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(paper.dotsPerInch);
    writer.setPageLayout(paper.layout);
    writer.setTitle(title);
    writer.setCreator("Quorvel");
    gfx::QtCanvas canvas(writer);
    if (!canvas.IsActive()) return std::nullopt;
    draw(canvas, writer.width(), writer.height());
    canvas.Finish();
  }
  return bytes.toStdString();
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
    session.prompter().ask("The printout cannot be written over the plan itself:\n" + answer.path,
                           model::Caption::Print, Prompter::Ok, Prompter::Error);
    return false;
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<std::string> bytes = DrawPdf(PaperFor(session), title, draw);
  const bool written = bytes && files::WriteFileAtomically(answer.path.toStdString(), *bytes);
  QGuiApplication::restoreOverrideCursor();
  if (!written)
    session.prompter().ask("The printout could not be written to\n" + answer.path, model::Caption::Print, Prompter::Ok,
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
  if (const auto& chosen = ChosenPaper(true)) printer.setPageLayout(chosen->layout);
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
  ChosenPaper(true) = PaperSetup{printer.pageLayout(), printer.resolution()};
  return printed;
}

void SetUpPrinter(PlanSession& session, QWidget* parent) {
  const bool installed = session.system().printerInstalled();
  const PaperSetup paper = PaperFor(session);
  QPrinter printer(QPrinter::HighResolution);
  if (!installed) printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(paper.layout);
  QPageSetupDialog dialog(&printer, parent);
  dialog.setWindowTitle(installed ? "Printer Setup"
                                  : "Printer Setup: no printer is installed, printouts are PDF files");
  session.setInputBlocked(true);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  session.setInputBlocked(false);
  if (chosen)
    ChosenPaper(installed) = PaperSetup{printer.pageLayout(), installed ? printer.resolution() : PdfDotsPerInch};
  session.notifyPaperChanged();
}

}  // namespace app::ui
