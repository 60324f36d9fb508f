#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QWidget;

namespace app::ui {
class PlanSession;
class Prompter;
class StringGrid;
class ToolTipPanel;
}  // namespace app::ui

namespace editing::ui {
class RowCommands;
class TaskGridModel;

// The items of the task grid's right-click menu, top to bottom.
struct TaskGridMenuItems {
  QAction* workingDays = nullptr;
  QAction* insertRowAbove = nullptr;
  QAction* insertPrecedentRowAbove = nullptr;
  QAction* pasteCopy = nullptr;
  QAction* copyRow = nullptr;
  QAction* cutRow = nullptr;
  QAction* deleteRow = nullptr;
  QAction* splitTask = nullptr;
  // Connected by the main window, which owns the task spread panel.
  QAction* changeDuration = nullptr;
};

// The task grid: the task rows on a model over the plan, row selection, typing
// into names and durations, its keys, mouse, right-click menu, tooltips and drawing.
class TaskGridPanel : public QObject {
  Q_OBJECT
 public:
  TaskGridPanel(app::ui::PlanSession& session, RowCommands& rows, app::ui::ToolTipPanel& toolTip, QWidget* parent);

  QWidget* widget() const { return box_; }
  app::ui::StringGrid* grid() const { return grid_; }
  QMenu* menu() const { return menu_; }
  const TaskGridMenuItems& menuItems() const { return menuItems_; }
  // "Last Row is selected - ...", shown while the last row is current.
  QLabel* lastRowLabel() const { return lastRow_; }
  QPushButton* toggleSizeButton() const { return toggleSize_; }
  QPushButton* goBackButton() const { return goBack_; }
  int currentRow() const;
  // Gives the grid the focus and makes (col, row) current; row selection follows a change.
  void makeCurrent(int row, int col = 1);
  bool tall() const { return tall_; }
  // Shows the grid at full height or back at its short height under the task options.
  void toggleSize();
  // The right-click menu's captions for the current row.
  void updateMenuCaptions();
  // The baseline's start and finish and their variance, after the calculated columns.
  void showBaselineColumns(bool shown);

 signals:
  // The grid grew over the areas below it (true) or gave them back (false).
  void tallChanged(bool tall);
  // Keys were typed on a cell that takes none; `why` is for the status bar.
  void typingRefused(const QString& why);

 private:
  void setUpGrid();
  void fitColumns();
  void buildHeader(QWidget* parent);
  void buildMenu();
  void showMenu(const QPoint& pos);
  void refresh();
  // Row selection: every change of the current cell and every click on a cell.
  void selectRow();
  void onEditText(int col, int row, const QString& text);
  void applyEditText(int col, int row, const QString& text);
  bool onKeyDown(QKeyEvent& event);
  void onMouseDown(const QPoint& pos);
  void onMouseMove(const QPoint& pos);
  bool drawCell(QPainter& painter, int col, int row, const QRect& rect);

  app::ui::PlanSession& session_;
  RowCommands& rows_;
  app::ui::ToolTipPanel& toolTip_;
  QWidget* box_ = nullptr;
  app::ui::StringGrid* grid_ = nullptr;
  TaskGridModel* model_ = nullptr;
  QLabel* lastRow_ = nullptr;
  QPushButton* toggleSize_ = nullptr;
  QPushButton* goBack_ = nullptr;
  QMenu* menu_ = nullptr;
  TaskGridMenuItems menuItems_;
  bool inRowSelection_ = false;
  // The grid reaches down to the status bar over the areas below it.
  bool tall_ = false;
  // An erased name waits for its question, asked once the editor's signal has returned.
  bool eraseQuestionQueued_ = false;
  bool baselineShown_ = false;
  QMetaObject::Connection bringBaselineIntoView_;
};

}  // namespace editing::ui
