#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>

class QLabel;
class QListWidget;
class QPainter;
class QWidget;

namespace app::ui {
class LagGridModel;
class PlanSession;
class StringGrid;
class ToolTipPanel;

// The precedence details of the current task: the lag grid of its precedents and
// the list of its dependents, rebuilt from the plan whenever either changes.
class PrecedencePanel : public QObject {
  Q_OBJECT
 public:
  PrecedencePanel(PlanSession& session, ToolTipPanel& toolTip, QWidget* parent);

  QWidget* widget() const { return box_; }
  StringGrid* lagGrid() const { return lagGrid_; }
  QListWidget* dependents() const { return dependents_; }

  // Re-reads the current task's precedents and dependents.
  void refresh();
  void enableForTask(bool task);
  // Makes the dependent of list item `index` the current task.
  void selectDependent(int index);
  void showDependentTip(const QPoint& pos);

 private:
  void setUpLagGrid();
  void fitLagColumns();
  bool drawLagCell(QPainter& painter, int col, int row, const QRect& rect);
  void onLagGridMouseDown(Qt::MouseButton button, const QPoint& pos);

  PlanSession& session_;
  ToolTipPanel& toolTip_;
  QWidget* box_ = nullptr;
  StringGrid* lagGrid_ = nullptr;
  LagGridModel* model_ = nullptr;
  QListWidget* dependents_ = nullptr;
  QLabel* dependentsLabel_ = nullptr;
};

}  // namespace app::ui
