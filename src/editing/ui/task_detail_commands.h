#pragma once
#include <QString>
#include <optional>

#include "app/ui/edit_policy.h"
#include "dates/day_number.h"
#include "editing/row_operations.h"
#include "editing/task_details.h"

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {

// The current task's details and progress as undoable commands on the session.
// Knows no widget: a refusal comes back for the caller to show once its own
// signal has returned.
class TaskDetailCommands {
 public:
  explicit TaskDetailCommands(app::ui::PlanSession& session) : session_(session) {}

  // The date constraint boxes.
  void setFixedFinish(bool ticked);
  void setConstrainedStart(bool ticked);
  // A day clicked on the task date page.
  std::optional<model::Refusal> pickTaskDate(dates::DayNumber day);
  // Either "Automatically update progress" box.
  void setAutoUpdate(bool on);

  // The administrative texts; each box's keystrokes are one step.
  void setAdminText(editing::AdminText field, const QString& text);
  void setNotes(const QString& memoText);
  void setEventCost(const QString& text);
  std::optional<model::Refusal> setUniqueKey(const QString& text);
  // "Use WBS as keys": the next calculation makes the outline numbers the keys.
  void setUseWbs(bool on);

  // The percent panel.
  void setPercent(int itemIndex);
  void markAllOnTime();
  void clearAllProgress();

 private:
  // With automatic progress on, a fixed-finish current task takes its on-time
  // percent from freshly calculated dates, in the step of the command that asked.
  void updateProgressOfFixedFinish(int row);
  // Runs `change` on the current task as one step of its own.
  template <typename Change>
  bool editCurrent(const QString& text, Change change, const app::ui::EditPolicy& policy = {});

  app::ui::PlanSession& session_;
};

}  // namespace editing::ui
