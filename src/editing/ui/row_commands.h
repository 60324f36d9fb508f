#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "app/ui/edit_policy.h"
#include "editing/row_operations.h"

namespace app::ui {
class PlanSession;
class Prompter;
}  // namespace app::ui

namespace editing::ui {

// The row operations as undoable commands: asks the questions, runs the core
// operation through the session, tells the user about a refusal and moves the
// current task. Knows no widget.
class RowCommands {
 public:
  RowCommands(app::ui::PlanSession& session, app::ui::Prompter& prompter) : session_(session), prompter_(prompter) {}

  void insertTask();
  void addTask();
  void deleteTask();
  void removeLinks();
  void copyRow();
  void pickUpRow();
  void pasteCopy();
  void splitTask();
  void insertPrecedentRowAbove();
  void toggleWorkingDays();
  // Row type and day type chosen in the task options; false when refused (the
  // options then show the task's state again).
  bool setRowType(int index);
  bool setDayType(int index);
  // The drop of a picked-up row on `row`.
  void dropAt(int row);
  // Insert in the grid, linking the new row to the row below and/or the row above.
  void insertFromKey(bool linkBelow, bool linkAbove);
  // Down arrow on the last row, after its question: append, maybe linked to the row above.
  void appendFromKey(bool linkAbove);

 private:
  using Operation = std::function<editing::RowOutcome(model::ProjectData&)>;
  // Runs `operation` as one undoable step; shows a refusal. Returns the outcome.
  editing::RowOutcome run(const QString& text, const Operation& operation, const app::ui::EditPolicy& policy = {});
  editing::NewRowOptions newRowOptions() const;
  bool refused(const std::optional<model::Refusal>& refusal);
  // While a row is picked up the last free slot is kept for its drop: true (after
  // telling the user) when an operation adding a row must wait.
  bool refusedForPickedUpRow();

  app::ui::PlanSession& session_;
  app::ui::Prompter& prompter_;
};

}  // namespace editing::ui
