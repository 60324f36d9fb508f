/*
 * Works out which boxes and arrows a view shows, where they stand and in what colours, before
 * anything is drawn. Task positions, from the plan or from the view's own list, are shifted by the
 * scroll offsets into view cells, and one geometry turns cells into pixels. Boxes are filtered by
 * their cell, but links are routed between cells whether or not the boxes at their ends are in
 * view. The screen follows its own rules for colour and critical links; paper and picture share
 * another set.
 */
#include "pert/network_layout.h"

#include <algorithm>

#include "model/link_rules.h"
#include "model/task_flags.h"

namespace pert {

int UnitOfScale(int scale) { return std::clamp(scale, 1, MaxUnit); }

// A width of 1000 at unit 8 holds 1000 / 120 = 8 whole columns. The clamped unit keeps the divisor
// above zero, and a negative size counts as none.
int VisibleColumns(int width, int unit) { return std::max(0, width) / (15 * UnitOfScale(unit)); }
int VisibleRows(int height, int unit) { return std::max(0, height) / (6 * UnitOfScale(unit)); }

NetworkView ScreenView(int width, int height, int scale, int rowOffset, int columnOffset) {
  NetworkView view;
  view.width = std::max(0, width);
  view.height = std::max(0, height);
  view.unit = UnitOfScale(scale);
  view.rowOffset = std::max(0, rowOffset);
  view.columnOffset = std::max(0, columnOffset);
  view.output = Output::Screen;
  // The legend stands on the last row whose box fits whole above the window's bottom edge.
  const int legendRow = std::max(1, (view.height - view.unit - 2) / (6 * view.unit));
  // A box in row r ends at 6 s r + s + 2, which gives the division above: height 600 at unit 8
  // yields 590 / 48 = 12, and that box ends at 586. A window too low for one box still uses row 1.
  view.legendAt = BoxGeometry(view.unit).BoxAt({legendRow, 1});
  return view;
}

NetworkView ReadableScreenView(int width, int height, int scale, int textSize, int rowOffset, int columnOffset,
                               const dates::DateFormat& format, const gfx::Canvas& metrics, const BoxTexts& legend) {
  const int scaleUnit = UnitOfScale(scale);
  gfx::Font font = BoxFont(scaleUnit, metrics);
  // The requested size can only enlarge the scale's own font. The unit is then grown to suit, so
  // the view's unit may exceed the scale, and conversions between points and cells must use the
  // view's unit.
  font.size = std::max(font.size, textSize);
  NetworkView view =
      ScreenView(width, height, FittingUnit(scaleUnit, font, format, metrics, legend), rowOffset, columnOffset);
  // Storing the size makes LayoutNetwork take this font as it is instead of fitting one to the
  // unit again.
  view.textSize = font.size;
  return view;
}

std::vector<gfx::Point> NetworkArrow::Shaft() const {
  std::vector<gfx::Point> points{arrow.tail};
  points.insert(points.end(), bends.begin(), bends.end());
  points.push_back(arrow.tip);
  return points;
}

gfx::Rect NetworkArrow::TailCircle() const {
  return {arrow.tail.x - 3, arrow.tail.y - 3, arrow.tail.x + 3, arrow.tail.y + 3};
}

bool NetworkArrow::CircleReaches(const gfx::Rect& area) const {
  const gfx::Rect circle = TailCircle();
  return circle.left < area.right && area.left < circle.right && circle.top < area.bottom && area.top < circle.bottom;
}

NetworkArrow RouteBetween(const BoxGeometry& geometry, GridCell from, GridCell to) {
  const int s = geometry.Unit();
  const gfx::Point tail = geometry.LinkOut(from);
  const gfx::Point tip = geometry.LinkIn(to);
  NetworkArrow routed;
  // Columns leave a gap of 3 s between boxes, and both x values lie in the middle of one. At unit
  // 8 a box in column 1 ends at 120, the next starts at 144, and outGap is 132.
  const int outGap = tail.x + 3 * s / 2;
  const int inGap = tip.x - 3 * s / 2;
  if (to.column == from.column + 1) {
    // Neighbouring columns need at most one step in the gap between them; in the same row the
    // shaft is a single straight line.
    if (tail.y != tip.y) routed.bends = {{outGap, tail.y}, {outGap, tip.y}};
  } else {
    // Midway between the dependent's top and the bottom of the box above it.
    const int rowGap = geometry.BoxAt(to).y - (s - 2) / 2 - 1;
    // Used for links that skip columns, stay in one or run backwards. At unit 8 row 2 starts at 64
    // and the box above ends at 58, so the long leg runs at 64 - 3 - 1 = 60.
    routed.bends = {{outGap, tail.y}, {outGap, rowGap}, {inGap, rowGap}, {inGap, tip.y}};
  }
  // The arrow is first built from the last bend so that its barbs follow the last leg. Only then
  // is the true tail put back; the other way round the barbs would slant towards the precedent.
  routed.arrow = gfx::ArrowBetween(routed.bends.empty() ? tail : routed.bends.back(), tip);
  routed.arrow.tail = tail;
  return routed;
}

bool ArrowCrosses(const NetworkArrow& arrow, const gfx::Rect& area) {
  const std::vector<gfx::Point> shaft = arrow.Shaft();
  // These are the same cuts DrawRoutedArrow makes, so the two must stay in step for a kept arrow
  // to leave a mark.
  for (size_t k = 1; k < shaft.size(); ++k) {
    if (gfx::CutSegment(shaft[k - 1], shaft[k], area)) return true;
  }
  return gfx::CutSegment(arrow.arrow.tip, arrow.arrow.barbs[0], area) ||
         gfx::CutSegment(arrow.arrow.tip, arrow.arrow.barbs[1], area) || arrow.CircleReaches(area);
}

namespace {

// The comparisons are strict: rectangles that merely share an edge do not overlap.
bool Overlaps(const gfx::Rect& a, const gfx::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The cell of a task's box in the view, or none when it has no box there.
class ViewCells {
 public:
  // Keeps references to the plan and the view, so both must outlive this object.
  ViewCells(const model::ProjectData& plan, const NetworkView& view)
      : plan_(plan), view_(view), n_(ChartTaskCount(plan)), geometry_(view.unit, view.origin) {}

  // The range test comes first because the row indexes the task arrays. A true result means the
  // task is placed, not that its box is in view.
  bool HasBox(int task) const {
    if (task < 1 || task > n_ || model::IsHeader(plan_.tasks.flags[task])) return false;
    const GridCell cell = CellOfPosition(Position(task));
    return cell.row > 0 && cell.column > 0;
  }
  // Row 7 with a row offset of 5 becomes row 2; a box scrolled past gets a row or column of zero
  // or less.
  GridCell CellOf(int task) const {
    const GridCell placed = CellOfPosition(Position(task));
    return {placed.row - view_.rowOffset, placed.column - view_.columnOffset};
  }
  // Paper goes by whole cells, while screen and picture go by pixels and so keep boxes cut by an
  // edge.
  bool Shown(GridCell cell) const {
    if (view_.output == Output::Paper) {
      return cell.row >= 1 && cell.row <= view_.pageRows && cell.column >= 1 && cell.column <= view_.pageColumns;
    }
    return Overlaps(geometry_.BoxRect(cell), {0, 0, view_.width, view_.height});
  }
  const BoxGeometry& Geometry() const { return geometry_; }
  int TaskCount() const { return n_; }

 private:
  int32_t Position(int task) const {
    if (view_.positions.empty()) return plan_.tasks.pertPosition[task];
    // A row beyond the end of the view's list counts as unplaced; the plan's own position is not
    // used in its stead.
    return static_cast<size_t>(task) < view_.positions.size() ? view_.positions[static_cast<size_t>(task)] : 0;
  }
  const model::ProjectData& plan_;
  const NetworkView& view_;
  int n_;
  BoxGeometry geometry_;
};

NetworkBox BoxOfTask(const model::ProjectData& plan, int task, gfx::Point at, const NetworkView& view,
                     const NetworkOptions& options, const style::ColourTable& colours,
                     const dates::DateFormat& format) {
  const auto& t = plan.tasks;
  NetworkBox box;
  box.task = task;
  box.at = at;
  TextChoices choices;
  choices.showRowNumbers = options.showRowNumbers;
  choices.calendarFloat = options.calendarFloat;
  choices.blankAfterDuration = view.output != Output::Picture;
  box.texts = TextsOfTask(plan, task, choices, format);

  gfx::Colour floatColour = gfx::Black;
  if (options.showCritical) {
    // The second test overrides the first: with a threshold of 5, a float of 3 is marginal, 0 or
    // -2 critical, and 9 stays black.
    if (t.totalFloat[task] <= plan.criticalThreshold) floatColour = colours.Get(style::ColourMarginal);
    if (t.totalFloat[task] <= 0) floatColour = colours.Get(style::ColourCritical);
  }
  if (view.output == Output::Screen) {
    box.textColour = floatColour;
    if (task == options.selectedRow && !view.forCopy) box.fill = SelectedFill;
    // Comes after the float colour so that the grey of a carried box replaces it.
    if (task == options.pickedUp) box.pen.colour = box.textColour = PickedUpGrey;
    if ((t.flags[task] & model::FlagEmphasized) != 0) box.pen.width = 2;
  } else {
    // On paper and in the picture the outline carries the float colour, and a zero-duration task stands out.
    box.pen.colour = floatColour;
    if (t.duration[task] == 0) box.pen.width = 3;
  }
  return box;
}

gfx::Rect Bounds(const NetworkArrow& arrow) {
  gfx::Rect bounds{arrow.arrow.tail.x, arrow.arrow.tail.y, arrow.arrow.tail.x, arrow.arrow.tail.y};
  for (const gfx::Point corner : arrow.Shaft()) {
    bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y), std::max(bounds.right, corner.x),
              std::max(bounds.bottom, corner.y)};
  }
  // The margin allows for the tail's circle and the barbs, which reach beyond the shaft's corners.
  // The rectangle may touch the surface though no leg does, so it is only a coarse test.
  return {bounds.left - 12, bounds.top - 12, bounds.right + 12, bounds.bottom + 12};
}

}  // namespace

LinkPen PenOfLink(const model::ProjectData& plan, int n, const NetworkOptions& options, Output output,
                  const style::ColourTable& colours) {
  const auto& t = plan.tasks;
  const auto& l = plan.links;
  const int taskCount = std::clamp(plan.taskCount, 0, model::MaxTasks);
  LinkPen look;
  const int a = l.dependent[n];
  const int b = l.precedent[n];
  // Both ends are checked before they index the task columns; a link that fails is simply not
  // shown.
  if (b < 1 || a < 1 || a > taskCount || b > taskCount) return look;
  const uint32_t linkClass = l.linkClass[n];
  if (!model::LinkIsActive(linkClass, plan.linkSelectMask)) return look;
  const bool bothCritical = t.critical[a] != 0 && t.critical[b] != 0;

  bool zeroFloat = false;
  bool critical = false;
  if (output == Output::Screen) {
    // On screen a link between critical tasks is coloured only if it is the dependent's governing
    // link, if none is recorded, or if its lagFF is in use.
    const bool governs = t.governingLink[a] == n || t.governingLink[a] == 0 || model::LagInUse(l.lagFF[n]);
    zeroFloat = t.totalFloat[a] <= 0 && t.totalFloat[b] <= 0 && governs;
    critical = bothCritical && governs;
    // Class 4 under a show mask of 3 shares no bit and is hidden, unless the link is critical or
    // joins tasks without float. Class 0 is never hidden this way.
    const bool classHidden = linkClass != 0 && (linkClass & plan.linkShowMask) == 0;
    if (classHidden && !zeroFloat && !critical) return look;
  } else {
    // Negative float is as critical as none: paper and picture colour it as the boxes do.
    zeroFloat = t.totalFloat[a] <= 0 && t.totalFloat[b] <= 0;
    critical = bothCritical;
  }

  // The options are tried in this order, so allLinks outweighs the other two. With none set, the
  // link stays hidden.
  if (options.allLinks) {
    look.shown = true;
  } else if (options.criticalLinksOnly) {
    look.shown = bothCritical;
  } else if (options.selectedTaskLinks) {
    look.shown = a == options.selectedRow || b == options.selectedRow;
  }
  if (!look.shown) return look;

  look.pen = {
      output == Output::Screen ? colours.Get(style::ColourRegularLinks + model::LinkClassIndex(linkClass)) : gfx::Black,
      1, gfx::PenStyle::Solid};
  if (options.showCritical) {
    // Both conditions can hold at once; zero float is applied last and wins.
    if (critical) look.pen.colour = colours.Get(style::ColourMarginal);
    if (zeroFloat) {
      look.pen.colour = colours.Get(style::ColourCritical);
      if (output == Output::Screen) look.pen.width = 2;
    }
  }
  return look;
}

NetworkLayout LayoutNetwork(const model::ProjectData& plan, const NetworkView& view, const NetworkOptions& options,
                            const style::ColourTable& colours, const dates::DateFormat& format,
                            const gfx::Canvas& metrics) {
  NetworkLayout layout;
  layout.width = std::max(0, view.width);
  layout.height = std::max(0, view.height);
  layout.unit = UnitOfScale(view.unit);
  layout.output = view.output;
  // A page keeps its arrows to its band, the whole picture to its surface.
  if (view.output == Output::Paper) layout.arrowBand = view.arrowBand;
  if (view.output == Output::Picture) layout.arrowBand = {0, 0, layout.width, layout.height};
  if (view.textSize > 0) {
    layout.font.size = view.textSize;
  } else {
    layout.font = FittedBoxFont(layout.unit, format, metrics);
  }
  const int s = layout.unit;
  layout.legend.at = view.legendAt;
  layout.legend.texts = LegendTexts(options.legendText);

  // The copy carries the clamped unit, so boxes, slots and arrows share the unit stored in the
  // layout. ViewCells refers to it until the end of the function.
  NetworkView unitView = view;
  unitView.unit = s;
  const ViewCells cells(plan, unitView);
  for (int task = 1; task <= cells.TaskCount(); ++task) {
    if (!cells.HasBox(task)) continue;
    const GridCell cell = cells.CellOf(task);
    if (!cells.Shown(cell)) continue;
    layout.boxes.push_back(BoxOfTask(plan, task, cells.Geometry().BoxAt(cell), unitView, options, colours, format));
  }

  // A carried box is put down in an empty cell: those are marked then, and only then.
  if (view.output == Output::Screen && !view.forCopy && options.pickedUp != 0) {
    const int rows = VisibleRows(layout.height, s);
    const int columns = VisibleColumns(layout.width, s);
    std::vector<gfx::Point> taken;
    // Occupied cells are recognised by the exact corner of their box, so slots and boxes must be
    // placed with the same unit and origin.
    for (const NetworkBox& box : layout.boxes) taken.push_back(box.at);
    const BoxGeometry slots(s);
    // Runs one cell past what fits on each side to reach cells cut by the edges: where 12 rows
    // fit, it covers rows 0 to 13.
    for (int i = 0; i <= rows + 1; ++i) {
      for (int j = 0; j <= columns + 1; ++j) {
        if (std::find(taken.begin(), taken.end(), slots.BoxAt({i, j})) != taken.end()) continue;
        layout.cellSlots.push_back({15 * s * j - 12 * s, 6 * s * i - 3 * s, 15 * s * j, 6 * s * i});
      }
    }
  }

  if (options.allLinks || options.criticalLinksOnly || options.selectedTaskLinks) {
    const gfx::Rect surface{0, 0, layout.width, layout.height};
    const int linkCount = std::clamp(plan.linkCount, 0, model::MaxLinks);
    for (int n = 1; n <= linkCount; ++n) {
      const int a = plan.links.dependent[n];
      const int b = plan.links.precedent[n];
      // A link to a header row or to a task left out has no box to point at.
      if (!cells.HasBox(a) || !cells.HasBox(b)) continue;
      const LinkPen look = PenOfLink(plan, n, options, view.output, colours);
      if (!look.shown) continue;
      // The precedent's cell comes first, as the arrow starts there. Either cell may lie outside
      // the view, which lets an arrow run off the edge towards a box not shown.
      NetworkArrow arrow = RouteBetween(cells.Geometry(), cells.CellOf(b), cells.CellOf(a));
      if (view.output == Output::Screen && !Overlaps(Bounds(arrow), surface)) continue;
      // A page or picture draws only the arrows that cross it, however large the network around it.
      if (layout.arrowBand.Width() > 0 && !ArrowCrosses(arrow, layout.arrowBand)) continue;
      arrow.link = n;
      arrow.pen = look.pen;
      layout.arrows.push_back(std::move(arrow));
    }
  }
  return layout;
}

}  // namespace pert
