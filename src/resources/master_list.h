#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/project_data.h"
#include "model/refusal.h"

namespace resources {

// The name a new resource row shows until the user types.
constexpr const char* NewResourceName = "Enter details here";

// Appends a resource row named NewResourceName; returns the row, or 0 (and changes
// nothing) when the list already holds 499.
int AddResource(model::ProjectData& plan);

// Stores a master list row as typed: the name (tabs and line breaks as blanks, cut
// to 50 bytes), the cost per day as a whole number and the limit in hundredths.
void SetResourceRow(model::ProjectData& plan, int row, std::string_view name, std::string_view costPerDay,
                    std::string_view limit);

// The check made when the master list loses the focus: runs of blanks shrink to
// one; a blank name or one used by another resource is refused and the name
// `savedName` (what the row held when it was selected) is put back.
std::optional<model::Refusal> CheckResourceName(model::ProjectData& plan, int row, const std::string& savedName);

// The first task (in assignment order) that uses `resource`, or 0.
int FirstTaskUsing(const model::ProjectData& plan, int resource);
// Removes an unused resource; later resources move up and every resource number in
// the assignments and the undo list follows. False (nothing changed) when the row
// does not exist or a task uses it.
bool DeleteResource(model::ProjectData& plan, int row);

// Drag and drop: resource `from` goes to row `to` through the holding row 0, the
// rows between move one place toward `from`, and every resource number in the
// assignments and the undo list follows. False when nothing moves.
bool MoveResource(model::ProjectData& plan, int from, int to);

// The resource number `number` becomes after resource `from` moved to `to`.
int MovedResourceNumber(int number, int from, int to);

}  // namespace resources
