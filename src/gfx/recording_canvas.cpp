/*
 * Stores canvas calls in order as data that can be searched afterwards. The recording methods take
 * a Call from Record, which copies the current pen, brush and font, then add their own geometry
 * and append it; later style changes therefore leave stored calls alone. Text sizes are integer
 * arithmetic on the font size, so they do not depend on installed fonts.
 */
#include "gfx/recording_canvas.h"

namespace gfx {

const char* CallKindName(CallKind kind) {
  switch (kind) {
    case CallKind::Rectangle: return "Rectangle";
    case CallKind::FillRect: return "FillRect";
    case CallKind::Polyline: return "Polyline";
    case CallKind::Polygon: return "Polygon";
    case CallKind::Ellipse: return "Ellipse";
    case CallKind::Text: return "Text";
    case CallKind::Clip: return "Clip";
    case CallKind::ClearClip: return "ClearClip";
    case CallKind::NewPage: return "NewPage";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

namespace {

// Characters, not bytes: a UTF-8 continuation byte adds no width.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (unsigned char c : text) {
    // Continuation bytes have the form 10xxxxxx. An é is the two bytes C3 A9, of which only the
    // first is counted.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

// Only prepares the call: the caller must append it to calls_.
Call RecordingCanvas::Record(CallKind kind) {
  Call call;
  call.kind = kind;
  call.pen = GetPen();
  call.brush = GetBrush();
  call.font = GetFont();
  return call;
}

void RecordingCanvas::Rectangle(const Rect& rect) {
  Call call = Record(CallKind::Rectangle);
  // Kept as given, even when empty or inverted, whereas QtCanvas skips such a rectangle.
  call.rect = rect;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::FillRect(const Rect& rect) {
  Call call = Record(CallKind::FillRect);
  call.rect = rect;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::Polyline(const std::vector<Point>& points) {
  Call call = Record(CallKind::Polyline);
  call.points = points;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::Polygon(const std::vector<Point>& points) {
  Call call = Record(CallKind::Polygon);
  call.points = points;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::Ellipse(const Rect& bounds) {
  Call call = Record(CallKind::Ellipse);
  call.rect = bounds;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::TextOut(Point at, std::string_view text) {
  Call call = Record(CallKind::Text);
  call.points = {at};
  call.text = std::string(text);
  // The box comes from the current font: "abc" at (10, 20) in size 8 gives (10, 20, 28, 33).
  call.rect = {at.x, at.y, at.x + TextWidth(text), at.y + TextHeight(text)};
  calls_.push_back(std::move(call));
}

int RecordingCanvas::TextWidth(const Font& font, std::string_view text) const {
  // Multiplying before dividing keeps the fraction until the end: three characters at size 9 give
  // 162 / 8 = 20, not three times 6.
  return CharacterCount(text) * 6 * font.size / 8;
}

int RecordingCanvas::TextHeight(const Font& font, std::string_view) const { return 13 * font.size / 8; }

void RecordingCanvas::SetClip(const Rect& rect) {
  Call call = Record(CallKind::Clip);
  call.rect = rect;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::ClearClip() { calls_.push_back(Record(CallKind::ClearClip)); }

void RecordingCanvas::NewPage() { calls_.push_back(Record(CallKind::NewPage)); }

// Returns copies, so the result stays valid after Clear or further drawing.
std::vector<Call> RecordingCanvas::CallsOf(CallKind kind) const {
  std::vector<Call> found;
  for (const Call& call : calls_) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}

std::vector<Call> RecordingCanvas::TextsEqualTo(std::string_view text) const {
  std::vector<Call> found;
  for (const Call& call : calls_) {
    // The whole text must match, including case and spaces.
    if (call.kind == CallKind::Text && call.text == text) found.push_back(call);
  }
  return found;
}

}  // namespace gfx
