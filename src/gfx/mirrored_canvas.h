#pragma once
#include "gfx/canvas.h"

namespace gfx {

// Draws on `target` mirrored left to right within `width` pixels, for a right-to-left
// layout: what was on the left lies on the right, while a text still reads as written,
// placed where its mirrored box lies.
class MirroredCanvas : public Canvas {
 public:
  MirroredCanvas(Canvas& target, int width) : target_(target), width_(width) {}

  void Rectangle(const Rect& rect) override;
  void FillRect(const Rect& rect) override;
  void Polyline(const std::vector<Point>& points) override;
  void Polygon(const std::vector<Point>& points) override;
  void Ellipse(const Rect& bounds) override;
  void TextOut(Point at, std::string_view text) override;
  int TextWidth(const Font& font, std::string_view text) const override { return target_.TextWidth(font, text); }
  int TextHeight(const Font& font, std::string_view text) const override { return target_.TextHeight(font, text); }
  using Canvas::TextHeight;
  using Canvas::TextWidth;
  void SetClip(const Rect& rect) override;
  void ClearClip() override { target_.ClearClip(); }
  void NewPage() override { target_.NewPage(); }

  // A pixel column and a span of columns (right edge exclusive) on the other side.
  int MirrorX(int x) const { return width_ - 1 - x; }
  Rect Mirror(const Rect& rect) const { return {width_ - rect.right, rect.top, width_ - rect.left, rect.bottom}; }

 private:
  // The pen, brush and font in force, handed on before each drawing.
  Canvas& Target();
  std::vector<Point> Mirror(const std::vector<Point>& points) const;

  Canvas& target_;
  int width_;
};

}  // namespace gfx
