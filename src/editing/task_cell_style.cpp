/*
 * Decides how one cell of the task grid is drawn: colours, text with its suffixes, progress bar,
 * frame and symbols. TaskGridCellStyle starts from plain grid colours and applies its rules in
 * order, so a later rule overrides an earlier one on the same property. The row-number column
 * takes its background from the relation lists, which the caller must have built for the current
 * task. Nothing here changes the plan.
 */
#include "editing/task_cell_style.h"

#include <algorithm>

#include "model/float_mark.h"
#include "model/text_encoding.h"

namespace editing {

namespace {

constexpr int UsedUndoTime = 1000000;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsDirectPrecedent(const model::ProjectData& plan, const RelationLists& relations, int row) {
  for (const int link : relations.precedentLinks) {
    // The list holds link numbers, not rows. The range test skips numbers beyond the present link
    // count, in case links were removed after the list was built.
    if (link >= 1 && link <= plan.linkCount && plan.links.precedent[link] == row) return true;
  }
  return false;
}

style::Colour RelationColour(const model::ProjectData& plan, const RelationLists& relations, int row, int currentRow,
                             style::Colour base) {
  style::Colour colour = base;
  // The order sets the priority, lowest first. A direct precedent is also among all predecessors,
  // so the direct test must come later to win; the current row overrides everything.
  if (Contains(relations.allPredecessors, row)) colour = RelationTransitivePrecedent;
  if (IsDirectPrecedent(plan, relations, row)) colour = RelationDirectPrecedent;
  if (Contains(relations.allSuccessors, row)) colour = RelationTransitiveDependent;
  if (Contains(relations.directDependents, row)) colour = RelationDirectDependent;
  if (row == currentRow) colour = RelationCurrent;
  return colour;
}

}  // namespace

bool RowHasUsedUndoEntry(const model::ProjectData& plan, int row) {
  const auto& tasks = plan.undoList.columns[0];
  const auto& times = plan.undoList.columns[3];
  // Both conditions must hold for the same entry; one with a time below the limit does not count,
  // even if it names the row.
  for (int e = 0; e < model::UndoList::Entries; ++e) {
    if (times[e] >= UsedUndoTime && tasks[e] == row) return true;
  }
  return false;
}

TaskCellStyle TaskGridCellStyle(const model::ProjectData& plan, const RelationLists& relations,
                                const style::ColourTable& colours, int column, int row, const std::string& cellText,
                                const TaskCellContext& context) {
  TaskCellStyle style;
  style.text = cellText;
  style.background = (row == 0 || column == 0) ? context.fixedColour : context.gridColour;
  // Title cells and rows past the last task stop here, before the task arrays are read.
  if (row < 1 || row > plan.taskCount) return style;

  const auto& t = plan.tasks;
  const uint32_t flags = t.flags[row];
  const bool header = model::IsHeader(flags);

  if (column == 0) style.background = RelationColour(plan, relations, row, context.currentRow, style.background);

  if (column == 1 && !header && t.percentComplete[row] > 0) {
    // Capped so the bar stays inside the cell: at width 120, 45 percent gives 54 pixels and 150
    // percent gives 120. Multiplying before dividing keeps the precision of the integer result.
    const int percent = std::min<int>(t.percentComplete[row], 100);
    style.progressWidth = context.cellWidth * percent / 100;
    style.progressHeight = context.defaultRowHeight / 2;
  }

  // The float's colour and its mark tell the same thing, once links make it mean something.
  const model::FloatMark mark = column == 7 && plan.linkCount > 0
                                    ? model::FloatMarkOf(t.totalFloat[row], plan.criticalThreshold)
                                    : model::FloatMark::None;
  if (mark == model::FloatMark::Marginal) style.textColour = colours.Get(style::ColourMarginal);
  if (mark == model::FloatMark::Critical) style.textColour = colours.Get(style::ColourCritical);
  if ((flags & model::FlagFixedFinish) && (column == 5 || column == 6)) style.textColour = FixedFinishTextColour;
  if ((flags & model::FlagStartNotBefore) && column == 3) style.textColour = StartNotBeforeTextColour;
  // Comes after the float and date colours so that a header replaces them. Duration and float are
  // hidden by drawing their text in the grid's own colour.
  if (header) {
    if (column == 1) {
      style.bold = true;
    } else if (column == 2 || column == 7) {
      style.textColour = context.gridColour;  // no duration or float on a group row
    } else {
      style.textColour = HeaderTextColour;
    }
  }
  // Applied last, so emphasis wins over the header colour in these two columns.
  if ((flags & model::FlagEmphasized) && (column == 0 || column == 1)) {
    style.bold = true;
    style.textColour = EmphasisTextColour;
    style.frame = true;
  }

  if (!header) {
    // Suffixes go on the drawn text only. A critical float of 0 counted in calendar days reads
    // "0+", then a space and the critical mark.
    if (column == 2 && (flags & model::FlagAllDays)) style.text += "+";
    if (column == 7 && context.calendarFloat) style.text += "+";
    if (mark == model::FloatMark::Critical) style.text += std::string(" ") + model::CriticalMarkText;
    if (mark == model::FloatMark::Marginal) style.text += std::string(" ") + model::MarginalMarkText;
  }
  // Notes of a single character do not count as a note. This and the undo mark apply to header
  // rows as well.
  if (column == 0 && model::Utf8Length(t.notes[row]) > 1) style.noteSymbol = true;
  if (column == 2 && RowHasUsedUndoEntry(plan, row)) style.undoMark = true;
  return style;
}

}  // namespace editing
