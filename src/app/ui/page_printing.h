#pragma once
#include <QString>
#include <functional>

#include "gfx/qt/picture_files.h"

class QWidget;

namespace app::ui {

class PlanSession;

// Calls `measure` with a canvas that measures text as the paper Print uses would, and
// that paper's printable size in device pixels: the default printer's, or, with no
// printer installed, the PDF that printing writes instead (A4 portrait unless the
// printer set-up chose another).
void MeasurePaper(PlanSession& session,
                  const std::function<void(gfx::Canvas& metrics, int width, int height)>& measure);

// Prints the pages `draw` draws: the print preview of the default printer, from which
// the print dialog prints; with no printer installed, a PDF file the user names. True
// when the pages went to the printer or the file.
bool PrintPages(PlanSession& session, QWidget* parent, const QString& title, const gfx::DrawPages& draw);

// The printer set-up: the paper and its orientation for the printer, or, with no printer
// installed, for the PDF files printing writes. The page counts follow, whatever the answer.
void SetUpPrinter(PlanSession& session, QWidget* parent);

}  // namespace app::ui
