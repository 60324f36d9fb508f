#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "style/colour_items.h"

namespace gfx {

using style::Colour;

constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// The right and bottom edges are exclusive: (0, 0, 2, 2) covers four pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
  Colour colour = Black;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  Colour colour = White;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const Brush&) const = default;
};

// Size in points, so that text keeps its size on paper.
struct Font {
  std::string name = "Arial";
  int size = 8;
  bool bold = false;
  bool italic = false;
  Colour colour = Black;
  bool operator==(const Font&) const = default;
};

// Where every chart and printout is drawn. Shapes are outlined with the pen and filled
// with the brush; text is written with its top left corner at the point given, on the
// brush colour while the brush is solid.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetPen(const Pen& pen) { pen_ = pen; }
  void SetPenColour(Colour colour) { pen_.colour = colour; }
  void SetPenWidth(int width) { pen_.width = width; }
  void SetPenStyle(PenStyle style) { pen_.style = style; }
  const Pen& GetPen() const { return pen_; }

  void SetBrush(const Brush& brush) { brush_ = brush; }
  void SetBrushColour(Colour colour) { brush_ = {colour, BrushStyle::Solid}; }
  void SetBrushStyle(BrushStyle style) { brush_.style = style; }
  const Brush& GetBrush() const { return brush_; }

  void SetFont(const Font& font) { font_ = font; }
  void SetFontColour(Colour colour) { font_.colour = colour; }
  void SetFontSize(int size) { font_.size = size; }
  void SetFontBold(bool bold) { font_.bold = bold; }
  void SetFontItalic(bool italic) { font_.italic = italic; }
  const Font& GetFont() const { return font_; }

  virtual void Rectangle(const Rect& rect) = 0;
  // The brush only, no outline.
  virtual void FillRect(const Rect& rect) = 0;
  virtual void Polyline(const std::vector<Point>& points) = 0;
  void Line(Point from, Point to) { Polyline({from, to}); }
  virtual void Polygon(const std::vector<Point>& points) = 0;
  // Inside the bounding rectangle.
  virtual void Ellipse(const Rect& bounds) = 0;
  virtual void TextOut(Point at, std::string_view text) = 0;

  virtual int TextWidth(const Font& font, std::string_view text) const = 0;
  virtual int TextHeight(const Font& font, std::string_view text) const = 0;
  int TextWidth(std::string_view text) const { return TextWidth(font_, text); }
  int TextHeight(std::string_view text) const { return TextHeight(font_, text); }

  // Drawing outside the rectangle is dropped until the clip is cleared.
  virtual void SetClip(const Rect& rect) = 0;
  virtual void ClearClip() = 0;

  // Ends the page and starts the next where the target has pages; elsewhere nothing.
  virtual void NewPage() {}

 private:
  Pen pen_;
  Brush brush_;
  Font font_;
};

}  // namespace gfx
