#pragma once
#include <string>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

enum class CallKind { Rectangle, FillRect, Polyline, Polygon, Ellipse, Text, Clip, ClearClip, NewPage };

// One call on a RecordingCanvas with the pen, brush and font in force when it was made.
struct Call {
  CallKind kind = CallKind::Rectangle;
  Rect rect;                  // Rectangle, FillRect, Ellipse, Clip
  std::vector<Point> points;  // Polyline, Polygon; Text: the one point
  std::string text;
  Pen pen;
  Brush brush;
  Font font;
};

const char* CallKindName(CallKind kind);

// Keeps every call instead of drawing, with fixed font metrics: at size 8 each
// character is 6 pixels wide and a line 13 pixels high, scaling with the size.
class RecordingCanvas : public Canvas {
 public:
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

  const std::vector<Call>& Calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<Call> CallsOf(CallKind kind) const;
  // Text calls whose text equals `text`.
  std::vector<Call> TextsEqualTo(std::string_view text) const;
  void Clear() { calls_.clear(); }

 private:
  Call Record(CallKind kind);
  std::vector<Call> calls_;
};

}  // namespace gfx
