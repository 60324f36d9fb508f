/*
 * Turns presses, clicks and a pop-up menu on the PERT chart into edits of the plan. A press stores
 * a screen cell, and the menu items and the left click then act on the task or empty space found
 * there. Picking up a box or starting a link just remembers a task number; a later action on
 * another cell completes it through a session step or drops it. Task numbers are row numbers, so a
 * change in the row count clears what is remembered. The overlay draws the pressed cell and the
 * pending action.
 */
#include "pert/ui/pert_chart_editing.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "editing/link_editing.h"
#include "editing/ui/row_commands.h"
#include "gfx/link_arrow.h"
#include "model/link_rules.h"
#include "pert/chart_cells.h"
#include "pert/network_layout.h"
#include "pert/ui/pert_window.h"
#include "style/colour_items.h"

namespace {

constexpr gfx::Colour RubberMagenta = 0xFF00FF;

using Actions = PertChartEditing::MenuActions;
// The member pointer lets one table both create the items and file each action under the
// MenuActions field that the other methods use.
struct MenuItem {
  const char* name;
  const char* text;
  QAction* Actions::*action;
};
constexpr MenuItem MenuItems[] = {
    {"AddNewTask1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Add New Task"), &Actions::addTask},
    {"DeleteThisTask1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Delete This Task"), &Actions::deleteTask},
    {"PickUpThisTask1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Pick Up This Task"), &Actions::pickUp},
    {"PutDownPickedUpTask1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Put Down Picked Up Task"),
     &Actions::putDown},
    {"AddPrecedentLink1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Add Precedent Link"),
     &Actions::addPrecedentLink},
    {"AddDependentLink1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Add Dependent Link"),
     &Actions::addDependentLink},
    {"CompletePendingLink1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Complete Pending Link"),
     &Actions::completeLink},
    {"CancelPendingAction1", QT_TRANSLATE_NOOP("pert::ui::PertChartEditing", "Cancel Pending Action"),
     &Actions::cancel},
};

}  // namespace

PertChartEditing::PertChartEditing(app::ui::PlanSession& session, PertWindow& window)
    : QObject(&window), session_(session), window_(window) {
  buildMenu();
  // A plan replaced or rows moved may leave a remembered task pointing at another row.
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, [this] { cancel(); });
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] {
    if (anythingPending() && session_.plan().taskCount != rowsWhenPending_) cancel();
  });
}

void PertChartEditing::remember(int& pending, int task) {
  pending = task;
  rowsWhenPending_ = session_.plan().taskCount;
}

void PertChartEditing::buildMenu() {
  menu_ = new QMenu(&window_);
  menu_->setObjectName("PertPopup");
  for (const MenuItem& item : MenuItems) {
    QAction* action = menu_->addAction(tr(item.text));
    action->setObjectName(item.name);
    actions_.*item.action = action;
  }
  // The items act once the menu has closed.
  auto later = [this](QAction* action, auto step) {
    // The step is copied into the timer call, and `this` as its context drops the call if the
    // object is destroyed before it runs.
    connect(action, &QAction::triggered, this, [this, step] { QTimer::singleShot(0, this, step); });
  };
  later(actions_.addTask, [this] { addTask(); });
  later(actions_.deleteTask, [this] { deleteTask(); });
  later(actions_.pickUp, [this] {
    remember(pickedUp_, cellTask());
    redraw();
  });
  later(actions_.putDown, [this] { putDown(); });
  later(actions_.addPrecedentLink, [this] {
    if (cellTask() != 0 && pendingTarget_ == 0) remember(pendingTarget_, cellTask());
    redraw();
  });
  later(actions_.addDependentLink, [this] {
    if (cellTask() != 0 && pendingSource_ == 0) remember(pendingSource_, cellTask());
    redraw();
  });
  later(actions_.completeLink, [this] { completeLink(false); });
  later(actions_.cancel, [this] { cancel(); });
}

// Looked up afresh on each call: the stored cell is a place in the window, so after scrolling the
// same cell can hold another task. Returns 0 before the first press and for an empty cell.
int PertChartEditing::cellTask() const {
  if (cell_ == pert::GridCell{}) return 0;
  const pert::NetworkView view = window_.view();
  return pert::TaskInCell(session_.plan(), cell_, view.rowOffset, view.columnOffset);
}

void PertChartEditing::press(QPoint at, Qt::MouseButton button, QPoint globalAt) {
  if (session_.session().insertPanelShowing) return;
  cell_ = pert::ScreenCellAt({at.x(), at.y()}, window_.view().unit);
  const int task = cellTask();
  if (task != 0) session_.goToTask(task);
  redraw();
  if (button != Qt::RightButton) return;
  enableMenu();
  menu_->popup(globalAt);
}

// Picking up a box and both link items need nothing pending, so the menu lets just one of the
// three wait at a time.
void PertChartEditing::enableMenu() {
  const bool occupied = cellTask() != 0;
  const bool pending = anythingPending();
  actions_.addTask->setEnabled(!occupied && !pending);
  actions_.deleteTask->setEnabled(occupied && !pending);
  actions_.pickUp->setEnabled(occupied && !pending);
  actions_.putDown->setEnabled(!occupied && pickedUp_ != 0);
  actions_.addPrecedentLink->setEnabled(occupied && !pending);
  actions_.addDependentLink->setEnabled(occupied && !pending);
  actions_.completeLink->setEnabled(pendingTarget_ != 0 || pendingSource_ != 0);
  actions_.cancel->setEnabled(pending);
}

// Acts on the cell stored by the press, not on the place where the button was let go.
void PertChartEditing::leftClick() {
  if (session_.session().insertPanelShowing) return;
  QTimer::singleShot(0, this, [this] { completeLink(true); });
}

void PertChartEditing::mouseMoved(QPoint at) {
  mouse_ = at;
  mouseOver_ = true;
  if (anythingPending()) redraw();
}

void PertChartEditing::completeLink(bool byClick) {
  const int b = cellTask();
  const int p = pendingTarget_ != 0 ? pendingTarget_ : pendingSource_;
  if (p != 0) {
    // A click on the waiting task's own box leaves the link pending, while one on empty space
    // drops it.
    if (b == p) return;
    if (b == 0) {
      pendingTarget_ = pendingSource_ = 0;
    } else {
      // With task 5 waiting for a precedent, a click on task 3 links 3 to 5; with 5 waiting for a
      // dependent, it links 5 to 3.
      const bool precedentWanted = pendingTarget_ != 0;
      const int precedent = precedentWanted ? b : p;
      const int dependent = precedentWanted ? p : b;
      // Cleared before the edit, so the link no longer waits even when it is refused.
      pendingTarget_ = pendingSource_ = 0;
      std::optional<model::Refusal> refusal;
      session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Add Precedent Link"),
                    [&](model::ProjectData& plan) {
                      const editing::LinkEditOutcome outcome = editing::AddDrawnLink(plan, precedent, dependent);
                      refusal = outcome.refusal;
                      return outcome.done;
                    },
                    {.recalc = app::ui::Recalc::AfterPause});
      // The message is shown after edit has returned, so no dialog opens in the middle of a step.
      if (refusal) {
        app::ui::ShowRefusal(session_.prompter(), *refusal);
        redraw();
        return;
      }
    }
  }
  // Over an occupied cell the box stays picked up, and the menu's Complete item does not put it
  // down.
  if (byClick && pickedUp_ != 0 && b == 0) {
    putDown();
    return;
  }
  redraw();
}

void PertChartEditing::putDown() {
  // Let go first, so the box is no longer held whether or not the move goes ahead. The row count
  // and the cell are tested at this point because the call runs later than the click or menu item
  // behind it.
  const int task = pickedUp_;
  pickedUp_ = 0;
  if (task != 0 && task <= session_.plan().taskCount && cellTask() == 0) {
    const pert::NetworkView view = window_.view();
    const int32_t word = pert::PositionOfScreenCell(cell_, view.rowOffset, view.columnOffset);
    session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Move Pert Box"), [task, word](model::ProjectData& plan) {
      plan.tasks.pertPosition[task] = word;
      return true;
    });
  }
  redraw();
}

void PertChartEditing::addTask() {
  if (cellTask() != 0 || cell_ == pert::GridCell{}) return;
  const pert::NetworkView view = window_.view();
  // Taken before the command runs, so the task gets the cell that was pressed even if the view
  // scrolls meanwhile.
  const int32_t word = pert::PositionOfScreenCell(cell_, view.rowOffset, view.columnOffset);
  const int before = session_.plan().taskCount;
  editing::ui::RowCommands(session_, session_.prompter()).addTask();
  // The new row is still the open step's: its cell goes with it, as a calculation's dates do.
  model::ProjectData& plan = session_.plan();
  // Written just when exactly one row was added; the new task is then taken to be the last row.
  if (plan.taskCount == before + 1) plan.tasks.pertPosition[plan.taskCount] = word;
  redraw();
}

// The command is handed no row, so the task in the pressed cell must also be the session's current
// one; otherwise nothing is deleted.
void PertChartEditing::deleteTask() {
  const int task = cellTask();
  if (task == 0 || session_.currentTask() != task) return;
  editing::ui::RowCommands(session_, session_.prompter()).deleteTask();
  cancel();
}

void PertChartEditing::cancel() {
  pickedUp_ = pendingTarget_ = pendingSource_ = 0;
  redraw();
}

void PertChartEditing::redraw() { window_.chart()->update(); }

void PertChartEditing::drawOverlay(gfx::Canvas& canvas) const {
  const int s = window_.view().unit;
  const model::ProjectData& plan = session_.plan();
  if (cell_ != pert::GridCell{}) {
    canvas.SetBrushStyle(gfx::BrushStyle::Clear);
    canvas.SetPen({session_.display().colours().Get(style::ColourCritical), 1, gfx::PenStyle::Solid});
    canvas.Rectangle(pert::SlotOfScreenCell(cell_, s));
  }
  if (!mouseOver_) return;
  const pert::NetworkView view = window_.view();
  const pert::BoxGeometry geometry(s);
  // A task placed at row 12, column 5 is at screen row 2, column 2 when the offsets are 10 and 3.
  auto screenCell = [&](int task) {
    const pert::GridCell placed = pert::CellOfPosition(plan.tasks.pertPosition[task]);
    return pert::GridCell{placed.row - view.rowOffset, placed.column - view.columnOffset};
  };
  const gfx::Point mouse{mouse_.x(), mouse_.y()};
  canvas.SetBrushStyle(gfx::BrushStyle::Clear);
  if (pickedUp_ != 0) {
    canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
    // At unit 10 the outline is 120 wide and 50 high, centred on the mouse.
    canvas.Rectangle({mouse.x - 6 * s, mouse.y - 3 * s / 2 - s, mouse.x + 6 * s, mouse.y + 3 * s / 2 + s});
  }
  canvas.SetPen({RubberMagenta, 1, gfx::PenStyle::Solid});
  // Arrows run from precedent to dependent: from the mouse into a waiting target, or out of a
  // waiting source to the mouse. The row test keeps a number beyond the plan's rows from being
  // looked up.
  if (pendingTarget_ != 0 && pendingTarget_ <= plan.taskCount)
    gfx::DrawArrow(canvas, gfx::ArrowBetween(mouse, geometry.LinkIn(screenCell(pendingTarget_))));
  if (pendingSource_ != 0 && pendingSource_ <= plan.taskCount)
    gfx::DrawArrow(canvas, gfx::ArrowBetween(geometry.LinkOut(screenCell(pendingSource_)), mouse));
  canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
}
