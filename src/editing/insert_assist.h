#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editing/row_operations.h"
#include "model/project_data.h"

// The insert panel of the task definition assistance: which tasks it offers as the
// new row's precedent, its captions, and the one link it owns.
namespace editing {

constexpr const char* AddAnotherBelowText = "Insert another row below this one";
constexpr const char* AddAnotherAboveText = "Insert another row above this one";
constexpr const char* FirstRowReferenceText =
    "Please enter the details of your first row, then click [OK] or [Insert another].";
constexpr const char* LimitOfRangeText = "Limit of Range";

struct InsertPrecedentChoice {
  int row = 0;
  std::string text;  // "row name"
};

struct InsertPrecedentChoices {
  std::vector<InsertPrecedentChoice> items;
  // The last item above the new row, or -1.
  int preselected = -1;
};

// Row 1 of a new plan as the assistance defines it: a plain task of no duration
// whose four dates are the project start.
void PrepareFirstAssistedRow(model::ProjectData& plan);

// The tasks (not group rows) the new row may start after: not itself, not a task
// already its precedent, not one that follows it (which would close a circle).
InsertPrecedentChoices InsertPanelPrecedents(const model::ProjectData& plan, int newRow);

// "[row] name".
std::string RowReference(const model::ProjectData& plan, int row);
// The reference beside the location choice once the new row is in: the row above
// it for "below", the row below it for "above", else "Limit of Range".
std::string LocationReference(const model::ProjectData& plan, int newRow, bool below);

// The panel's own link, found by its ends so that links appended meanwhile by other
// commands are never taken for it: 0 when there is none.
int StartAfterLink(const model::ProjectData& plan, int newRow, int precedent);
// "Start after finish of" ticked: a plain link from `precedent` to the new row.
std::optional<model::Refusal> AddStartAfterLink(model::ProjectData& plan, int newRow, int precedent);
// Unticked: the panel's own link goes; false when it was not there.
bool RemoveStartAfterLink(model::ProjectData& plan, int newRow, int precedent);
// Another precedent chosen while ticked: the own link moves to it.
bool RepointStartAfterLink(model::ProjectData& plan, int newRow, int oldPrecedent, int newPrecedent);

}  // namespace editing
