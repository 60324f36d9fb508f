#pragma once
#include <QUndoCommand>

#include "app/ui/edit_policy.h"
#include "editing/plan_delta.h"

namespace app::ui {
class PlanSession;

// One undoable step: an edit of the plan and the recalculations that followed it,
// kept as the difference between the plan before and after. The session seals the
// step (fixes its difference) when the next step starts or before an undo.
class PlanEditCommand : public QUndoCommand {
 public:
  PlanEditCommand(PlanSession& session, const QString& text, int rowBefore, MergeKey mergeKey, StepKind kind)
      : QUndoCommand(text), session_(session), rowBefore_(rowBefore), mergeKey_(mergeKey), kind_(kind) {}

  void seal(editing::PlanDelta delta, int rowAfter) {
    delta_ = std::move(delta);
    rowAfter_ = rowAfter;
  }
  const MergeKey& mergeKey() const { return mergeKey_; }

  void undo() override;
  void redo() override;

 private:
  PlanSession& session_;
  editing::PlanDelta delta_;
  int rowBefore_;
  int rowAfter_ = 0;
  MergeKey mergeKey_;
  StepKind kind_;
  bool pushed_ = false;  // the edit ran before the command was pushed
};

}  // namespace app::ui
