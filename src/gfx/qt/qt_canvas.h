#pragma once
#include <QFont>
#include <QPainter>
#include <memory>

#include "gfx/canvas.h"

class QPaintDevice;

namespace gfx {

QColor ToQColor(Colour colour);
QFont ToQFont(const Font& font);

// The canvas over a QPainter: a widget's paint event, a QImage, a QPdfWriter, a
// QSvgGenerator or a QPrinter. Shapes are drawn without antialiasing so that the
// exclusive right and bottom edges land on exact pixels.
class QtCanvas : public Canvas {
 public:
  // Draws through a painter that is already active; the caller ends it.
  explicit QtCanvas(QPainter& painter);
  // Begins painting on the device and ends it on Finish or destruction. A paged
  // device (QPdfWriter, QPrinter) gets a new page on each NewPage.
  explicit QtCanvas(QPaintDevice& device);
  ~QtCanvas() override;
  // Measures text as the device would show it, without painting on it: beginning to
  // paint on a printer would start a print job.
  static std::unique_ptr<QtCanvas> Measuring(QPaintDevice& device);
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // False when painting could not begin (an unwritable file, a device of no size).
  bool IsActive() const;
  // Ends painting on an owned painter, which writes a PDF or SVG file out.
  void Finish();

  void Rectangle(const Rect& rect) override;
  void FillRect(const Rect& rect) override;
  void Polyline(const std::vector<Point>& points) override;
  void Polygon(const std::vector<Point>& points) override;
  void Ellipse(const Rect& bounds) override;
  void TextOut(Point at, std::string_view text) override;
  int TextWidth(const Font& font, std::string_view text) const override;
  int TextHeight(const Font& font, std::string_view text) const override;
  using Canvas::TextHeight;
  using Canvas::TextWidth;
  void SetClip(const Rect& rect) override;
  void ClearClip() override;
  void NewPage() override;

 private:
  struct MeasureOnly {};
  QtCanvas(QPaintDevice& device, MeasureOnly) : device_(&device) {}
  void UsePen();
  void UseBrush();

  std::unique_ptr<QPainter> ownedPainter_;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
};

}  // namespace gfx
