#pragma once
#include <vector>

#include "app/ui/string_grid.h"
#include "editing/precedence_view.h"

namespace editing::ui {

// The precedents of the current task with their lags: one row per link, the
// link's number in GridModel::RowIdRole. Rebuilt from the plan for each task.
class LagGridModel : public app::ui::GridModel {
  Q_OBJECT
 public:
  using app::ui::GridModel::GridModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QString cell(int col, int row) const override;

  // Shows `view`; `links` holds the link number of each of its rows (0 for none).
  void show(const editing::PrecedenceView& view, std::vector<int> links);
  // The link shown in `row` (1..), 0 for none.
  int linkAt(int row) const;
  const std::vector<int>& links() const { return links_; }

 private:
  editing::PrecedenceView view_;
  std::vector<int> links_;
};

}  // namespace editing::ui
