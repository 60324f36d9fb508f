#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gfx/canvas.h"
#include "gfx/report_page.h"

// Pictures and PDFs drawn whole in memory, for programs without windows: the interface
// needs no Qt, so the command-line tool stays free of it outside this library.
namespace gfx {

// Qt's drawing needs an application object and a platform; with no display the
// offscreen platform draws just as well, and a platform the user chose is kept. The
// drawing lasts as long as the returned object.
std::shared_ptr<void> StartHeadlessDrawing();

// Measures text as a screen picture draws it.
std::unique_ptr<Canvas> ScreenMetrics();

// Draws the pages on the canvas, calling NewPage between them; the paper is the sheet's
// printable size in device pixels and its resolution.
using DrawPages = std::function<void(Canvas& canvas, const Paper& paper)>;

// The bytes of an A4 portrait PDF at `dotsPerInch`, without margins, whose pages `draw`
// draws (calling NewPage between them); empty when it cannot be drawn.
std::optional<std::string> DrawA4PortraitPdf(int dotsPerInch, const std::string& title, const DrawPages& draw);
// The bytes of an SVG or PNG picture of `width` x `height` screen pixels.
std::optional<std::string> DrawSvg(int width, int height, const std::string& title,
                                   const std::function<void(Canvas&)>& draw);
std::optional<std::string> DrawPng(int width, int height, const std::function<void(Canvas&)>& draw);

}  // namespace gfx
