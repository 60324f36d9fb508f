#pragma once
#include "app/ui/string_grid.h"
#include "editing/task_grid_text.h"
#include "schedule/baseline.h"

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {

// The task grid's cells, read from the plan on demand: row r is task row r,
// row 0 the titles. Typing reaches the plan through the session, never through here.
// The baseline's columns follow the calculated ones; the grid hides them until asked.
class TaskGridModel : public app::ui::GridModel {
  Q_OBJECT
 public:
  static constexpr int FirstBaselineColumn = editing::TaskGridColumns;
  static constexpr int Columns = FirstBaselineColumn + schedule::BaselineColumns;

  explicit TaskGridModel(app::ui::PlanSession& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QString cell(int col, int row) const override;
  bool cellEditable(int col, int row) const override;

  // Re-reads the plan: rows come and go at the end, so the current cell and its
  // editor survive; every cell is repainted.
  void refresh();

 private:
  app::ui::PlanSession& session_;
  int rows_ = 0;
};

}  // namespace editing::ui
