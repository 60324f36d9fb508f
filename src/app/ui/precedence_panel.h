#pragma once
#include <QPoint>
#include <QRect>
#include <vector>

class QListWidget;
class QPainter;
class QPushButton;
class QWidget;
class TQuorvelF1;

namespace app::ui {
class StringGrid;

// The precedence details of the current task: the lag grid of its precedents and
// the list of its dependents.
class PrecedencePanel {
 public:
  PrecedencePanel(TQuorvelF1& main, QWidget* parent);

  QWidget* widget() const { return box_; }
  StringGrid* lagGrid() const { return lagGrid_; }
  QListWidget* dependents() const { return dependents_; }

  void UpdatePrecedenceList();
  // The lag grid's remembered row is forgotten when another task is selected.
  void forgetRememberedRow() { rememberedRow_ = 0; }
  void enableForTask(bool task);
  // Makes the dependent of list item `index` the current task.
  void DependentListBoxClick(int index);
  void DependentListBoxMouseMove(const QPoint& pos);
  bool LagGridDrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void LagGridMouseDown(Qt::MouseButton button, const QPoint& pos);

 private:
  void setUpLagGrid();

  TQuorvelF1& main_;
  QWidget* box_ = nullptr;
  StringGrid* lagGrid_ = nullptr;
  QListWidget* dependents_ = nullptr;
  int rememberedRow_ = 0;
  // The link of each lag grid row, from the last refresh.
  std::vector<int> lagGridLinks_;
};

}  // namespace app::ui
