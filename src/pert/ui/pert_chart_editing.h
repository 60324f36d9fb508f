#pragma once
#include <QObject>
#include <QPoint>

#include "gfx/canvas.h"
#include "pert/box_positions.h"

class QAction;
class QMenu;
class PertWindow;

namespace app::ui {
class PlanSession;
}

// Editing on the PERT chart: the cell last pressed and its task, picking a box up and
// putting it down on an empty cell, adding a task in an empty cell, deleting one, and
// drawing a new link from box to box. Every change is an undoable step of the session,
// made with the operations the task grid uses; questions and refusals wait until the
// mouse event that caused them has returned.
class PertChartEditing : public QObject {
  Q_OBJECT
 public:
  PertChartEditing(app::ui::PlanSession& session, PertWindow& window);

  // The pop-up menu's items.
  struct MenuActions {
    QAction* addTask = nullptr;
    QAction* deleteTask = nullptr;
    QAction* pickUp = nullptr;
    QAction* putDown = nullptr;
    QAction* addPrecedentLink = nullptr;
    QAction* addDependentLink = nullptr;
    QAction* completeLink = nullptr;
    QAction* cancel = nullptr;
  };

  QMenu* menu() const { return menu_; }
  const MenuActions& actions() const { return actions_; }
  int pickedUp() const { return pickedUp_; }
  int pendingPrecedentTarget() const { return pendingTarget_; }
  int pendingDependentSource() const { return pendingSource_; }
  pert::GridCell cell() const { return cell_; }

  // Any button on the chart: the cell and its task become current; the right button
  // opens the menu with the items that apply.
  void press(QPoint at, Qt::MouseButton button, QPoint globalAt);
  // The left button released: finish a pending link or put a picked-up box down.
  void leftClick();
  void mouseMoved(QPoint at);
  // The outline of the pressed cell and the rubber box or link that follows the mouse.
  void drawOverlay(gfx::Canvas& canvas) const;

 private:
  void buildMenu();
  void enableMenu();
  int cellTask() const;
  bool anythingPending() const { return pickedUp_ != 0 || pendingTarget_ != 0 || pendingSource_ != 0; }
  void addTask();
  void deleteTask();
  void putDown();
  // Completes a pending link on the cell's task; `byClick` also puts a picked-up box down.
  void completeLink(bool byClick);
  void cancel();
  // Rows added or deleted renumber the tasks, so a task waiting for its move or link is let go.
  void remember(int& pending, int task);
  void redraw();

  app::ui::PlanSession& session_;
  PertWindow& window_;
  QMenu* menu_ = nullptr;
  MenuActions actions_;
  pert::GridCell cell_;
  QPoint mouse_;
  bool mouseOver_ = false;
  int pickedUp_ = 0;
  int pendingTarget_ = 0;  // waits for a precedent
  int pendingSource_ = 0;  // waits for a dependent
  int rowsWhenPending_ = 0;
};
