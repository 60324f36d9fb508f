#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "gfx/qt/picture_files.h"

class QWidget;

namespace app::ui {

class PlanSession;

// Calls `measure` with a canvas that measures text as the paper Print uses would, and
// that paper: its printable size in device pixels and resolution, the default
// printer's, or, with no printer installed, the PDF that printing writes instead (A4
// portrait unless the printer set-up chose another), and the set-up's pages across.
void MeasurePaper(PlanSession& session,
                  const std::function<void(gfx::Canvas& metrics, const gfx::Paper& paper)>& measure);

// What a print draws: the pages it takes on a paper (none for a printout that is never
// long), and their drawing.
struct Printout {
  std::function<int64_t(gfx::Canvas& metrics, const gfx::Paper& paper)> count;
  gfx::DrawPages draw;
};

// Prints the pages: the print preview of the default printer, from which the print
// dialog prints; with no printer installed, a PDF file the user names. A printout of
// more than gfx::PageLimit pages is drawn only when the user agrees to its number, and
// a lack of memory while drawing is told, not thrown. True when the pages went to the
// printer or the file.
bool PrintPages(PlanSession& session, QWidget* parent, const QString& title, const Printout& printout);

// The printer set-up (PrinterSetupDialog): the paper and its orientation for the printer,
// or, with no printer installed, for the PDF files printing writes, and the pages across
// both charts are fitted to. The page counts follow, whatever the answer.
void SetUpPrinter(PlanSession& session, QWidget* parent);

}  // namespace app::ui
