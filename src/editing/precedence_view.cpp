/*
 * Turns the link table into the texts of one task's precedence panel, and works out how each cell
 * of its lag grid is drawn. BuildPrecedenceView scans the links once, filling the precedent rows
 * and the dependents list, and notes the link behind each row in `rowLinks`. LagGridCellStyle
 * needs that list to get from a grid row back to its link; grid row 0 holds the titles, so row r
 * belongs to entry r - 1.
 */
#include "editing/precedence_view.h"

#include <cstdlib>

#include "editing/integer_reader.h"
#include "model/shown_text.h"

namespace editing {

const std::array<const char*, LagGridColumns> LagGridTitles = {
    "#", "", QUORVEL_SHOWN_TEXT("editing::LagGridTitles", "Finish to Start"),
    QUORVEL_SHOWN_TEXT("editing::LagGridTitles", "Start to Start"),
    QUORVEL_SHOWN_TEXT("editing::LagGridTitles", "Finish to Finish")};

namespace {

std::string RowAndName(const model::ProjectData& plan, int task) {
  return "[" + std::to_string(task) + "] " + plan.tasks.name[task];
}

// An unused lag gives an empty cell, while a lag of 0 in use reads "0".
std::string LagText(int32_t lag) { return model::LagInUse(lag) ? std::to_string(lag) : std::string(); }

bool ValidTask(const model::ProjectData& plan, int task) { return task >= 1 && task <= plan.taskCount; }

}  // namespace

std::array<std::string, 3> RowOptionCaptions(int row) {
  const std::string n = "Row " + std::to_string(row);
  return {n + " is a:", n + " duration uses:", n + " options"};
}

PrecedenceView BuildPrecedenceView(const model::ProjectData& plan, int task) {
  PrecedenceView view;
  // The view comes back without rows or titles here, so row 0 exists only for a valid task outside
  // a bulk update.
  if (plan.bulkUpdate || !ValidTask(plan, task)) return view;
  const auto& t = plan.tasks;
  const bool header = model::IsHeader(t.flags[task]);

  view.precedentsTitle = "Precedents for " + RowAndName(plan, task);
  // A placeholder that the first link overwrites: with three links, the first reuses this row and
  // the other two append theirs.
  view.rows.push_back({"", header ? HeaderPrecedentText : NoPrecedentText, "", "", ""});
  view.resourceTitles = {"Resources for " + RowAndName(plan, task), "Cost", "Amount"};
  const auto captions = RowOptionCaptions(task);
  view.rowTypeCaption = captions[0];
  view.dayTypeCaption = captions[1];
  view.rowOptionsCaption = captions[2];

  int k = 0;
  for (int i = 1; i <= plan.linkCount; ++i) {
    const int dependent = plan.links.dependent[i];
    const int precedent = plan.links.precedent[i];
    if (dependent == task) {
      ++k;
      if (k > static_cast<int>(view.rows.size())) view.rows.emplace_back();
      view.rowLinks.push_back(i);
      auto& cells = view.rows[k - 1];
      cells[0] = std::to_string(precedent);
      cells[1] = ValidTask(plan, precedent) ? t.name[precedent] : std::string();
      // Finish-to-start wins: when its lag is in use, the other two columns stay blank whatever
      // the link holds there.
      if (model::LagInUse(plan.links.lagFS[i])) {
        cells[2] = std::to_string(plan.links.lagFS[i]);
        cells[3].clear();
        cells[4].clear();
      } else {
        cells[2].clear();
        cells[3] = LagText(plan.links.lagSS[i]);
        cells[4] = LagText(plan.links.lagFF[i]);
      }
    }
    // The star marks the link that governs the dependent's dates, as in "7* Paint". Both lists
    // grow together, so an item's index also finds its row number.
    if (precedent == task && ValidTask(plan, dependent)) {
      const bool governs = t.governingLink[dependent] == i;
      view.dependents.push_back(std::to_string(dependent) + (governs ? "*" : "") + " " + t.name[dependent]);
      view.dependentRows.push_back(dependent);
    }
  }
  const std::string& first = view.rows[0][1];
  view.editEnabled = first != NoPrecedentText && first != HeaderPrecedentText;

  // Only a real date: an open late finish would send the date picker nowhere.
  if (t.fixedDate[task] != 0) {
    view.pickerDate = t.fixedDate[task];
  } else if (!dates::IsReservedDay(t.lateFinish[task])) {
    view.pickerDate = t.lateFinish[task];
  }
  return view;
}

LagCellStyle LagGridCellStyle(const model::ProjectData& plan, const std::vector<int>& rowLinks,
                              const style::ColourTable& colours, int column, int row, const std::string& cellText,
                              const LagCellContext& context) {
  LagCellStyle style;
  style.text = cellText;
  style.background = row == 0 ? context.fixedColour : (column == 0 ? LagGridNumberColumnColour : context.gridColour);
  if (row < 1) return style;
  // Compared as text: "0" and an empty cell sort before "1", row numbers from 1 up do not.
  if (context.panelOpen && column == 0 && cellText < "1") style.text = "Adding";

  const int count = static_cast<int>(rowLinks.size());
  // A row without a link behind it, such as the placeholder, gets 0 and keeps the plain style.
  const int link = row <= count ? rowLinks[row - 1] : 0;
  if (link < 1 || link > plan.linkCount) return style;
  const auto& t = plan.tasks;
  const auto& l = plan.links;
  const int d = l.dependent[link];
  const int p = l.precedent[link];
  const int current = context.currentTask;
  const bool currentValid = current >= 1 && current <= plan.taskCount;

  // With a single precedent there is nothing to tell apart, so no star is added.
  if (column == 1 && currentValid && t.governingLink[current] == link && count > 1) style.text += "*";
  if (column >= 2 && column <= 4 && !cellText.empty()) {
    const int32_t lag = ReadInteger(cellText);
    // Working-day lags are stored negative and lose their sign, the others get a plus: -5 reads
    // "5", 5 reads "5+", and 0 stays "0".
    if (lag != 0) style.text = std::to_string(std::llabs(static_cast<long long>(lag))) + (lag > 0 ? "+" : "");
  }
  if (column != 1) return style;

  const uint32_t linkClass = l.linkClass[link];
  // A link with no class bits counts as selected whatever the mask.
  const bool selected = (linkClass & plan.linkSelectMask) != 0 || linkClass == 0;
  const bool endsValid = d >= 1 && d <= plan.taskCount && p >= 1 && p <= plan.taskCount;
  if (endsValid) {
    // The link colours the name only if it governs the dependent, if no link does, or if it has a
    // finish-to-finish lag.
    const bool counts = t.governingLink[d] == link || t.governingLink[d] == 0 || model::LagInUse(l.lagFF[link]);
    if (counts && t.critical[d] && t.critical[p]) style.textColour = colours.Get(style::ColourMarginal);
    // Later assignments win: critical replaces marginal, and the grey of an unselected class below
    // replaces both.
    if (counts && t.totalFloat[d] <= 0 && t.totalFloat[p] <= 0) style.textColour = colours.Get(style::ColourCritical);
  }
  if (!selected) style.textColour = LagGridGreyText;

  if (plan.specialLinksPresent && currentValid && !model::IsHeader(t.flags[current])) {
    const int index = model::LinkClassIndex(linkClass);
    // Index 0 is the regular class and gets no label; 1 gives "[Special A]" and 6 "[Special F]".
    if (index > 0) {
      style.specialText = std::string("[Special ") + static_cast<char>('A' + index - 1) + "]";
      style.specialColour = selected ? colours.Get(style::ColourSpecialA + index - 1) : LagGridGreyText;
    }
  }
  return style;
}

int LeadingRowNumber(const std::string& text) { return ReadInteger(text); }

std::array<std::string, 2> DependentItemTooltip(const std::string& item) { return {" " + item, DependentListHint}; }

}  // namespace editing
