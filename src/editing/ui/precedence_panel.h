#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QWidget;

namespace app::ui {
class PlanSession;
class StringGrid;
class ToolTipPanel;
}  // namespace app::ui

namespace editing::ui {
class AddPrecedentPanel;
class LagGridModel;

// The precedence details of the current task: the lag grid of its precedents and
// the list of its dependents, rebuilt from the plan whenever either changes, and
// the commands that add, edit and delete precedents through `editor`.
class PrecedencePanel : public QObject {
  Q_OBJECT
 public:
  PrecedencePanel(app::ui::PlanSession& session, app::ui::ToolTipPanel& toolTip, AddPrecedentPanel& editor,
                  QWidget* parent);

  QWidget* widget() const { return box_; }
  app::ui::StringGrid* lagGrid() const { return lagGrid_; }
  QListWidget* dependents() const { return dependents_; }
  // "Go Back" over the lag grid, beside the task grid's own.
  QPushButton* goBackButton() const { return goBack_; }

  // Re-reads the current task's precedents and dependents.
  void refresh();
  // Add, Edit and Delete apply to a task row; Edit and Delete only while a precedent is listed.
  void enableForTask(bool task);

  // Add: the editor opens on a new link of the current task.
  void addPrecedent();
  // Edit: the editor opens on the link of the lag grid's current row.
  void editPrecedent();
  // Delete: the link of the lag grid's current row, after confirmation.
  void deletePrecedent();
  // Makes the dependent of list item `index` the current task.
  void selectDependent(int index);
  // A click on list item `index`: abandons the editor, then selects the dependent.
  void clickDependent(int index);
  void showDependentTip(const QPoint& pos);

 private:
  void setUpLagGrid();
  void fitLagColumns();
  bool drawLagCell(QPainter& painter, int col, int row, const QRect& rect);
  void onLagGridMouseDown(Qt::MouseButton button, const QPoint& pos);
  void onLagGridDoubleClick();
  bool onLagGridKey(QKeyEvent& event);
  // The circle message asked to edit `link` of `task`.
  void editLinkOf(int task, int link);
  void editorClosed();
  // The task row the commands act on, 0 for a header or no task.
  int commandTask() const;
  void enableButtons();

  app::ui::PlanSession& session_;
  app::ui::ToolTipPanel& toolTip_;
  AddPrecedentPanel& editor_;
  QWidget* box_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* goBack_ = nullptr;
  // A precedent is listed (Edit and Delete have something to act on).
  bool precedentListed_ = false;
  bool taskRow_ = false;
  // The lag grid row current when the editor opened; the grid returns to it.
  int rememberedRow_ = 0;
  app::ui::StringGrid* lagGrid_ = nullptr;
  LagGridModel* model_ = nullptr;
  QListWidget* dependents_ = nullptr;
  QLabel* dependentsLabel_ = nullptr;
};

}  // namespace editing::ui
