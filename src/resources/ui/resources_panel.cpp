/*
 * Shows the master resource list and the current task's resources in two grids, and turns edits,
 * button clicks, drags and keys into changes of the plan. A change usually runs as a function
 * passed to session_.edit, after which the grids are filled again from the plan and a calculation
 * is requested. Grid signals also fire while code fills the grids, so filling_ marks those moments
 * and the handlers return early. Plan rows count from 1 and grid rows from 0, hence the steps of
 * one between them. Work that would disturb an event still being handled waits for a zero-length
 * timer.
 */
#include "resources/ui/resources_panel.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help_topics.h"
#include "app/ui/file_chooser.h"
#include "app/ui/floating_panel.h"
#include "app/ui/help_context.h"
#include "app/ui/number_input.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "files/resource_list_file.h"
#include "model/task_flags.h"
#include "resources/assignments.h"
#include "resources/master_list.h"
#include "resources/money.h"
#include "resources/ui/master_list_drag.h"
#include "resources/ui/resource_schedule_model.h"
#include "resources/ui/resource_schedule_panel.h"
#include "resources/ui/schedule_grid_view.h"

namespace resources::ui {
namespace {

using app::ui::Prompter;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A column is never narrower than its title, so no heading is cut short.
void FitColumnsToTitles(QTableWidget* grid) {
  for (int c = 0; c < grid->columnCount(); ++c)
    grid->setColumnWidth(c, std::max(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)));
}

// Amounts and limits per day, with their hundredths.
constexpr app::ui::NumberShape Hundredths = {.digits = 7, .hundredths = true};

// The grid starts without rows; the fill methods set the row count from the plan each time.
QTableWidget* NewGrid(QWidget* parent, const char* name, const QStringList& titles) {
  auto* grid = new QTableWidget(0, titles.size(), parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(titles);
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  FitColumnsToTitles(grid);
  return grid;
}

// The name column takes the width the figures leave, so the grid never scrolls
// sideways and hides the names.
void FitNameColumn(QTableWidget* grid, int figureWidth) {
  // Stretch applies to column 0 alone. The other columns take exactly figureWidth, which replaces
  // the width NewGrid gave them from their titles.
  grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int col = 1; col < grid->columnCount(); ++col) grid->setColumnWidth(col, figureWidth);
}

// An existing item is reused and a missing one created, so a refill can run over a grid that is
// already full. Setting the item, its text or its flags can emit itemChanged, so callers must have
// filling_ set or the fill would be taken for a user's edit.
void SetCell(QTableWidget* grid, int row, int col, const QString& text, bool editable) {
  auto* item = grid->item(row, col);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, col, item);
  }
  item->setText(text);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
}

// A cell that was never filled has no item and reads as empty text.
QString CellText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text() : QString();
}

}  // namespace

// Builds the widgets first and connects them afterwards, so nothing done during construction
// reaches the handlers. The panel ends hidden with empty grids, and open() gives them their first
// contents.
ResourcesPanel::ResourcesPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("ResourcePanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, "Resources", "CloseResourceButton");
  app::ui::AddHelpButton(*this, session_, app::help::ResourceCalendar, "ResourceCalendarHelp");
  close_ = close;
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  auto* left = new QVBoxLayout;
  columns->addLayout(left);
  masterList_ = NewGrid(this, "ResourceMasterList", {"Resource Master List  Items", "Cost/Day", "Limit #"});
  masterList_->setAccessibleName("Resource Master List");
  masterList_->setToolTip(
      "Defines resources to use in this project.  You may \"Drag and Drop\" a resource to a different row to change "
      "sequence.  CTRL-DEL will delete the selected resource.");
  FitNameColumn(masterList_, 70);
  masterList_->setItemDelegateForColumn(1, new app::ui::NumberColumnDelegate({.digits = 9}, masterList_));
  masterList_->setItemDelegateForColumn(2, new app::ui::NumberColumnDelegate(Hundredths, masterList_));
  masterList_->installEventFilter(this);
  drag_ = new MasterListDrag(*masterList_);
  left->addWidget(masterList_);
  add_ = new QPushButton("Add a New Resource", this);
  add_->setObjectName("AddNewResource");
  left->addWidget(add_);
  // The button gets no text here because its caption depends on the resource and the task;
  // updateCaptions sets it.
  assign_ = new QPushButton(this);
  assign_->setObjectName("AssignResource");
  assign_->setAccessibleName("Assign the resource to the current task");
  left->addWidget(assign_);
  assigned_ = NewGrid(this, "ResourcesAssigned", {"Resources", "Cost", "Amount"});
  assigned_->setAccessibleName("Resources assigned to the task");
  assigned_->setToolTip("You may edit the amount of a resource assigned to a task");
  FitNameColumn(assigned_, 60);
  assigned_->setItemDelegateForColumn(2, new app::ui::NumberColumnDelegate(Hundredths, assigned_));
  // The line of a task without resources says why in full.
  const QFontMetrics metrics = assigned_->fontMetrics();
  const int why = std::max(metrics.horizontalAdvance(NoResourcesLine), metrics.horizontalAdvance(GroupLine));
  // The 60 is the figure width passed to FitNameColumn above, once for each of the two figure
  // columns. If the longer line measures 200 pixels, the minimum is 200 + 120 + 48 = 368.
  assigned_->setMinimumWidth(why + 2 * 60 + 48);
  assigned_->installEventFilter(this);
  left->addWidget(assigned_);
  remove_ = new QPushButton("Remove Selected Resource From Task", this);
  remove_->setObjectName("RemoveResource");
  left->addWidget(remove_);

  schedulePanel_ = new ResourceSchedulePanel(session_, this);
  columns->addWidget(schedulePanel_, 1);

  connect(close_, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  connect(add_, &QPushButton::clicked, this, &ResourcesPanel::addResource);
  connect(assign_, &QPushButton::clicked, this, &ResourcesPanel::assignSelected);
  connect(remove_, &QPushButton::clicked, this, &ResourcesPanel::removeSelected);
  connect(masterList_, &QTableWidget::itemChanged, this, &ResourcesPanel::masterCellEdited);
  // Refilling also moves the current cell. Without the filling_ test each refill would choose a
  // resource and request a calculation, as if the user had clicked.
  connect(masterList_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (!filling_) chooseResource(row + 1);
  });
  connect(drag_, &MasterListDrag::pickedUp, this, &ResourcesPanel::showAssignedLineOf);
  // The move waits until the release has been handled.
  connect(
      drag_, &MasterListDrag::dropped, this, [this](int from, int to) { moveResource(from, to); },
      Qt::QueuedConnection);
  connect(assigned_, &QTableWidget::itemChanged, this, &ResourcesPanel::amountEdited);
  // Waits until the press has been handled, because following it changes the current cell of the
  // other grid and the session's choice. The rows may have changed by then, so assignedLinePressed
  // checks the line again.
  connect(assigned_, &QTableWidget::cellPressed, this,
          [this](int line) { QTimer::singleShot(0, this, [this, line] { assignedLinePressed(line); }); });
  // While the grid is being filled its lines may not match the plan yet; refill updates the
  // captions once at the end instead.
  connect(assigned_, &QTableWidget::currentCellChanged, this, [this] {
    if (!filling_) updateCaptions();
  });
  connect(&session_, &app::ui::PlanSession::resourceChoiceChanged, this, &ResourcesPanel::followChoice);
  // The lists show resources, assignments and the tasks' names and flags; each
  // calculation fills them afresh as well, as it always has.
  using editing::PlanGroup;
  session_.followChanges(this, PlanGroup::Resources | PlanGroup::Rows | PlanGroup::Dates, [this] { queueRefill(); });
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &ResourcesPanel::queueRefill);
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, &ResourcesPanel::queueRefill);
  hide();
}

// Refills directly, because queueRefill ignores changes while the panel is hidden and the grids
// may be out of date.
void ResourcesPanel::open() {
  refill();
  show();
  raise();
  schedulePanel_->refill();
  schedulePanel_->showCurrentCell();
}

QTableView* ResourcesPanel::scheduleGrid() const { return schedulePanel_->scheduleGrid(); }
QTableView* ResourcesPanel::costGrid() const { return schedulePanel_->costGrid(); }
QListWidget* ResourcesPanel::usersList() const { return schedulePanel_->usersList(); }
QButtonGroup* ResourcesPanel::usersMode() const { return schedulePanel_->usersMode(); }
ResourceScheduleModel& ResourcesPanel::scheduleModel() const { return schedulePanel_->scheduleModel(); }

// The grid row is clamped into the plan's range, so with any resources there is always an answer.
// With 3 resources, no current row gives -1 + 1 = 0, raised to 1, and a current row of 4 gives 5,
// lowered to 3.
int ResourcesPanel::selectedResource() const {
  const int count = session_.plan().resourceCount;
  if (count < 1) return 0;
  return std::clamp(masterList_->currentRow() + 1, 1, count);
}

// Translates the current line into the plan's assignment number, relying on the grid lines having
// the order of AssignmentsOf. A task without assignments has an empty list, so the result is 0
// even when the grid shows a line saying so.
int ResourcesPanel::selectedAssignment() const {
  const int row = assigned_->currentRow();
  const std::vector<int> rows = AssignmentsOf(session_.plan(), session_.currentTask());
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  return rows[static_cast<size_t>(row)];
}

void ResourcesPanel::requestRecalculation() {
  // The users list and the emphasis follow the selection, so a new selection asks
  // for a calculation as an edit does.
  session_.plan().recalcNeeded = 1;
  // The flag above is set on the plan directly and not through session_.edit, so merely selecting
  // a resource does not pass through an edit.
  session_.session().refresh.Request(editing::DeferredRefresh::NextTick);
}

// AddResource reports the new row through the captured variable, and 0 means nothing was added.
void ResourcesPanel::addResource() {
  int row = 0;
  session_.edit("Add a resource", [&row](model::ProjectData& plan) {
    row = AddResource(plan);
    return row != 0;
  });
  if (row == 0) return;
  // Refilled at once and not queued, because the new row must exist in the grid before it can be
  // made current.
  refill();
  masterList_->setCurrentCell(row - 1, 0);
  masterList_->setFocus();
  requestRecalculation();
}

// Writes all three cells of the row back to the plan, whichever one was edited. The texts are read
// before the edit, while the grid still holds what the user typed.
void ResourcesPanel::masterCellEdited(QTableWidgetItem* item) {
  if (filling_ || !item) return;
  const int row = item->row() + 1;
  if (row > session_.plan().resourceCount) return;
  // This is a copy taken before the edit. By the time CheckResourceName runs, the row may already
  // hold the new name.
  const std::string savedName = session_.plan().resources.name[row];
  const std::string name = CellText(masterList_, item->row(), 0).toStdString();
  const std::string cost = CellText(masterList_, item->row(), 1).toStdString();
  const std::string limit = CellText(masterList_, item->row(), 2).toStdString();
  const bool nameCell = item->column() == 0;
  std::optional<model::Refusal> refusal;
  session_.edit("Edit resource", [&](model::ProjectData& plan) {
    SetResourceRow(plan, row, name, cost, limit);
    if (nameCell) refusal = CheckResourceName(plan, row, savedName);
    return true;
  });
  // The grid shows what the plan keeps once this edit has returned.
  queueRefill();
  requestRecalculation();
  // The message opens only after the itemChanged signal has returned, so no dialog runs inside the
  // grid's own edit handling. The refusal is captured by value because the local variable is gone
  // by then.
  if (refusal)
    QTimer::singleShot(0, this, [this, refusal = *refusal] { app::ui::ShowRefusal(session_.prompter(), refusal); });
}

// A resource still used by a task is refused before any question is asked, and the user is taken
// to the first such task. Only an unused one reaches the confirmation.
void ResourcesPanel::deleteSelectedResource() {
  const int row = selectedResource();
  if (row == 0) return;
  if (const int task = FirstTaskUsing(session_.plan(), row)) {
    session_.goToTask(task);
    session_.prompter().inform("You may not delete a resource which is in use.", model::Caption::InvalidAction,
                               Prompter::Warning);
    return;
  }
  const QString question = "Sure you want to delete resource: " + Q(session_.plan().resources.name[row]) + "?";
  if (session_.prompter().ask(question, model::Caption::PleaseConfirm, Prompter::Ok | Prompter::Cancel,
                              Prompter::Question) != Prompter::Ok)
    return;
  session_.edit("Delete resource", [row](model::ProjectData& plan) { return DeleteResource(plan, row); });
  refill();
  requestRecalculation();
}

// Both arguments are resource numbers counted from 1. After a move from 2 to 5, grid row 4 becomes
// current, so the selection stays with the moved resource.
void ResourcesPanel::moveResource(int from, int to) {
  if (!session_.edit("Move resource", [from, to](model::ProjectData& plan) { return MoveResource(plan, from, to); }))
    return;
  refill();
  masterList_->setCurrentCell(to - 1, 0);
  requestRecalculation();
}

// An assignment number of 0 makes the edit function return false. A refusal leaves the grids as
// they are and only shows its message.
void ResourcesPanel::assignSelected() {
  const int resource = selectedResource();
  const int task = session_.currentTask();
  if (resource == 0) return;
  AssignOutcome outcome;
  session_.edit("Assign resource", [&](model::ProjectData& plan) {
    outcome = AssignResource(plan, task, resource);
    return outcome.assignment != 0;
  });
  if (outcome.refusal) {
    app::ui::ShowRefusal(session_.prompter(), *outcome.refusal);
    return;
  }
  refill();
  const std::vector<int> rows = AssignmentsOf(session_.plan(), task);
  const auto at = std::find(rows.begin(), rows.end(), outcome.assignment);
  if (at != rows.end()) assigned_->setCurrentCell(static_cast<int>(at - rows.begin()), 2);
  requestRecalculation();
}

// Only the amount column can change an assignment; the name and cost cells are read-only. The
// calculation is asked for through the edit's own option, so requestRecalculation is not called
// here.
void ResourcesPanel::amountEdited(QTableWidgetItem* item) {
  if (filling_ || !item || item->column() != 2) return;
  const std::vector<int> rows = AssignmentsOf(session_.plan(), session_.currentTask());
  // A line without an assignment behind it, such as the one shown for a task without resources,
  // has nothing to edit.
  if (item->row() >= static_cast<int>(rows.size())) return;
  const int assignment = rows[static_cast<size_t>(item->row())];
  const std::string amount = item->text().toStdString();
  session_.edit("Resource amount",
                [&](model::ProjectData& plan) { return SetAssignmentAmount(plan, assignment, amount); },
                {.recalc = app::ui::Recalc::AfterPause});
  // Queued because the item that sent this signal is one the refill would rewrite.
  queueRefill();
  // The editor has closed on the amount: the day schedule shows its use once the signal has returned.
  QTimer::singleShot(0, &session_, &app::ui::PlanSession::commitTyping);
}

void ResourcesPanel::removeSelected() {
  const int assignment = selectedAssignment();
  if (assignment == 0) return;
  session_.edit("Remove resource from task",
                [assignment](model::ProjectData& plan) { return RemoveAssignment(plan, assignment); });
  refill();
  requestRecalculation();
}

// Passes the user's selection on to the session and keeps the schedule row already chosen. Should
// the session announce the choice, followChoice finds this row already current and stops, so the
// two do not call each other in a loop.
void ResourcesPanel::chooseResource(int row) {
  if (row < 1 || row > session_.plan().resourceCount) return;
  session_.chooseResource(row, session_.resourceChoice().scheduleRow);
  updateCaptions();
  requestRecalculation();
}

void ResourcesPanel::assignedLinePressed(int line) {
  const std::vector<int> rows = AssignmentsOf(session_.plan(), session_.currentTask());
  if (line < 0 || line >= static_cast<int>(rows.size())) return;
  const int resource = session_.plan().assignments.resource[rows[static_cast<size_t>(line)]];
  if (resource < 1 || resource > masterList_->rowCount()) return;
  // filling_ is left unset on purpose: the currentCellChanged signal then runs chooseResource, so
  // pressing a line chooses its resource for the session too. The column is raised to 0 because it
  // is -1 when no cell is current.
  if (masterList_->currentRow() != resource - 1)
    masterList_->setCurrentCell(resource - 1, std::max(masterList_->currentColumn(), 0));
}

// A task that does not use the resource keeps its current line. The loop does not stop at a match,
// so if several lines hold the resource the last one ends up current.
void ResourcesPanel::showAssignedLineOf(int resource) {
  const std::vector<int> rows = AssignmentsOf(session_.plan(), session_.currentTask());
  for (size_t k = 0; k < rows.size(); ++k)
    if (session_.plan().assignments.resource[rows[k]] == resource)
      assigned_->setCurrentCell(static_cast<int>(k), std::max(assigned_->currentColumn(), 0));
}

void ResourcesPanel::followChoice() {
  const int row = session_.resourceChoice().selectedResource;
  if (row < 1 || row > masterList_->rowCount() || row - 1 == masterList_->currentRow()) return;
  // The choice came from the session, so chooseResource must not run and send it back with another
  // calculation request. The handler is skipped as a whole, which is why the captions are updated
  // separately below.
  filling_ = true;
  masterList_->setCurrentCell(row - 1, std::max(masterList_->currentColumn(), 0));
  filling_ = false;
  updateCaptions();
}

// Several changes within one event lead to a single refill. Requests made while the panel is
// hidden are dropped, since open() refills anyway.
void ResourcesPanel::queueRefill() {
  if (refillQueued_ || !isVisible()) return;
  refillQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the refill, so that a change arriving during it can queue another one.
    refillQueued_ = false;
    refill();
  });
}

// Does nothing during a bulk update, which leaves the grids as they were. Otherwise filling_ spans
// both fills, and the captions come last because they read the selection the fills have just set.
void ResourcesPanel::refill() {
  if (session_.plan().bulkUpdate) return;
  filling_ = true;
  fillMasterList();
  fillAssigned();
  filling_ = false;
  updateCaptions();
}

void ResourcesPanel::fillMasterList() {
  const model::ProjectData& plan = session_.plan();
  // Read before the row count changes, because removing rows can move the current cell.
  const int current = masterList_->currentRow();
  const int column = std::max(masterList_->currentColumn(), 0);
  // An empty list has nothing to choose or edit until a resource is added.
  masterList_->setEnabled(plan.resourceCount > 0);
  masterList_->setRowCount(plan.resourceCount);
  for (int r = 1; r <= plan.resourceCount; ++r) {
    SetCell(masterList_, r - 1, 0, Q(plan.resources.name[r]), true);
    SetCell(masterList_, r - 1, 1, QString::number(plan.resources.costPerDay[r]), true);
    SetCell(masterList_, r - 1, 2, Q(LimitCellText(plan.resources.limit[r])), true);
  }
  // If row 4 of five was current and one resource was deleted, the clamp gives row 3, the new last
  // one. The test for an empty list is needed because clamping to an upper bound of -1 is not
  // allowed.
  if (plan.resourceCount > 0) masterList_->setCurrentCell(std::clamp(current, 0, plan.resourceCount - 1), column);
}

// AssignedLines may return a line whose assignment is 0, which carries text but stands for no
// assignment; its amount is therefore not editable.
void ResourcesPanel::fillAssigned() {
  const model::ProjectData& plan = session_.plan();
  const int task = session_.currentTask();
  const std::vector<AssignedLine> lines = AssignedLines(plan, task);
  const int current = assigned_->currentRow();
  assigned_->setRowCount(static_cast<int>(lines.size()));
  for (size_t k = 0; k < lines.size(); ++k) {
    const int row = static_cast<int>(k);
    const bool real = lines[k].assignment != 0;
    SetCell(assigned_, row, 0, Q(lines[k].name), false);
    SetCell(assigned_, row, 1, Q(lines[k].cost), false);
    SetCell(assigned_, row, 2, Q(lines[k].amount), real);
  }
  const QString taskName = task >= 1 && task <= plan.taskCount ? Q(plan.tasks.name[task]) : QString();
  // The name is inserted last, so a percent sign followed by a digit in a task name is not taken
  // for a placeholder.
  assigned_->setHorizontalHeaderLabels({QString("Resources for [%1] %2").arg(task).arg(taskName), "Cost", "Amount"});
  const bool placeholder = lines.size() == 1 && lines[0].assignment == 0;
  // A lone explanatory line is selected at its text, a real assignment at its amount. The clamp
  // relies on AssignedLines returning at least one line.
  assigned_->setCurrentCell(std::clamp(current, 0, static_cast<int>(lines.size()) - 1), placeholder ? 0 : 2);
  // On another task, the chosen resource's line is the one selected, as after a users-list choice.
  if (task != assignedTask_) {
    // Remembering the task means a refill for the same task keeps the line the user selected. The
    // starting value of -1 makes the first fill count as a new task.
    assignedTask_ = task;
    showAssignedLineOf(session_.resourceChoice().selectedResource);
  }
}

// Must run after the grids match the plan, because both selections are read from the grids'
// current rows.
void ResourcesPanel::updateCaptions() {
  const model::ProjectData& plan = session_.plan();
  const int task = session_.currentTask();
  const AssignCaption caption = AssignCaptionFor(plan, selectedResource(), task);
  assign_->setText(Q(caption.caption));
  assign_->setToolTip(Q(caption.hint));
  // The range is tested first, since the flags may be read only for a task that exists. Header
  // tasks cannot be given resources here, so the button is disabled for them.
  const bool group = task >= 1 && task <= plan.taskCount && model::IsHeader(plan.tasks.flags[task]);
  assign_->setEnabled(plan.resourceCount > 0 && !group);
  const int assignment = selectedAssignment();
  remove_->setEnabled(assignment != 0);
  if (assignment != 0) {
    const int r = plan.assignments.resource[assignment];
    remove_->setText("Remove " + Q(plan.resources.name[r]) + " from " + Q(plan.tasks.name[task]));
  } else {
    remove_->setText("Remove Selected Resource From Task");
  }
}

void ResourcesPanel::loadList() {
  // Assignments refer to resources by row number, and a different list would give those numbers
  // another meaning.
  if (session_.plan().assignmentCount > 0) {
    session_.prompter().inform("A master resource list can be loaded only while no resource is assigned to a task.",
                               model::Caption::Sorry, Prompter::Warning);
    return;
  }
  app::ui::FileDialogRequest request;
  request.title = "Load Master Resource List";
  request.filter = "Quorvel Resource Files(*.QVR)";
  request.defaultExtension = "QVR";
  request.folder = listFolder_;
  const app::ui::FileDialogAnswer answer = session_.fileChooser().chooseOpen(request);
  if (!answer.accepted()) return;
  // Remembered even if the load then fails, so the next attempt opens in the same folder.
  listFolder_ = QFileInfo(answer.path).absolutePath();
  files::ResourceListOutcome outcome;
  session_.edit("Load Master Resource List",
                [&](model::ProjectData& plan) {
                  outcome = files::LoadResourceListFile(answer.path.toStdString(), plan);
                  return outcome.ok;
                },
                {.marksRecalc = true});
  if (!outcome.ok) {
    // Relies on the loader setting a refusal whenever ok is false.
    app::ui::ShowRefusal(session_.prompter(), *outcome.refusal);
    return;
  }
  refill();
  requestRecalculation();
}

// Only reads the plan, so it needs neither an edit nor a refill nor a calculation.
void ResourcesPanel::saveList() {
  app::ui::FileDialogRequest request;
  request.title = "Save Master Resource List";
  request.filter = "Quorvel Resource Files(*.QVR)";
  request.defaultExtension = "QVR";
  request.suggestedName = "Resource";
  const app::ui::FileDialogAnswer answer = session_.fileChooser().chooseSave(request);
  if (!answer.accepted()) return;
  if (!files::SaveResourceListFile(answer.path.toStdString(), session_.plan()))
    session_.prompter().inform("Unable to save file: " + answer.path, model::Caption::UnableToSave, Prompter::Error);
}

// Returning true keeps the key from the grid. Other events, and keys not handled here, go on to
// the base class.
bool ResourcesPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == masterList_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) {
      // Del alone is swallowed without effect; only with Ctrl does it delete. The deletion waits
      // for the key press to finish because it may open a dialog.
      if (key->modifiers() & Qt::ControlModifier) QTimer::singleShot(0, this, &ResourcesPanel::deleteSelectedResource);
      return true;
    }
  }
  if (watched == assigned_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Ins sends the user to the master list to pick a resource to assign.
    if (key == Qt::Key_Insert) {
      // fillMasterList disables an empty list, and a disabled widget cannot take the focus.
      masterList_->setEnabled(true);
      masterList_->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // Swallowed so that Del does nothing in this grid; an assignment is removed with the button
    // below it.
    if (key == Qt::Key_Delete) return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace resources::ui
