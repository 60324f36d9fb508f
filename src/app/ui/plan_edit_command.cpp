#include "app/ui/plan_edit_command.h"

#include "app/ui/plan_session.h"

namespace app::ui {

void PlanEditCommand::undo() {
  delta_.undo(session_.plan());
  session_.restoredByUndo(rowBefore_, kind_, true, delta_.groups());
}

void PlanEditCommand::redo() {
  // QUndoStack::push calls redo(); the edit has already run by then.
  if (!pushed_) {
    pushed_ = true;
    return;
  }
  delta_.redo(session_.plan());
  session_.restoredByUndo(rowAfter_, kind_, false, delta_.groups());
}

}  // namespace app::ui
