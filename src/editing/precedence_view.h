#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "style/colour_items.h"

// What the precedence area under the task grid shows for the current task:
// the lag grid (its precedents with their lags), the dependents list, their
// captions, tooltips and drawing.
namespace editing {

constexpr int LagGridColumns = 5;
extern const std::array<const char*, LagGridColumns> LagGridTitles;  // column 1's title is per task

constexpr const char* NoPrecedentText = "NO PRECEDENT DEFINED FOR THIS TASK";
constexpr const char* HeaderPrecedentText = "PRECEDENTS CANNOT BE ASSIGNED TO GROUP/HEADER";
constexpr const char* DependentListHint =
    "Right Click to make this dependent the current task in the Task Details spreadsheet";

constexpr style::Colour LagGridNumberColumnColour = 0xBD88BD;
constexpr style::Colour LagGridGreyText = 0x808080;
constexpr style::Colour DependentListColour = 0x9BFFFF;
constexpr style::Colour DependentListTextColour = 0x000000;
constexpr int SpecialTextRightOffset = 53;

struct PrecedenceView {
  // Cell (1, 0) of the lag grid.
  std::string precedentsTitle;
  // Lag grid rows 1.. (at least one).
  std::vector<std::array<std::string, LagGridColumns>> rows;
  // The link each listed precedent comes from: lag grid row k shows rowLinks[k - 1].
  std::vector<int> rowLinks;
  std::vector<std::string> dependents;
  // The task row of each dependents entry.
  std::vector<int> dependentRows;
  // Edit and Delete apply only when a precedent is listed.
  bool editEnabled = false;
  // Titles of the assignment grid's columns 0..2.
  std::array<std::string, 3> resourceTitles;
  std::string rowTypeCaption;
  std::string dayTypeCaption;
  std::string rowOptionsCaption;
  // The day the task's date picker shows the month of: its own date, else its
  // late finish when that is a real date, else 0 (no date to show).
  dates::DayNumber pickerDate = 0;
};

// "Row n is a:", "Row n duration uses:" and "Row n options" over the task options.
std::array<std::string, 3> RowOptionCaptions(int row);

// Builds the view of task `task`. The view is empty during a bulk update. The
// window then recalculates when needed and builds the relation lists.
PrecedenceView BuildPrecedenceView(const model::ProjectData& plan, int task);

struct LagCellContext {
  int currentTask = 0;
  style::Colour gridColour = 0xFFFFFF;
  style::Colour fixedColour = 0xF0F0F0;
  // The precedent panel is open: an unfinished link's number reads "Adding".
  bool panelOpen = false;
};

struct LagCellStyle {
  style::Colour background = 0xFFFFFF;
  style::Colour textColour = 0x000000;
  std::string text;
  // "[Special %s]" drawn SpecialTextRightOffset pixels left of the right edge.
  std::string specialText;
  style::Colour specialColour = 0x000000;
};

// Drawing of lag grid cell (`column`, `row`) holding `cellText`; `rowLinks` as
// the view that filled the grid gave them.
LagCellStyle LagGridCellStyle(const model::ProjectData& plan, const std::vector<int>& rowLinks,
                              const style::ColourTable& colours, int column, int row, const std::string& cellText,
                              const LagCellContext& context);

// The task row a dependents list item or a lag grid number cell names (the
// number it starts with).
int LeadingRowNumber(const std::string& text);
inline int DependentItemRow(const std::string& item) { return LeadingRowNumber(item); }
// The two tooltip lines over a dependents list item.
std::array<std::string, 2> DependentItemTooltip(const std::string& item);

}  // namespace editing
