/*
 * Serves a precedence view as a grid in which row 0 holds the titles and row r shows view row r -
 * 1. show() swaps in a new view together with its link numbers, and cell(), data() and linkAt()
 * then read those two copies by grid row.
 */
#include "editing/ui/lag_grid_model.h"

#include "app/ui/window_language.h"

namespace editing::ui {

int LagGridModel::rowCount(const QModelIndex& parent) const {
  // An empty view still gets one blank row under the titles: 0 rows give max(1, 0) + 1 = 2, and 3
  // rows give 4.
  return parent.isValid() ? 0 : static_cast<int>(std::max<size_t>(1, view_.rows.size())) + 1;
}

int LagGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : editing::LagGridColumns;
}

QVariant LagGridModel::data(const QModelIndex& index, int role) const {
  if (role == RowIdRole && index.isValid()) return linkAt(index.row());
  return app::ui::GridModel::data(index, role);
}

QString LagGridModel::cell(int col, int row) const {
  if (col < 0 || col >= editing::LagGridColumns || row < 0) return {};
  if (row == 0) {
    // Until a task is chosen the name column has a plain title.
    if (col == 1) return view_.precedentsTitle.empty() ? tr("Task") : QString::fromStdString(view_.precedentsTitle);
    return app::ui::ShownText("editing::LagGridTitles", editing::LagGridTitles[col]);
  }
  // Reached for the blank row of an empty view, which has no entry to read.
  if (row > static_cast<int>(view_.rows.size())) return {};
  return QString::fromStdString(view_.rows[row - 1][col]);
}

void LagGridModel::show(const editing::PrecedenceView& view, std::vector<int> links) {
  const int before = rowCount();
  // Must use the same formula as rowCount(), which still counts the old view here. Going from 4
  // rows to 2 removes rows 2 and 3.
  const int after = static_cast<int>(std::max<size_t>(1, view.rows.size())) + 1;
  // Rows come and go at the end, so the view keeps its current row where it can.
  if (after > before) beginInsertRows({}, before, after - 1);
  if (after < before) beginRemoveRows({}, after, before - 1);
  // The data has to change between the begin and end calls, so that views see a row count matching
  // the announced change.
  view_ = view;
  links_ = std::move(links);
  if (after > before) endInsertRows();
  if (after < before) endRemoveRows();
  emit dataChanged(index(0, 0), index(after - 1, editing::LagGridColumns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, editing::LagGridColumns - 1);
}

int LagGridModel::linkAt(int row) const {
  return row >= 1 && row <= static_cast<int>(links_.size()) ? links_[row - 1] : 0;
}

}  // namespace editing::ui
