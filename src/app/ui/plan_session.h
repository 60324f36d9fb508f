#pragma once
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "app/program_state.h"
#include "app/ui/display_settings.h"
#include "app/ui/edit_policy.h"
#include "app/ui/window_state.h"
#include "editing/plan_changes.h"
#include "schedule/critical_path.h"

class QUndoStack;

namespace resources {
class ResourceUsage;
}

namespace app::ui {
class FileChooser;
class PlanEditCommand;
class Prompter;
class SettingsAccess;
class SystemServices;

// The open plan and everything the window remembers about it. Panels and windows
// read the plan here, change it only through edit(), and follow it through the
// signals; none of them knows another panel or the main window.
class PlanSession : public QObject {
  Q_OBJECT
 public:
  // Edit > Undo keeps this many steps.
  static constexpr int UndoSteps = 100;

  PlanSession(SystemServices& system, Prompter& prompter, QObject* parent = nullptr);
  ~PlanSession() override;

  ProgramState& state() { return state_; }
  // How dates are written and the colours drawn in; the views follow its signals.
  DisplaySettings& display() { return display_; }
  const DisplaySettings& display() const { return display_; }
  model::ProjectData& plan() { return *state_.plan; }
  const model::ProjectData& plan() const { return *state_.plan; }
  Prompter& prompter() { return prompter_; }
  SystemServices& system() { return system_; }
  // The open and save dialogs and the stored settings; set before any window uses them.
  FileChooser& fileChooser() { return *fileChooser_; }
  SettingsAccess& settings() { return *settings_; }
  void setFileServices(FileChooser& chooser, SettingsAccess& settings) {
    fileChooser_ = &chooser;
    settings_ = &settings;
  }
  QUndoStack& undoStack() { return *undoStack_; }
  SessionState& session() { return session_; }
  const SessionState& session() const { return session_; }
  project::CalculationChoices& choices() { return session_.choices; }
  // Choices from outside the float panel (the stored settings): the panel follows.
  void setChoices(const project::CalculationChoices& choices) {
    session_.choices = choices;
    emit choicesChanged();
  }

  // The daily resource use, limits and costs of the last calculation.
  const resources::ResourceUsage& usage() const { return *usage_; }
  // What the resource panels have selected; the calculation lists the users of the
  // selected resource from it.
  struct ResourceChoice {
    int selectedResource = 0;  // master list row
    int usersMode = 0;         // 0 on the selected day, 1 on any day
    int scheduleRow = 0;       // schedule grid row: day index + 1
  };
  ResourceChoice& resourceChoice() { return resourceChoice_; }
  // Makes `resource` (a master list row) and `scheduleRow` the resource panels' choice;
  // the panels follow through resourceChoiceChanged.
  void chooseResource(int resource, int scheduleRow);

  // The task row the user works on (the task grid's current row).
  int currentTask() const { return currentTask_; }
  // Moves the current task; views follow through currentTaskChanged.
  void setCurrentTask(int row);

  // Asks the task grid to show `row` with `column` current (0: keep its column); the
  // selection that follows makes the row the current task.
  void goToTask(int row, int column = 0) { emit goToTaskRequested(row, column); }
  // Gives the task grid the keyboard, after a panel has sent it to a task.
  void focusTaskGrid() { emit taskGridFocusRequested(); }
  // What a panel asks of a window it does not know; each emits its request signal.
  void requestHelp(int context) { emit helpRequested(context); }
  void requestInsertPanel(bool below) { emit insertPanelRequested(below); }
  void requestFirstRowAssistance() { emit firstRowAssistanceRequested(); }
  void requestTasksImport(const QString& path) { emit tasksImportRequested(path); }
  void requestGanttArrangement() { emit ganttArrangementRequested(); }
  void requestGanttRestore() { emit ganttRestoreRequested(); }
  void requestTaskSpread() { emit taskSpreadRequested(); }
  void requestPrecedentEdit(int task, int link) { emit precedentEditRequested(task, link); }
  void reportTaskSourceMissing() { emit taskSourceMissing(); }
  // Turns `day` of the working-day calendar from working to non-working or back, as one
  // undoable step; the next tick recalculates. False for a day outside the calendar.
  bool flipWorkingDay(int day);
  // Go Back: the row visited before the current one becomes current again.
  void goBack();

  // A row picked up waits for a click on its new place.
  void setPickedUp(bool pickedUp, const std::string& name = {});
  bool rowPickedUp() const { return session_.rowPickedUp; }

  // Options > Task Definition Assistance.
  bool assistance() const { return assistance_; }
  void setAssistance(bool on) {
    if (assistance_ == on) return;
    assistance_ = on;
    emit assistanceChanged(on);
  }

  // Automatic recalculation (Options > Auto-Recalculate); F9 recalculates when it is off.
  bool autoRecalc() const { return autoRecalc_; }
  void setAutoRecalc(bool on) {
    if (autoRecalc_ == on) return;
    autoRecalc_ = on;
    emit autoRecalcChanged(on);
  }
  // The driving chain of the current task that the Gantt chart picks out, as
  // the why panel asks: none, or the chain of the early or of the late dates.
  enum class ChainHighlight { None, Early, Late };
  ChainHighlight chainHighlight() const { return chainHighlight_; }
  void setChainHighlight(ChainHighlight highlight) {
    if (chainHighlight_ == highlight) return;
    chainHighlight_ = highlight;
    emit chainHighlightChanged();
  }
  // While a modal step runs the window takes no input and the calculation waits.
  void setInputBlocked(bool blocked) { inputBlocked_ = blocked; }

  // Runs `change` on the plan as one undoable step named `text`; the views are told.
  // `change` returns false when it refused and left the plan alone. `policy` says when
  // the dates follow and which edits merge: edits with the same merge key that follow
  // one another are one step (the keystrokes of one cell). A step also takes in the
  // recalculations that follow it, so Undo gives back the plan exactly as it was,
  // dates included.
  bool edit(const QString& text, const std::function<bool(model::ProjectData&)>& change, const EditPolicy& policy = {});
  // Writes what a view derives from the plan and keeps in it (the PERT placement), as a
  // calculation fills in dates: it goes into the step still open, the edit that called
  // for it, and makes no step of its own.
  void recordDerived(const std::function<void(model::ProjectData&)>& write);
  // Ends keystroke merging, so the next edit of the same cell is a step of its own.
  void endMerge() { mergeOpen_ = false; }
  // Typing was committed (Return, Tab, the cell or the box left): the merging ends and
  // the deferred refresh its keystrokes asked for runs at once, recalculating while
  // automatic recalculation is on. Not inside the editor's own signal: queue it.
  void commitTyping();
  // Replaces the plan whole (open, new): no undo across it.
  void planReplaced();

  // Edit > Undo and Redo, run after the event that asked for them has returned.
  void undo();
  void redo();

  // Recalculates when the plan asks for it and nothing holds the calculation back.
  void recalculateIfNeeded();
  // Recalculates now, whatever the plan says (F9 and the ReCalc button).
  void recalculate();
  // The deferred refresh: recalculates when automatic recalculation is on, then
  // tells the views to re-read the plan.
  void refreshViews();
  // Tells the views the plan changed without an undoable step (a refresh).
  void notifyPlanChanged() {
    emit planChanged();
    emit changed(editing::PlanChanges::All());
  }
  // The printer set-up ran: page counts are measured again.
  void notifyPaperChanged() { emit paperChanged(); }
  // The plan's file name or read-only state changed (a save, an open).
  void notifyFileStateChanged() { emit fileStateChanged(); }

  // Opens `path` as Open does (saved options, two calculations); a refusal is shown.
  bool openPlan(const QString& path);

  // Runs `follow` for `receiver` after every change that touches one of `groups`: for a
  // view that shows only those.
  template <typename Follow>
  void followChanges(QObject* receiver, editing::PlanChanges groups, Follow follow) {
    connect(this, &PlanSession::changed, receiver, [groups, follow](editing::PlanChanges what) {
      if (what.any(groups)) follow();
    });
  }

 signals:
  // What changed, each told by the session alone.
  // Rows or their contents changed: grids and charts re-read the plan.
  void planChanged();
  // A calculation ran: dates, float and criticality may all have moved.
  void datesRecalculated();
  // The groups of the plan that changed, told wherever planChanged or datesRecalculated
  // is: a view that shows only some groups re-reads on those alone. A refresh and a plan
  // replaced whole name every group, since what was written outside a step is unknown.
  void changed(editing::PlanChanges what);
  // File name, read-only state or a plan replaced whole.
  void fileStateChanged();
  // The calculation choices were set from outside the float panel (the stored settings).
  void choicesChanged();
  void paperChanged();
  void currentTaskChanged(int row);
  void resourceChoiceChanged();
  void pickedUpChanged(bool pickedUp, const QString& name);
  void assistanceChanged(bool on);
  void autoRecalcChanged(bool on);
  void chainHighlightChanged();
  // Calculation status for the status bar.
  void statusText(const QString& text);
  // A long calculation is at pass `pass` (shown as "Calculating Pass %d" while it runs).
  void calculationPass(int pass);

  // Requests of a window the asking panel does not know; only the session's methods emit them.
  void goToTaskRequested(int row, int column);
  void taskGridFocusRequested();
  // A help topic by its context number, for the help window.
  void helpRequested(int context);
  // The insert panel of the task definition assistance, small or below the grid.
  void insertPanelRequested(bool below);
  // The insert panel for the first row of a new plan.
  void firstRowAssistanceRequested();
  // Bring tasks in through the import panel: from the file at `path`, or from the
  // clipboard when `path` is empty (a new plan's "Source of task data").
  void tasksImportRequested(const QString& path);
  // The file chosen as a new plan's task source was gone: the source is to be chosen again.
  void taskSourceMissing();
  // While a row is being defined the Gantt view shows in front; afterwards its button
  // and boxes go back to how they were.
  void ganttArrangementRequested();
  void ganttRestoreRequested();
  // The task spread panel, for the current task (the task grid's Change Duration).
  void taskSpreadRequested();
  // Open the precedent panel on `link`, a precedent link of the current task `task`; on a
  // new precedent of it for `link` 0.
  void precedentEditRequested(int task, int link);

 private:
  friend class PlanEditCommand;
  // An undo or redo put the plan back, writing the groups `restored`: the views re-read
  // it and it is recalculated.
  void restoredByUndo(int row, StepKind step, bool undone, editing::PlanChanges restored);
  // The status text, a refusal's message and datesRecalculated after a calculation that
  // changed the groups `calculated`.
  void reportCalculation(const schedule::CalculationResult& result, editing::PlanChanges calculated);
  // Recalculates as recalculateIfNeeded does and tells `alsoTold` changed last, after
  // the calculation's own notices; false when it did not run.
  bool calculate(editing::PlanChanges alsoTold);
  // A calculation stopped by a circle of links: once until the plan changes, the
  // tasks of the circle and the offer to edit the link that closes it.
  void reportCircle(const schedule::CalculationResult& result);
  // Fixes the open step's difference; after it nothing more goes into that step.
  void sealOpenStep();

  SystemServices& system_;
  Prompter& prompter_;
  FileChooser* fileChooser_ = nullptr;
  SettingsAccess* settings_ = nullptr;
  ProgramState state_;
  DisplaySettings display_;
  SessionState session_;
  std::unique_ptr<resources::ResourceUsage> usage_;
  ResourceChoice resourceChoice_;
  QUndoStack* undoStack_;
  int currentTask_ = 1;
  bool autoRecalc_ = true;
  bool assistance_ = false;
  bool inputBlocked_ = false;
  ChainHighlight chainHighlight_ = ChainHighlight::None;
  bool calculating_ = false;  // a calculation's own refreshes never start another
  // The circle has been reported since the plan last changed.
  bool circleReported_ = false;
  // The step still taking in changes, the plan as it was when it began, and the groups
  // told changed since.
  PlanEditCommand* openStep_ = nullptr;
  std::unique_ptr<model::ProjectData> openStepBase_;
  editing::PlanChanges openStepGroups_;
  bool mergeOpen_ = false;
};

}  // namespace app::ui
