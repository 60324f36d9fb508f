#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/project_data.h"

namespace files {

constexpr size_t UndoSideFileSize = size_t{model::UndoList::Columns} * model::UndoList::Entries * 4;  // 12000

// Which plan file an undo list was saved with: the file's length and a hash of its bytes.
// The plan file has no room of its own for a mark (older readers expect its exact
// layout), so the side file alone carries it.
struct PlanStamp {
  int64_t size = 0;
  uint64_t hash = 0;
  bool operator==(const PlanStamp&) const = default;
};
PlanStamp StampOfPlanImage(std::string_view image);

// A list and the plan file it belongs to.
struct StampedUndoList {
  PlanStamp plan;
  model::UndoList list;
};

// True when the undo list has an entry worth keeping: a non-zero value among
// entries 0..498 of its fourth column.
bool UndoListHasEntries(const model::UndoList& undo);

// The side file: the six columns, all that older versions read or write, then the stamp
// of the plan saved with them and, while a save replaces both files, the list of the plan
// it replaces: a save killed after the side file was put in place but before the plan
// leaves the old plan, and the old list is still there for it.
std::string UndoSideFileImage(const model::UndoList& undo, const PlanStamp& plan,
                              const std::optional<StampedUndoList>& replaced);

enum class UndoRead {
  Missing,    // no side file: the list is cleared
  Unstamped,  // written by an older version: taken as it is (a short one fills what it holds)
  Matched,    // saved with this plan
  Stale,      // saved with another version of the plan: the list is cleared
};
// Reads the list that belongs to the plan file stamped `plan`.
UndoRead ReadUndoSideFile(const std::string& path, const PlanStamp& plan, model::UndoList& undo);

// Removes a side file (or a link in its place); anything else of that name stays.
void RemoveUndoSideFile(const std::string& path);

}  // namespace files
