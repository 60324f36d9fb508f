#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "dates/date_format.h"
#include "gfx/canvas.h"
#include "gfx/link_arrow.h"
#include "model/project_data.h"
#include "pert/box_positions.h"
#include "pert/box_texts.h"
#include "style/colour_items.h"

// The network as the window, the whole-diagram picture and the printed pages show it,
// laid out from the plan's placed boxes before anything is drawn.
namespace pert {

constexpr int DefaultScale = 8;
constexpr int PictureUnit = 13;

constexpr gfx::Colour SelectedFill = 0xFFFF00;  // cyan
constexpr gfx::Colour PickedUpGrey = 0x808080;
constexpr gfx::Colour SlotOutline = 0xC0C0C0;  // silver

// The window's check boxes, the task grid's current row and the box being moved.
struct NetworkOptions {
  bool showCritical = false;       // "Critical this colr"
  bool allLinks = true;            // "All Dependencies"
  bool criticalLinksOnly = false;  // "Critical Dependencies"
  bool selectedTaskLinks = false;  // "Selected task deps"
  bool showRowNumbers = false;     // "Row Numbers"
  bool calendarFloat = false;      // "Float is Calendar Days"
  int selectedRow = 0;             // 0 for none
  int pickedUp = 0;                // 0 for none
  // The legend's words as the window shows them, in its language; empty: as written.
  std::function<std::string(const char*)> legendText;
};

// Screen: the window with its slot grid and selection. Picture: the whole diagram for
// copying, without them. Paper: one printed page.
enum class Output { Screen, Picture, Paper };

// Sizes and places at box unit s: a box is 12 s wide and 5 s + 2 high; cell (r, c) has its
// box at (15 s c - 12 s, 6 s r - 4 s) from the origin.
class BoxGeometry {
 public:
  BoxGeometry(int unit, gfx::Point origin = {}) : unit_(unit), origin_(origin) {}
  int Unit() const { return unit_; }
  gfx::Point BoxAt(GridCell cell) const {
    return {origin_.x + 15 * unit_ * cell.column - 12 * unit_, origin_.y + 6 * unit_ * cell.row - 4 * unit_};
  }
  gfx::Rect BoxRect(GridCell cell) const {
    const gfx::Point at = BoxAt(cell);
    return {at.x, at.y, at.x + 12 * unit_, at.y + 5 * unit_ + 2};
  }
  // Arrows leave a box in the middle of its right edge and enter in the middle of its left.
  gfx::Point LinkIn(GridCell cell) const { return {BoxAt(cell).x, Middle(cell)}; }
  gfx::Point LinkOut(GridCell cell) const { return {origin_.x + 15 * unit_ * cell.column, Middle(cell)}; }

 private:
  int Middle(GridCell cell) const { return origin_.y + 6 * unit_ * cell.row - 3 * unit_ / 2; }
  int unit_;
  gfx::Point origin_;
};

// The drawing unit for a stored scale: at least 1, at most MaxUnit.
int UnitOfScale(int scale);

// What is laid out: the surface, the unit, the cell offset (a task at (row, column) sits
// in cell (row - rowOffset, column - columnOffset)) and, for a page, the cells it holds.
struct NetworkView {
  int width = 0;
  int height = 0;
  int unit = DefaultScale;
  int rowOffset = 0;
  int columnOffset = 0;
  gfx::Point origin;
  int textSize = 0;  // the box text's points; 0 for the largest whose texts fit the unit's fields
  Output output = Output::Screen;
  bool forCopy = false;  // Screen: the window's picture for the clipboard, without cell grid or selection
  int pageRows = 0;      // Paper: cells 1..pageRows down and 1..pageColumns across
  int pageColumns = 0;
  gfx::Point legendAt;  // where the legend box stands
  gfx::Rect arrowBand;  // Paper: arrows are drawn only where they cross it; empty for whole arrows
  // The cells by task row when they are not the plan's own pertPosition (a printout of
  // boxes placed for it alone); empty for the plan's.
  std::span<const int32_t> positions;
};

// The window's view: the scroll offsets in rows and columns, the legend on the last row
// that fits.
NetworkView ScreenView(int width, int height, int scale, int rowOffset, int columnOffset);
// The window's view with box text of `textSize` points (or the scale's own font when that
// is larger) and boxes grown from the scale's size until every field holds its text.
NetworkView ReadableScreenView(int width, int height, int scale, int textSize, int rowOffset, int columnOffset,
                               const dates::DateFormat& format, const gfx::Canvas& metrics,
                               const BoxTexts& legend = LegendTexts());
// Cells that fit the window across and down.
int VisibleColumns(int width, int unit);
int VisibleRows(int height, int unit);

struct NetworkBox {
  int task = 0;  // 0 for the legend
  gfx::Point at;
  BoxTexts texts;
  gfx::Pen pen;
  gfx::Colour textColour = gfx::Black;
  gfx::Colour fill = gfx::White;
};

// A link's arrow from the precedent's right edge to the dependent's left, through `bends`:
// out into the gap after the precedent's column, along the gap above the dependent's row
// and back in through the gap before its column, so it never crosses a box's date fields.
// The barbs point back along the last leg.
struct NetworkArrow {
  int link = 0;
  gfx::Arrow arrow;
  std::vector<gfx::Point> bends;
  gfx::Pen pen;
  // The shaft's corners from tail to tip.
  std::vector<gfx::Point> Shaft() const;
  // The 3-pixel circle round the tail, and whether it reaches into `area`.
  gfx::Rect TailCircle() const;
  bool CircleReaches(const gfx::Rect& area) const;
};

// The route of a link between two cells (see NetworkArrow).
NetworkArrow RouteBetween(const BoxGeometry& geometry, GridCell from, GridCell to);

// Whether any leg, barb or the tail's circle lies inside `area`.
bool ArrowCrosses(const NetworkArrow& arrow, const gfx::Rect& area);

struct NetworkLayout {
  int width = 0;
  int height = 0;
  int unit = DefaultScale;
  Output output = Output::Screen;
  gfx::Font font;
  std::vector<gfx::Rect> cellSlots;  // the screen's empty cells while a box is carried
  NetworkBox legend;
  std::vector<NetworkBox> boxes;
  std::vector<NetworkArrow> arrows;
  gfx::Rect arrowBand;  // empty for arrows drawn whole
};

// The boxes of the placed tasks (pertPosition as PlaceBoxes leaves it) and the arrows of
// the links shown, for the view; computed columns are taken as the last calculation left
// them. Boxes wholly outside the surface or the page's cells are left out.
NetworkLayout LayoutNetwork(const model::ProjectData& plan, const NetworkView& view, const NetworkOptions& options,
                            const style::ColourTable& colours, const dates::DateFormat& format,
                            const gfx::Canvas& metrics);

// How a link is drawn under the options: not at all, or with this pen.
struct LinkPen {
  bool shown = false;
  gfx::Pen pen;
};
LinkPen PenOfLink(const model::ProjectData& plan, int link, const NetworkOptions& options, Output output,
                  const style::ColourTable& colours);

}  // namespace pert
