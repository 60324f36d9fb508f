/*
 * Presents the plan as a flat table with titles in row 0 and tasks from row 1 on. Texts are built
 * from the plan at each request; the only state kept is rows_, the row count last announced to the
 * views. After a plan change refresh has to run to bring that count and the views up to date.
 */
#include "editing/ui/task_grid_model.h"

#include "app/ui/plan_session.h"
#include "app/ui/window_language.h"
#include "editing/cell_edit.h"
#include "editing/task_grid_text.h"
#include "schedule/baseline.h"

namespace editing::ui {

TaskGridModel::TaskGridModel(app::ui::PlanSession& session, QObject* parent)
    : app::ui::GridModel(parent), session_(session) {
  // One more than the tasks, for the title row.
  rows_ = session_.plan().taskCount + 1;
}

int TaskGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TaskGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant TaskGridModel::data(const QModelIndex& index, int role) const {
  if (role == RowIdRole && index.isValid() && index.row() >= 1) return index.row();
  return app::ui::GridModel::data(index, role);
}

QString TaskGridModel::cell(int col, int row) const {
  if (col < 0 || col >= Columns || row < 0 || row >= rows_) return {};
  // Columns after the task columns belong to the baseline: with 10 task columns, column 12 is
  // baseline column 2, while column 9 gives -1 and stays a task column.
  const int baseline = col - editing::TaskGridColumns;
  if (row == 0)
    return baseline < 0
               ? app::ui::ShownText("editing::TaskGridTitles", editing::TaskGridTitles[col])
               : app::ui::ShownText("schedule::BaselineColumnTitles", schedule::BaselineColumnTitles[baseline]);
  // rows_ may still exceed a plan that has just lost rows, so the row is checked against the plan
  // too.
  const model::ProjectData& plan = session_.plan();
  // During a bulk update the rows wait for the update to end.
  if (plan.bulkUpdate || row > plan.taskCount) return {};
  const dates::DateFormat& format = session_.display().dateFormat();
  if (baseline >= 0) return QString::fromStdString(schedule::BaselineColumnTexts(plan, row, format)[baseline]);
  return QString::fromStdString(editing::TaskGridRowTexts(plan, row, format)[col]);
}

bool TaskGridModel::cellEditable(int col, int row) const {
  return editing::TaskGridCellSelectable(session_.plan(), col, row);
}

// Rows are announced as added or removed at the end, wherever the change was; the dataChanged for
// all cells then corrects the texts. Going from 6 rows to 8 inserts rows 6 and 7. Qt requires
// rows_ to change between the begin and end calls.
void TaskGridModel::refresh() {
  const int rows = session_.plan().taskCount + 1;
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, Columns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

}  // namespace editing::ui
