/*
 * Carries out canvas calls on a QPainter, turning the stored pen, brush and font into Qt's just
 * before they are used. painter_ points to a borrowed painter or to the owned one. It is null on a
 * measuring canvas, after a failed begin and after Finish on an owned painter, and drawing calls
 * then do nothing. Measuring text needs device_ alone, so it works in those states too, as long as
 * the device lives.
 */
#include "gfx/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPolygon>
#include <algorithm>

namespace gfx {

QColor ToQColor(Colour colour) { return QColor(style::RedOf(colour), style::GreenOf(colour), style::BlueOf(colour)); }

QFont ToQFont(const Font& font) {
  QFont qfont(QString::fromStdString(font.name));
  // Qt accepts only point sizes above zero, so size 0 is taken as 1.
  qfont.setPointSize(std::max(1, font.size));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QPolygon ToQPolygon(const std::vector<Point>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon.append(QPoint(p.x, p.y));
  return polygon;
}

// The outline of a rectangle with exclusive edges: Qt strokes one pixel beyond the width.
QRect OutlineRect(const Rect& r) { return QRect(r.left, r.top, r.Width() - 1, r.Height() - 1); }

Qt::PenStyle ToQtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Clear: return Qt::NoPen;
  }
  // Reached only by a value outside the enumerators.
  return Qt::SolidLine;
}

}  // namespace

// ownedPainter_ stays empty here, which is how Finish knows to leave the caller's painter running.
QtCanvas::QtCanvas(QPainter& painter) : painter_(&painter), device_(painter.device()) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
}

QtCanvas::QtCanvas(QPaintDevice& device) : ownedPainter_(std::make_unique<QPainter>()), device_(&device) {
  // If begin fails, painter_ stays null and IsActive returns false.
  if (ownedPainter_->begin(&device)) {
    painter_ = ownedPainter_.get();
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
}

QtCanvas::~QtCanvas() { Finish(); }

std::unique_ptr<QtCanvas> QtCanvas::Measuring(QPaintDevice& device) {
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<QtCanvas>(new QtCanvas(device, MeasureOnly{}));
}

bool QtCanvas::IsActive() const { return painter_ != nullptr && painter_->isActive(); }

void QtCanvas::Finish() {
  if (ownedPainter_ && ownedPainter_->isActive()) ownedPainter_->end();
  // Repeating the call is harmless: the destructor calls Finish again after an explicit one and
  // finds the owned painter already ended.
  if (ownedPainter_) painter_ = nullptr;
}

void QtCanvas::UsePen() {
  const Pen& pen = GetPen();
  if (pen.style == PenStyle::Clear) {
    painter_->setPen(Qt::NoPen);
    return;
  }
  // Width 0 is a cosmetic pen in Qt, one pixel wide at any scale; raising it to 1 gives an
  // ordinary pen.
  QPen qpen(ToQColor(pen.colour), std::max(1, pen.width), ToQtPenStyle(pen.style), Qt::SquareCap, Qt::MiterJoin);
  painter_->setPen(qpen);
}

void QtCanvas::UseBrush() {
  const Brush& brush = GetBrush();
  if (brush.style == BrushStyle::Clear) {
    painter_->setBrush(Qt::NoBrush);
  } else {
    painter_->setBrush(ToQColor(brush.colour));
  }
}

// The fill comes first and the outline lies on its outermost pixels. For (0, 0, 10, 5) the fill
// covers x 0 to 9 and y 0 to 4; the outline is drawn as 9 by 4 and so ends on x 9 and y 4.
void QtCanvas::Rectangle(const Rect& rect) {
  if (!IsActive() || rect.Width() <= 0 || rect.Height() <= 0) return;
  if (GetBrush().style == BrushStyle::Solid) {
    painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(GetBrush().colour));
  }
  if (GetPen().style == PenStyle::Clear) return;
  UsePen();
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(OutlineRect(rect));
}

void QtCanvas::FillRect(const Rect& rect) {
  if (!IsActive() || rect.Width() <= 0 || rect.Height() <= 0) return;
  if (GetBrush().style == BrushStyle::Clear) return;
  painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(GetBrush().colour));
}

void QtCanvas::Polyline(const std::vector<Point>& points) {
  if (!IsActive() || points.size() < 2) return;
  UsePen();
  painter_->drawPolyline(ToQPolygon(points));
}

void QtCanvas::Polygon(const std::vector<Point>& points) {
  if (!IsActive() || points.size() < 2) return;
  UsePen();
  UseBrush();
  painter_->drawPolygon(ToQPolygon(points));
}

void QtCanvas::Ellipse(const Rect& bounds) {
  if (!IsActive() || bounds.Width() <= 0 || bounds.Height() <= 0) return;
  UsePen();
  UseBrush();
  // Shrunk by one pixel as in Rectangle, so that a one-pixel outline stays inside the bounds.
  painter_->drawEllipse(OutlineRect(bounds));
}

void QtCanvas::TextOut(Point at, std::string_view text) {
  if (!IsActive() || text.empty()) return;
  const QFont qfont = ToQFont(GetFont());
  const QFontMetrics metrics(qfont, device_);
  const QString qtext = ToQString(text);
  // The background is as wide as the text's advance and one font line high, and must be painted
  // before the letters.
  if (GetBrush().style == BrushStyle::Solid) {
    painter_->fillRect(QRect(at.x, at.y, metrics.horizontalAdvance(qtext), metrics.height()),
                       ToQColor(GetBrush().colour));
  }
  painter_->setFont(qfont);
  // Qt writes text in the pen colour. This replaces the pen set by UsePen, which is why the
  // outlined shapes call UsePen afresh.
  painter_->setPen(ToQColor(GetFont().colour));
  // drawText expects the baseline, while at is the top left corner: with top 20 and ascent 12 the
  // baseline is 32.
  painter_->drawText(QPoint(at.x, at.y + metrics.ascent()), qtext);
}

int QtCanvas::TextWidth(const Font& font, std::string_view text) const {
  return QFontMetrics(ToQFont(font), device_).horizontalAdvance(ToQString(text));
}

int QtCanvas::TextHeight(const Font& font, std::string_view) const {
  // The text is ignored: the height is that of one line of the font.
  return QFontMetrics(ToQFont(font), device_).height();
}

void QtCanvas::SetClip(const Rect& rect) {
  if (!IsActive()) return;
  // An inverted rectangle is taken as one of zero size.
  painter_->setClipRect(QRect(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height())));
}

void QtCanvas::ClearClip() {
  if (IsActive()) painter_->setClipping(false);
}

void QtCanvas::NewPage() {
  if (!IsActive()) return;
  // The cast gives null for an image or SVG, where the call does nothing. Painting begins on a
  // first page, so NewPage belongs between pages, not before the first.
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device_)) paged->newPage();
}

}  // namespace gfx
