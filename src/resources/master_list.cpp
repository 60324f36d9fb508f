/*
 * Edits the resource master list held in the plan: rows are added, typed over, checked, deleted
 * and moved. Resources are known by row number, so deleting or moving a row also rewrites the
 * numbers stored in the assignments and the undo list, through RenumberResources. SetResourceRow
 * stores a name without judging it; CheckResourceName does that separately and may put the earlier
 * name back. Rows run from 1 to resourceCount, and row 0 is the holding place during a move.
 */
#include "resources/master_list.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "model/resource_name.h"
#include "model/shown_text.h"
#include "resources/money.h"

namespace resources {
namespace {

constexpr int UndoResourceColumn = 1;

// Leading blanks, one sign, then digits up to the first other character; no digits
// read as 0. Values past the int32 range saturate.
int32_t ReadWholeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  // One above the int32 maximum, so that -2147483648 is still read exactly; a positive value is
  // cut to 2147483647 at the end.
  constexpr int64_t cap = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
    value = std::min<int64_t>(value * 10 + (text[i++] - '0'), cap);
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

// Passes each stored number through renumber exactly once, so renumber must go straight from the
// old number to the final one.
template <typename Renumber>
void RenumberResources(model::ProjectData& plan, Renumber renumber) {
  for (int a = 1; a <= plan.assignmentCount; ++a) plan.assignments.resource[a] = renumber(plan.assignments.resource[a]);
  for (int32_t& r : plan.undoList.columns[UndoResourceColumn]) r = renumber(r);
}

void CopyResourceRow(model::ResourceTable& t, int from, int to) {
  t.name[to] = t.name[from];
  t.costPerDay[to] = t.costPerDay[from];
  t.limit[to] = t.limit[from];
}

// A name of blanks only comes out as a single blank, which CheckResourceName tests for; a leading
// or trailing run also keeps one blank.
std::string ShrinkBlankRuns(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

}  // namespace

int AddResource(model::ProjectData& plan) {
  if (plan.ResourceTableFull()) return 0;
  const int row = ++plan.resourceCount;
  plan.resources.ClearRow(row);
  plan.resources.name[row] = NewResourceName;
  plan.recalcNeeded = 1;
  return row;
}

void SetResourceRow(model::ProjectData& plan, int row, std::string_view name, std::string_view costPerDay,
                    std::string_view limit) {
  if (row < 1 || row > plan.resourceCount) return;
  plan.resources.name[row] = model::ResourceNameFromText(name);
  plan.resources.costPerDay[row] = ReadWholeNumber(costPerDay);
  plan.resources.limit[row] = ParseHundredths(limit);
  plan.recalcNeeded = 1;
}

std::optional<model::Refusal> CheckResourceName(model::ProjectData& plan, int row, const std::string& savedName) {
  if (row < 1 || row > plan.resourceCount) return std::nullopt;
  std::string& name = plan.resources.name[row];
  name = ShrinkBlankRuns(name);
  if (name.empty() || name == " ") {
    name = model::ResourceNameFromText(savedName);
    return model::Refusal{QUORVEL_SHOWN_TEXT("model::Refusal", "You may not have a blank resource name."),
                          model::Caption::InvalidAction};
  }
  // The comparison is exact, so names that differ only in case or in a leading blank count as
  // different.
  for (int i = 1; i <= plan.resourceCount; ++i) {
    if (i != row && plan.resources.name[i] == name) {
      name = model::ResourceNameFromText(savedName);
      return model::Refusal{QUORVEL_SHOWN_TEXT("model::Refusal", "You may not have duplicate resource names."),
                            model::Caption::InvalidAction};
    }
  }
  return std::nullopt;
}

int FirstTaskUsing(const model::ProjectData& plan, int resource) {
  for (int a = 1; a <= plan.assignmentCount; ++a)
    if (plan.assignments.resource[a] == resource) return plan.assignments.task[a];
  return 0;
}

bool DeleteResource(model::ProjectData& plan, int row) {
  if (row < 1 || row > plan.resourceCount) return false;
  for (int a = 1; a <= plan.assignmentCount; ++a)
    if (plan.assignments.resource[a] == row) return false;
  RenumberResources(plan, [row](int32_t r) { return r > row ? r - 1 : r; });
  // Going upward, each row is read before it is overwritten; the last row then stands twice, and
  // its second copy is cleared.
  for (int i = row; i < plan.resourceCount; ++i) CopyResourceRow(plan.resources, i + 1, i);
  plan.resources.ClearRow(plan.resourceCount);
  --plan.resourceCount;
  plan.recalcNeeded = 1;
  return true;
}

// With from 2 and to 4, 2 becomes 4, 3 becomes 2 and 4 becomes 3; with from 4 and to 2, 4 becomes
// 2, 2 becomes 3 and 3 becomes 4. Numbers outside that span stay.
int MovedResourceNumber(int number, int from, int to) {
  if (number == from) return to;
  if (from < to && number > from && number <= to) return number - 1;
  if (to < from && number >= to && number < from) return number + 1;
  return number;
}

bool MoveResource(model::ProjectData& plan, int from, int to) {
  if (from == to || from < 1 || to < 1 || from > plan.resourceCount || to > plan.resourceCount) return false;
  model::ResourceTable& t = plan.resources;
  // Row from is saved first because the shift overwrites it. Each loop starts beside that row and
  // works toward to, so no row is lost before it is copied.
  CopyResourceRow(t, from, 0);
  if (from < to)
    for (int i = from; i < to; ++i) CopyResourceRow(t, i + 1, i);
  else
    for (int i = from; i > to; --i) CopyResourceRow(t, i - 1, i);
  CopyResourceRow(t, 0, to);
  RenumberResources(plan, [from, to](int32_t r) { return MovedResourceNumber(r, from, to); });
  plan.recalcNeeded = 1;
  return true;
}

}  // namespace resources
