/*
 * Prepares the first row of an assisted plan, lists the precedents a new row may take, and keeps
 * the link between the two. The add, remove and repoint operations identify that link by its two
 * ends through StartAfterLink, not by a remembered number. Each sets recalcNeeded only when it has
 * changed a link.
 */
#include "editing/insert_assist.h"

#include "model/link_queries.h"
#include "model/link_rules.h"
#include "model/task_flags.h"

namespace editing {

void PrepareFirstAssistedRow(model::ProjectData& plan) {
  auto& t = plan.tasks;
  t.flags[1] = 0;
  t.duration[1] = 0;
  t.earlyStart[1] = t.lateStart[1] = t.earlyFinish[1] = t.lateFinish[1] = plan.projectStart;
  plan.recalcNeeded = 1;
}

InsertPrecedentChoices InsertPanelPrecedents(const model::ProjectData& plan, int newRow) {
  InsertPrecedentChoices choices;
  const std::vector<int> successors = model::AllSuccessors(plan, newRow, true);
  for (int row = 1; row <= plan.taskCount; ++row) {
    if (row == newRow || model::IsHeader(plan.tasks.flags[row])) continue;
    if (StartAfterLink(plan, newRow, row) != 0 || model::ListContains(successors, row)) continue;
    // The index is taken before the push and overwritten as rows ascend, so the nearest offered
    // row above wins: for new row 4 with 1, 2 and 5 offered, it ends at 1, the index of row 2.
    if (row < newRow) choices.preselected = static_cast<int>(choices.items.size());
    choices.items.push_back({row, std::to_string(row) + " " + plan.tasks.name[row]});
  }
  return choices;
}

std::string RowReference(const model::ProjectData& plan, int row) {
  return "[" + std::to_string(row) + "] " + plan.tasks.name[row];
}

std::string LocationReference(const model::ProjectData& plan, int newRow, bool below) {
  if (below && newRow > 1) return RowReference(plan, newRow - 1);
  if (!below && newRow < plan.taskCount) return RowReference(plan, newRow + 1);
  return LimitOfRangeText;
}

int StartAfterLink(const model::ProjectData& plan, int newRow, int precedent) {
  for (int i = 1; i <= plan.linkCount; ++i)
    if (plan.links.dependent[i] == newRow && plan.links.precedent[i] == precedent) return i;
  return 0;
}

std::optional<model::Refusal> AddStartAfterLink(model::ProjectData& plan, int newRow, int precedent) {
  // An empty result means only that nothing was refused; a precedent out of range or already
  // linked also ends here, with the plan unchanged.
  if (precedent < 1 || precedent > plan.taskCount || StartAfterLink(plan, newRow, precedent) != 0) return std::nullopt;
  if (auto refusal = AppendPlainLink(plan, newRow, precedent)) return refusal;
  plan.recalcNeeded = 1;
  return std::nullopt;
}

bool RemoveStartAfterLink(model::ProjectData& plan, int newRow, int precedent) {
  const int link = StartAfterLink(plan, newRow, precedent);
  if (link == 0) return false;
  RemoveLinkAt(plan, link);
  plan.recalcNeeded = 1;
  return true;
}

bool RepointStartAfterLink(model::ProjectData& plan, int newRow, int oldPrecedent, int newPrecedent) {
  const int link = StartAfterLink(plan, newRow, oldPrecedent);
  // A second link between the same two rows would leave StartAfterLink able to find only the first
  // of them.
  if (link == 0 || oldPrecedent == newPrecedent || StartAfterLink(plan, newRow, newPrecedent) != 0) return false;
  plan.links.precedent[link] = newPrecedent;
  plan.recalcNeeded = 1;
  return true;
}

}  // namespace editing
