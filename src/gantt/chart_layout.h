#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dates/date_format.h"
#include "gantt/chart_window.h"
#include "gfx/canvas.h"
#include "model/project_data.h"
#include "style/colour_items.h"

// What the Gantt window draws, laid out from the plan before anything is drawn.
namespace gantt {

// The window's check boxes and the task grid's current row.
struct ChartOptions {
  bool hideLinks = true;           // "Hide all dependency links"
  bool criticalLinksOnly = false;  // "Crit and Marg deps"
  bool selectedTaskLinks = false;  // "Selected Task deps"
  bool showFloat = true;
  bool showCritical = false;  // "Critical this colr"
  bool showRowNumbers = false;
  // Names written after the end of their bars, clear of every bar, rather than on them.
  bool namesBesideBars = false;
  // Each row's saved baseline as a thin bar under its bar.
  bool baseline = false;
  int selectedRow = 0;  // 0 for none
  // The rows and links of a driving chain picked out on the chart, each list in order;
  // its links show whatever the boxes above hide.
  std::vector<int> chainRows;
  std::vector<int> chainLinks;
  // The legend's words as the window shows them, in its language; empty: as written here.
  std::function<std::string(const char*)> legendText;
};

// The image and the part of the chart it shows.
struct ChartView {
  int width = 0;
  int height = 0;
  int firstRow = 0;           // rows above the window
  int scrollDays = 0;         // days from the project start to the first column
  int rowHeight = RowHeight;  // the task grid's, when the chart shares its rows
  // The top of the first row's band: the grid's top row's, level with it beside the chart;
  // the part of a band that starts higher is hidden under the axis.
  int rowsTop = RowsTop;
};

constexpr gfx::Colour SelectedOutline = 0xFFFF00;   // cyan
constexpr gfx::Colour FixedDateOutline = 0xC000C0;  // purple
constexpr gfx::Colour WarningText = 0x0000FF;       // red
constexpr gfx::Colour TodayLine = 0x0000C0;         // dark red
constexpr gfx::Colour BaselineBar = 0x909090;       // grey
constexpr gfx::Colour ChainOutline = 0x0080FF;      // orange: the driving chain's links
constexpr gfx::Colour ChainBand = 0xB3E0FF;         // pale orange: its rows
constexpr int DiamondSize = 17;

gfx::Font AxisFont();
gfx::Font LabelFont();

struct AxisText {
  gfx::Point at;
  std::string text;
};

struct StripCell {
  gfx::Rect rect;
  bool working = true;
};

// One visible row; x values are image columns of the task's dates.
struct TaskBar {
  int row = 0;
  int baseLine = 0;
  std::string label;
  gfx::Colour labelColour = gfx::Black;
  bool header = false;
  bool summary = false;  // a header row with summary dates, drawn as a summary bar
  gfx::Point labelAt;
  bool selected = false;
  bool onChain = false;  // a step of the driving chain: a band across the row
  bool emphasized = false;
  bool fixedDate = false;
  bool zeroDuration = false;
  int xEarlyStart = 0;
  int xStartFromFinish = 0;
  int xEarlyFinish = 0;
  int xLateStart = 0;
  int xLateFinish = 0;
  int xFreeFinish = 0;               // the later of the free finish limit and the early finish
  bool lateStartBeforeWork = false;  // the lower half-bar
  bool negativeFloat = false;
  bool interferingFloat = false;  // only while float is shown
  bool completion = false;
  int completionWidth = 0;
  bool baseline = false;  // drawn only while the baseline is shown
  int xBaselineStart = 0;
  int xBaselineFinish = 0;
};

// An arrow from the tail (with its circle) to the tip (with its two barbs).
struct LinkArrow {
  int link = 0;
  gfx::Point tail;
  gfx::Point tip;
  gfx::Point barbs[2];
  gfx::Colour colour = gfx::Black;
  int width = 1;
};

// One box of the legend and the text it holds.
struct LegendBox {
  int colourItem = 0;
  gfx::Rect rect;
  std::string text;
};

struct Layout {
  int width = 0;
  int height = 0;
  int scale = DefaultScale;
  style::ColourTable colours;
  std::vector<AxisText> monthLabels;
  std::vector<AxisText> dayLabels;
  std::vector<StripCell> strip;
  bool someLinksHidden = false;
  std::vector<TaskBar> bars;
  std::vector<LinkArrow> arrows;
  bool showFloat = true;
  int legendTop = 0;
  std::vector<LegendBox> legend;
  int legendDiamondX = 0;  // the zero-duration diamond, its text after it
  std::string zeroDurationText;
  bool todayShown = false;
  int xToday = 0;  // the reporting date's line, from the axis down to the legend
};

// The chart of `plan` for the view, measuring text with `metrics`. Computed columns are
// taken as the last calculation left them.
Layout LayoutGantt(const model::ProjectData& plan, const ChartView& view, const ChartOptions& options,
                   const style::ColourTable& colours, const dates::DateFormat& format, const gfx::Canvas& metrics);

// The image column where `day` starts in the view, as the bars are drawn.
int ColumnOfDay(const model::ProjectData& plan, const ChartView& view, dates::DayNumber day);
// The day whose start lies nearest image column x.
dates::DayNumber DayNearColumn(const model::ProjectData& plan, const ChartView& view, int x);

// How far the legend reaches, its last words included.
int LegendWidth(const gfx::Canvas& metrics, const ChartOptions& options);

// Whether a link is drawn under the window's check boxes and masks, rows in view aside,
// and how: its class colour, and whether it joins critical or zero-float tasks.
struct LinkLook {
  bool shown = false;
  bool critical = false;
  bool zeroFloat = false;
  gfx::Colour classColour = gfx::Black;
};
LinkLook LookOfLink(const model::ProjectData& plan, int link, const ChartOptions& options,
                    const style::ColourTable& colours);

// The days an arrow of the link runs between, from the precedent's side to the dependent's.
struct LinkEnds {
  dates::DayNumber from = 0;
  dates::DayNumber to = 0;
};
std::vector<LinkEnds> EndsOfLink(const model::ProjectData& plan, int link);

// The arrow from tail to tip: two 10-pixel barbs at the tip, half a radian either side of the shaft.
LinkArrow ArrowBetween(gfx::Point tail, gfx::Point tip);

}  // namespace gantt
