/*
 * Works out where the parts of the chart go, without drawing: the canvas passed in serves to
 * measure text. LayoutGantt first brings the plan's and view's numbers into range, then lays out
 * axis, rows, links, reporting date and legend into one Layout. A single DayColumns turns days
 * into columns for rows, links and the reporting date, which keeps them aligned. ColumnOfDay and
 * DayNearColumn start from the same first day and scale, so callers can go between days and
 * columns in step with the picture.
 */
#include "gantt/chart_layout.h"

#include <algorithm>
#include <cstdint>

#include "gfx/link_arrow.h"
#include "model/link_rules.h"
#include "model/shown_text.h"
#include "model/task_flags.h"
#include "model/value_limits.h"

namespace gantt {

using dates::DayNumber;
using gfx::Point;

// The drawing code takes its fonts from these two functions as well, so the widths measured here
// hold for the text drawn.
gfx::Font AxisFont() { return {"Arial", 7, false, false, gfx::Black}; }
gfx::Font LabelFont() { return {"Arial", 8, false, false, gfx::Black}; }

namespace {

// Columns are kept within reach of the image, so that an open or missing date cannot
// overflow the arithmetic of the shapes built on them.
constexpr int64_t Reach = 100000;

// Maps a day to a column a third of the way into that day's cell. At scale 12 with first day 1000,
// day 1000 gives 12 / 3 = 4 and day 1003 gives 4 + 3 * 12 = 40.
class DayColumns {
 public:
  DayColumns(DayNumber firstDay, int scale, int width) : firstDay_(firstDay), scale_(scale), width_(width) {}
  int X(DayNumber d) const {
    const int64_t x = scale_ / 3 + (static_cast<int64_t>(d) - firstDay_) * scale_;
    return static_cast<int>(std::clamp<int64_t>(x, -Reach, width_ + Reach));
  }

 private:
  // Held in 64 bits so that neither the subtraction nor the product in X is done in int before the
  // result is clamped.
  int64_t firstDay_;
  int64_t scale_;
  int64_t width_;
};

std::string RowLabel(const model::ProjectData& plan, int row, bool showRowNumbers) {
  const std::string& name = plan.tasks.name[row];
  // Row 7 named "Dig" becomes "[7] Dig " with numbers shown and "Dig " without.
  return showRowNumbers ? "[" + std::to_string(row) + "] " + name + " " : name + " ";
}

void LayOutAxis(Layout& layout, const model::ProjectData& plan, DayNumber firstDay, const dates::DateFormat& format,
                const gfx::Canvas& metrics) {
  const int ppd = layout.scale;
  const int interval = DayLabelInterval(ppd);
  // One more than the whole days that fit, to cover a day cut off at the right edge: width 100 at
  // scale 12 gives 8 + 1 = 9. The scale has been clamped to at least 1, so the division is sound.
  const int days = layout.width / ppd + 1;
  // The month in progress at the left edge gets a caption only if a sample text fits before the
  // next month. Starting on the 20th at 8 pixels a day leaves (31 - 20) * 8 = 88 pixels; a month
  // is taken as 31 days whatever its length.
  if (metrics.TextWidth(AxisFont(), "MMM 9999 AAA") < (31 - dates::DayOfMonth(firstDay)) * ppd) {
    const dates::CivilDate c = dates::CivilFromDayNumber(firstDay);
    layout.monthLabels.push_back({{1, 1}, dates::MonthYearCaption(c.month, c.year, format.names)});
  }
  for (int i = 1; i <= days; ++i) {
    const DayNumber d = firstDay + i - 1;
    const int left = (i - 1) * ppd;
    const dates::CivilDate c = dates::CivilFromDayNumber(d);
    if ((i - 1) % interval == 0) layout.dayLabels.push_back({{left + 1, 11}, std::to_string(c.day)});
    // A caption starting within about 26 pixels of the right edge is left out. At one pixel a day
    // months are too narrow for a caption each, so just the odd ones get theirs.
    if (c.day == 1 && i < days - 26 / ppd && (ppd > 1 || c.month % 2 == 1)) {
      layout.monthLabels.push_back({{left + 1, 1}, dates::MonthYearCaption(c.month, c.year, format.names)});
    }
    layout.strip.push_back({{left, HeaderHeight, i * ppd, HeaderHeight + 4}, plan.workingDays.IsWorkingDay(d)});
  }
}

// Fills one row's bar from the plan's dates. A header returns early, so the fields set after that
// point keep their defaults and must not be relied on for groups.
TaskBar LayOutRow(const model::ProjectData& plan, int row, int baseLine, const ChartOptions& options,
                  const DayColumns& columns, int ppd) {
  const auto& t = plan.tasks;
  TaskBar bar;
  bar.row = row;
  bar.baseLine = baseLine;
  bar.label = RowLabel(plan, row, options.showRowNumbers);
  bar.header = model::IsHeader(t.flags[row]);
  bar.xEarlyStart = columns.X(t.earlyStart[row]);
  bar.labelAt = {bar.xEarlyStart + 4, baseLine - 10};
  if (options.baseline && t.HasBaseline(row)) {
    bar.baseline = true;
    bar.xBaselineStart = columns.X(t.baselineStart[row]);
    bar.xBaselineFinish = columns.X(t.baselineFinish[row]);
  }
  // The binary search needs chainRows in ascending order.
  bar.onChain = std::binary_search(options.chainRows.begin(), options.chainRows.end(), row);
  if (bar.header) {
    // A group's summary dates span its tasks; a group with none yet keeps its label alone.
    bar.summary = t.earlyStart[row] > 0 && t.earlyFinish[row] > t.earlyStart[row];
    bar.xEarlyFinish = columns.X(t.earlyFinish[row]);
    return bar;
  }

  bar.selected = row == options.selectedRow;
  bar.emphasized = (t.flags[row] & model::FlagEmphasized) != 0;
  bar.fixedDate = (t.flags[row] & model::FlagConstraintMask) != 0;
  bar.zeroDuration = t.duration[row] == 0;
  bar.xStartFromFinish = columns.X(t.startFromFinish[row]);
  bar.xEarlyFinish = columns.X(t.earlyFinish[row]);
  bar.xLateStart = columns.X(t.lateStart[row]);
  bar.xLateFinish = columns.X(t.lateFinish[row]);
  bar.lateStartBeforeWork = t.lateStart[row] < t.startFromFinish[row];
  bar.negativeFloat = t.lateFinish[row] < t.earlyFinish[row];
  // The free finish is held at or after the early finish. With an early finish of 50, a limit of
  // 47 and a late finish of 58 it becomes 50, and the interfering part runs from 50 to 58.
  const DayNumber freeFinish = std::max(t.freeFinishLimit[row], t.earlyFinish[row]);
  bar.xFreeFinish = columns.X(freeFinish);
  bar.interferingFloat = options.showFloat && !bar.negativeFloat && freeFinish < t.lateFinish[row];
  if (t.percentComplete[row] > 0) {
    bar.completion = true;
    const int64_t work = static_cast<int64_t>(t.earlyFinish[row]) - t.startFromFinish[row];
    // Multiplied out before dividing, so that part days are not lost: 10 days of work at 40
    // percent and 12 pixels a day give 10 * 40 * 12 / 100 = 48 pixels from the work's start.
    bar.completionWidth =
        static_cast<int>(std::clamp<int64_t>(work * t.percentComplete[row] * ppd / 100, -Reach, Reach));
  }
  return bar;
}

}  // namespace

// Gives the geometry alone; link number, colour and width are left to the caller, as LayOutLinks
// fills them in.
LinkArrow ArrowBetween(Point tail, Point tip) {
  const gfx::Arrow shape = gfx::ArrowBetween(tail, tip);
  LinkArrow arrow;
  arrow.tail = shape.tail;
  arrow.tip = shape.tip;
  arrow.barbs[0] = shape.barbs[0];
  arrow.barbs[1] = shape.barbs[1];
  return arrow;
}

// Decides whether and how a link is drawn, narrowing step by step and returning early when a test
// rules it out. `shown` is set last, while zeroFloat and critical may already be set on a look
// that is not shown.
LinkLook LookOfLink(const model::ProjectData& plan, int n, const ChartOptions& options,
                    const style::ColourTable& colours) {
  const auto& t = plan.tasks;
  const auto& l = plan.links;
  // Clamped so that a damaged count cannot let a row number past the end of the task columns.
  const int taskCount = std::clamp(plan.taskCount, 0, model::MaxTasks);
  LinkLook look;
  const int a = l.dependent[n];
  const int b = l.precedent[n];
  // Empty slots, and damaged rows that name no task.
  if (b < 1 || a < 1 || a > taskCount || b > taskCount) return look;
  const uint32_t linkClass = l.linkClass[n];
  if (!model::LinkIsActive(linkClass, plan.linkSelectMask)) return look;

  // A link counts as critical only if it can drive its successor: it is the governing one, no
  // governing link is recorded, or it has a finish-to-finish lag.
  const bool governs = t.governingLink[a] == n || t.governingLink[a] == 0 || model::LagInUse(l.lagFF[n]);
  look.zeroFloat = t.totalFloat[a] <= 0 && t.totalFloat[b] <= 0 && governs;
  look.critical = t.critical[a] != 0 && t.critical[b] != 0 && governs;
  // Class 0 is not subject to the mask. A link of class 4 under a show mask of 3 is hidden, since
  // 4 & 3 is 0.
  const bool classHidden = linkClass != 0 && (linkClass & plan.linkShowMask) == 0;
  // A hidden class may still go on to the filters below, either as a critical link when those are
  // asked for or whenever the selected task's links are.
  if (classHidden && !((look.critical && options.criticalLinksOnly) || options.selectedTaskLinks)) return look;
  if (options.criticalLinksOnly || options.selectedTaskLinks) {
    const bool onCriticalPath = options.criticalLinksOnly && (look.zeroFloat || look.critical);
    const bool onSelected = options.selectedTaskLinks && (a == options.selectedRow || b == options.selectedRow);
    // With both options on, passing either test is enough.
    if (!onCriticalPath && !onSelected) return look;
  }
  look.shown = true;
  // The colour items of the link classes must follow ColourRegularLinks in the order of
  // LinkClassIndex.
  look.classColour = colours.Get(style::ColourRegularLinks + model::LinkClassIndex(linkClass));
  return look;
}

// Gives the pairs of days an arrow joins, predecessor first. FS in use yields one pair and ends
// the matter; otherwise FF and SS can yield one each, so a link may have two arrows, or none. The
// link's rows are used as they stand, so they must name real tasks.
std::vector<LinkEnds> EndsOfLink(const model::ProjectData& plan, int n) {
  const auto& t = plan.tasks;
  const auto& l = plan.links;
  const int a = l.dependent[n];
  const int b = l.precedent[n];
  // A link with both FS and SS relations is drawn once, as FS.
  if (model::LagInUse(l.lagFS[n])) return {{t.earlyFinish[b], t.earlyStart[a]}};
  std::vector<LinkEnds> ends;
  if (model::LagInUse(l.lagFF[n])) ends.push_back({t.earlyFinish[b], t.earlyFinish[a]});
  if (model::LagInUse(l.lagSS[n])) ends.push_back({t.earlyStart[b], t.earlyStart[a]});
  return ends;
}

namespace {

void LayOutLinks(Layout& layout, const model::ProjectData& plan, const ChartOptions& options, const DayColumns& columns,
                 int firstRow, int rows, const ChartView& view, const style::ColourTable& colours) {
  const int rowHeight = view.rowHeight;
  const auto& l = plan.links;
  const int linkCount = std::clamp(plan.linkCount, 0, model::MaxLinks);
  for (int n = 1; n <= linkCount; ++n) {
    const int a = l.dependent[n];
    const int b = l.precedent[n];
    // Skips a link only when both ends lie above the visible rows or both below. With firstRow 10
    // and 20 rows, 11 to 30 are visible: a link between 5 and 40 is kept because it crosses them,
    // one between 31 and 35 is not.
    if (!(a > firstRow || b > firstRow) || !(a <= firstRow + rows || b <= firstRow + rows)) continue;
    const LinkLook look = LookOfLink(plan, n, options, colours);
    const bool onChain = std::binary_search(options.chainLinks.begin(), options.chainLinks.end(), n);
    // Links on the chain are drawn even when links are hidden or the filters turn them down. The
    // search above needs chainLinks in ascending order.
    if (!onChain && (options.hideLinks || !look.shown)) continue;

    gfx::Colour colour = onChain ? ChainOutline : look.classColour;
    int width = onChain ? 3 : 1;
    if (options.showCritical && !onChain) {
      if (look.critical) colour = colours.Get(style::ColourMarginal);
      // Tested after `critical`, so a link that is both ends up in the zero float colour and
      // width.
      if (look.zeroFloat) {
        width = 2;
        colour = colours.Get(style::ColourCritical);
      }
    }
    const int yA = BaseLine(a - firstRow, rowHeight, view.rowsTop);
    const int yB = BaseLine(b - firstRow, rowHeight, view.rowsTop);
    // From the predecessor's bar toward the successor's, leaving and entering on the facing sides.
    const int tailY = b < a ? yB + 4 : yB - 10;
    // The offsets are the bar's own top (-10) and bottom (+4). With the predecessor at 40 above a
    // successor at 80 the arrow goes from 44 to 70; the other way round it goes from 70 up to 44.
    const int tipY = b < a ? yA - 10 : yA + 4;
    for (const LinkEnds& ends : EndsOfLink(plan, n)) {
      // The added 2 is the same shift the bars are drawn with, so arrows meet the bar edges.
      LinkArrow arrow = ArrowBetween({columns.X(ends.from) + 2, tailY}, {columns.X(ends.to) + 2, tipY});
      arrow.link = n;
      arrow.colour = colour;
      arrow.width = width;
      layout.arrows.push_back(arrow);
    }
  }
}

// The right edge of everything the row draws, so a name written after it covers no bar.
int RightOfBar(const TaskBar& bar, bool showFloat) {
  // The offsets repeat those of the drawing code and have to change with them. An early finish at
  // 190 gives 193; with float shown and a late finish at 220 it becomes 222.
  int right = std::max(bar.xEarlyStart, bar.xEarlyFinish) + 3;
  if (bar.header) return right + 3;  // the summary bar's end mark
  if (showFloat) right = std::max(right, std::max(bar.xLateFinish, bar.xEarlyFinish) + 2);
  if (bar.zeroDuration) right = std::max(right, bar.xEarlyFinish + 2 + DiamondSize / 2);
  return right;
}

// Each box as wide as its own text, so no text runs past its colour.
void LayOutLegend(Layout& layout, const gfx::Canvas& metrics, const ChartOptions& options) {
  // Without a legendText function the built-in text is used as it is.
  const auto shown = [&](const char* text) { return options.legendText ? options.legendText(text) : text; };
  struct Item {
    int colour;
    const char* text;
  };
  const Item items[] = {{style::ColourCompletionBar, QUORVEL_SHOWN_TEXT("gantt::Legend", "% Done")},
                        {style::ColourRemainingBar, QUORVEL_SHOWN_TEXT("gantt::Legend", "Remaining Duration")},
                        {style::ColourFloatBar, QUORVEL_SHOWN_TEXT("gantt::Legend", "Float")},
                        {style::ColourNegativeFloatBar, QUORVEL_SHOWN_TEXT("gantt::Legend", "Negative Float")}};
  // Takes the first entries of `items`, so the two float entries must stay at the end of the list.
  const int count = layout.showFloat ? 4 : 2;
  int left = 0;
  for (int k = 0; k < count; ++k) {
    const std::string text = shown(items[k].text);
    // The text is drawn 4 pixels into its box, so 8 more than its width leaves the same margin on
    // both sides: a 40 pixel text gets a 48 pixel box.
    const int width = metrics.TextWidth(LabelFont(), text) + 8;
    layout.legend.push_back({items[k].colour, {left, layout.legendTop, left + width, layout.legendTop + 16}, text});
    left += width;
  }
  layout.legendDiamondX = left + 12;
  layout.zeroDurationText = shown(QUORVEL_SHOWN_TEXT("gantt::Legend", "Zero duration event"));
}

}  // namespace

namespace {

// The first day shown. A negative scroll counts as none, and the sum is made in 64 bits and capped
// before it is narrowed to a day number.
DayNumber FirstDayOf(const model::ProjectData& plan, const ChartView& view) {
  return static_cast<DayNumber>(
      std::min<int64_t>(int64_t{plan.projectStart} + std::max(0, view.scrollDays), model::LastReachableDay));
}

// At least 1, because the scale is a divisor in LayOutAxis and DayNearColumn.
int ScaleOf(const model::ProjectData& plan) { return std::clamp(plan.ganttScale, 1, model::MaxGanttScale); }

}  // namespace

// The column before the 2 pixel shift that bars and the reporting date line add.
int ColumnOfDay(const model::ProjectData& plan, const ChartView& view, DayNumber day) {
  return DayColumns(FirstDayOf(plan, view), ScaleOf(plan), view.width).X(day);
}

DayNumber DayNearColumn(const model::ProjectData& plan, const ChartView& view, int x) {
  const int scale = ScaleOf(plan);
  const int64_t offset = static_cast<int64_t>(x) - scale / 3;
  // Rounds to the nearest day; half a cell is subtracted on the negative side because integer
  // division cuts toward zero. At scale 12 and first day 1000, column 45 gives (41 + 6) / 12 = 3,
  // day 1003, and column -9 gives (-13 - 6) / 12 = -1, day 999.
  const int64_t days = (offset >= 0 ? offset + scale / 2 : offset - scale / 2) / scale;
  return static_cast<DayNumber>(std::clamp<int64_t>(FirstDayOf(plan, view) + days, 1, model::LastReachableDay));
}

// Lays out a legend in a scratch Layout, so the width follows the same rules as the real one. The
// 8 is the gap DrawLegend leaves between the diamond's centre and its text.
int LegendWidth(const gfx::Canvas& metrics, const ChartOptions& options) {
  Layout layout;
  layout.showFloat = options.showFloat;
  LayOutLegend(layout, metrics, options);
  return layout.legendDiamondX + 8 + metrics.TextWidth(LabelFont(), layout.zeroDurationText);
}

Layout LayoutGantt(const model::ProjectData& plan, const ChartView& view, const ChartOptions& options,
                   const style::ColourTable& colours, const dates::DateFormat& format, const gfx::Canvas& metrics) {
  Layout layout;
  layout.width = std::max(0, view.width);
  layout.height = std::max(0, view.height);
  // A scale past the largest a plan holds would overflow the columns of a wide image.
  layout.scale = ScaleOf(plan);
  layout.colours = colours;
  layout.showFloat = options.showFloat;
  // The boxes are 16 high, so they end 2 pixels above the bottom, where the painted background
  // ends too.
  layout.legendTop = layout.height - 18;

  const int taskCount = std::clamp(plan.taskCount, 0, model::MaxTasks);
  const int rowHeight = std::clamp(view.rowHeight, RowHeight, 4 * RowHeight);
  // Rows shared with the task grid may start further down than a full window allows.
  const int firstRow = std::clamp(view.firstRow, 0, std::max(0, taskCount - 1));
  // Links must use the same clamped row height as the bars, or their arrows would drift away from
  // the rows. The clamped firstRow is passed on separately.
  ChartView rowsView = view;
  rowsView.rowHeight = rowHeight;
  const int rows = VisibleRowCount(layout.height, taskCount - firstRow, rowHeight, view.rowsTop);
  const DayNumber firstDay = FirstDayOf(plan, view);
  const DayColumns columns(firstDay, layout.scale, layout.width);

  LayOutAxis(layout, plan, firstDay, format, metrics);
  const bool linksDrawn = !options.hideLinks;
  // Looks at the mask alone, not at whether a link of a switched-off class exists.
  layout.someLinksHidden = linksDrawn && (plan.linkShowMask & model::LinkClassAll) != model::LinkClassAll;
  const bool chainDrawn = !options.chainLinks.empty();

  for (int i = 1; i <= rows; ++i) {
    TaskBar bar = LayOutRow(plan, firstRow + i, BaseLine(i, rowHeight, view.rowsTop), options, columns, layout.scale);
    // Summary rows have their label moved past the band in any case; other headers keep it at the
    // early start.
    if (bar.summary || (options.namesBesideBars && !bar.header)) bar.labelAt.x = RightOfBar(bar, options.showFloat) + 4;
    if (!bar.header && options.showCritical) {
      const int32_t totalFloat = plan.tasks.totalFloat[bar.row];
      if (totalFloat <= plan.criticalThreshold) bar.labelColour = colours.Get(style::ColourMarginal);
      // Comes second so that it wins over the marginal colour: with a threshold of 5, a float of 3
      // is marginal and one of 0 critical.
      if (totalFloat <= 0) bar.labelColour = colours.Get(style::ColourCritical);
    }
    layout.bars.push_back(std::move(bar));
  }
  if (linksDrawn || chainDrawn) LayOutLinks(layout, plan, options, columns, firstRow, rows, rowsView, colours);
  // A reporting date of 0 or less means no line, and one outside the image's width is worked out
  // but not shown.
  if (plan.today > 0) {
    layout.xToday = columns.X(plan.today) + 2;
    layout.todayShown = layout.xToday >= 0 && layout.xToday < layout.width;
  }
  LayOutLegend(layout, metrics, options);
  return layout;
}

}  // namespace gantt
