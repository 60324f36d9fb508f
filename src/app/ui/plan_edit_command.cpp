#include "app/ui/plan_edit_command.h"

#include "app/ui/plan_session.h"

namespace app::ui {

PlanEditCommand::PlanEditCommand(PlanSession& session, const QString& text, std::unique_ptr<model::ProjectData> before,
                                 int rowBefore, int mergeKey)
    : QUndoCommand(text),
      session_(session),
      before_(std::move(before)),
      after_(std::make_unique<model::ProjectData>(session.plan())),
      rowBefore_(rowBefore),
      rowAfter_(session.currentTask()),
      mergeKey_(mergeKey) {}

void PlanEditCommand::undo() {
  session_.plan() = *before_;
  session_.restoredByUndo(rowBefore_, text(), true);
}

void PlanEditCommand::redo() {
  // QUndoStack::push calls redo(); the edit has already run by then.
  if (done_) {
    done_ = false;
    return;
  }
  session_.plan() = *after_;
  session_.restoredByUndo(rowAfter_, text(), false);
}

bool PlanEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const PlanEditCommand*>(other);
  if (next->mergeKey_ != mergeKey_) return false;
  *after_ = *next->after_;
  rowAfter_ = next->rowAfter_;
  return true;
}

}  // namespace app::ui
