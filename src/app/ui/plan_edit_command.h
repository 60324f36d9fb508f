#pragma once
#include <QUndoCommand>
#include <memory>

#include "model/project_data.h"

namespace app::ui {
class PlanSession;

// One undoable edit of the plan: the plan before and after, and the task row that
// was current on each side.
class PlanEditCommand : public QUndoCommand {
 public:
  static constexpr int CellEditId = 1;

  PlanEditCommand(PlanSession& session, const QString& text, std::unique_ptr<model::ProjectData> before,
                  int rowBefore, int mergeKey);

  void undo() override;
  void redo() override;
  int id() const override { return mergeKey_ >= 0 ? CellEditId : -1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  PlanSession& session_;
  std::unique_ptr<model::ProjectData> before_;
  std::unique_ptr<model::ProjectData> after_;
  int rowBefore_;
  int rowAfter_;
  int mergeKey_;
  bool done_ = true;  // the edit ran before the command was pushed
};

}  // namespace app::ui
