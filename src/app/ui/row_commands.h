#pragma once
#include <optional>

#include "editing/row_operations.h"

class TQuorvelF1;

namespace app::ui {

// The window side of the row operations: asks the questions, calls the core
// operation, tells the user about a refusal and brings the grid up to date.
class RowCommands {
 public:
  explicit RowCommands(TQuorvelF1& main) : main_(main) {}

  void InsertTask();
  void AddTask();
  void DeleteTask();
  void RemoveLinks();
  void CopyRow1Click();
  void CutRow1Click();
  void PasteCopy1Click();
  void SplitTask1Click();
  void InsertPrecedentRowAbove1Click();
  void WorkingDays1Click();
  void RowTypeClick(int index);
  void DayTypeClick(int index);
  // The drop of a picked-up row on `row`.
  void dropAt(int row);
  // Insert in the grid, linking the new row to the row below and/or the row above.
  void insertFromKey(bool linkBelow, bool linkAbove);
  // Down arrow on the last row, after its question: append, maybe linked to the row above.
  void appendFromKey(bool linkAbove);
  // A plan replaced whole takes any picked-up row with it: nothing is left to drop.
  void forgetPickUp();

 private:
  editing::NewRowOptions newRowOptions() const;
  // Shows a refusal; true when there was one.
  bool refused(const std::optional<editing::Refusal>& refusal);
  bool refused(const editing::RowOutcome& outcome);
  void refreshAt(int row);
  // While a row is picked up the last free slot is kept for its drop: true (after
  // telling the user) when an operation adding a row must wait.
  bool refusedForPickedUpRow();

  TQuorvelF1& main_;
};

}  // namespace app::ui
