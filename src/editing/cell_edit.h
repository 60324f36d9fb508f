#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/project_data.h"

// What typing into the task grid does to the plan. The window keeps the cell
// texts and calls these at every keystroke.
namespace editing {

constexpr const char* NameEraseText =
    "Do you really want to erase and replace this name?  [Space Bar] for OK, [ESC] key for Cancel.";
// The first task of a new plan: its name may be erased without a question.
constexpr const char* NewPlanFirstTaskName = "TASK ONE (you may edit)";
constexpr const char* NewRowNameStem = "UN-NAMED TASK";

// Only the name and duration columns of task rows can be edited.
bool TaskGridCellSelectable(const model::ProjectData& plan, int column, int row);

// Whether emptying the name cell of `row` must be confirmed first: a name the
// user wrote is about to be lost. A declined question puts the stored name back.
bool NameEraseNeedsQuestion(const model::ProjectData& plan, int row, std::string_view nameCellText);

// A duration typed for `row`, held within 0 to MaxDuration days; `note` says so when it
// had to be, naming the row, and is empty otherwise.
int32_t TypedDuration(std::string_view text, int row, std::string& note);

struct CellEditResult {
  bool stored = false;
  // The duration was edited: the window sets refreshDelay 0 for a recalculation.
  bool durationEdited = false;
  // The name was longer than a plan can keep; the window shows the stored name.
  bool nameCut = false;
  // The typed duration lay outside 0 to MaxDuration days and is held at the nearer
  // bound; the window shows the stored one, and `heldNote` says why.
  bool durationHeld = false;
  std::string heldNote;
};

// Stores the name and duration cells of `row`. `currentColumn` is the column
// being edited: editing a name alone never asks for a recalculation.
CellEditResult ApplyCellEdit(model::ProjectData& plan, int row, int currentColumn, std::string_view nameCellText,
                             std::string_view durationCellText);

}  // namespace editing
