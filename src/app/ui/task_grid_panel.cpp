/*
 * Builds the task table with its header strip and keeps it in step with the plan held by the main
 * window. Grid row r shows plan task r, and row 0 holds the titles. A change of current cell runs
 * through TaskGridClick to UpdateTaskList and writeRows, which copy the plan into the cells; a
 * keystroke in the editor runs the other way, through TaskGridSetEditText into the plan. Keys and
 * the popup menu act on the current row and hand row changes to the main window's row commands and
 * menu actions. While the plan's bulkUpdate is set, cells are not rewritten and selection changes
 * are ignored.
 */
#include "app/ui/task_grid_panel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ui/main_window.h"
#include "app/ui/prompter.h"
#include "app/ui/row_commands.h"
#include "app/ui/string_grid.h"
#include "app/ui/task_grid_drawing.h"
#include "app/ui/task_options_panel.h"
#include "app/ui/tool_tip_panel.h"
#include "editing/cell_edit.h"
#include "editing/grid_keys.h"
#include "editing/task_cell_style.h"
#include "editing/task_grid_text.h"
#include "model/text_encoding.h"

namespace app::ui {
namespace {

constexpr int kDefaultColWidth = 64;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A small coloured legend cell over the grid.
QLabel* LegendLabel(const QString& text, const char* colour, const QString& hint, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The text colour is fixed along with the background, so the label stays legible whatever the
  // desktop theme.
  label->setStyleSheet(QString("background:%1; color:black; padding:0 4px;").arg(colour));
  label->setToolTip(hint);
  return label;
}

}  // namespace

// The layout must exist before buildHeader, which adds its row to it, and the header goes in
// before the grid so that it sits above. The handlers are connected after setUpGrid, so nothing
// the grid emits during set-up reaches them. They capture this panel but are tied to main_ as
// context, so the panel has to live as long as the grid can still emit.
TaskGridPanel::TaskGridPanel(TQuorvelF1& main, QWidget* parent) : main_(main) {
  box_ = new QWidget(parent);
  auto* layout = new QVBoxLayout(box_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  buildHeader(box_);
  grid_ = new StringGrid(box_);
  grid_->setObjectName("TaskGrid");
  layout->addWidget(grid_, 1);
  setUpGrid();

  QObject::connect(grid_, &StringGrid::selectCell, &main_, [this](int, int) { TaskGridClick(); });
  QObject::connect(grid_, &StringGrid::setEditText, &main_,
                   [this](int col, int row, const QString& text) { TaskGridSetEditText(col, row, text); });
  QObject::connect(grid_, &StringGrid::mousePressed, &main_,
                   [this](Qt::MouseButton b, const QPoint& p) { TaskGridMouseDown(b, p); });
  QObject::connect(grid_, &StringGrid::mouseMoved, &main_, [this](const QPoint& p) { TaskGridMouseMove(p); });
  QObject::connect(grid_, &StringGrid::focusLeft, &main_, [this] { TaskGridExit(); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid_, &QWidget::customContextMenuRequested, &main_, [this](const QPoint& p) { showPopup(p); });
  grid_->setKeyDown([this](QKeyEvent& e) { return TaskGridKeyDown(e); });
  grid_->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool s) {
    return TaskGridDrawCell(p, c, r, rect, s);
  });
}

void TaskGridPanel::buildHeader(QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(new QLabel("Task Details:", parent));
  row->addWidget(LegendLabel("Precedent", "#FF00FF",
                             "Precedents to the currently selected task are indicated by this colour", parent));
  row->addWidget(
      LegendLabel("Current", "#00FFFF", "The currently selected task is indicated by this colour", parent));
  row->addWidget(LegendLabel("Dependent", "#FFFF00",
                             "Dependents to the currently selected task are indicated by this colour", parent));
  auto* lastRow = new QLabel("Last Row is selected - Down Arrow will add another row", parent);
  lastRow->setObjectName("LastRowLabel");
  lastRow->setVisible(false);
  row->addWidget(lastRow);
  row->addStretch(1);
  toggleSize_ = new QPushButton("Show More Rows", parent);
  toggleSize_->setObjectName("ToggleTaskGridSize");
  QObject::connect(toggleSize_, &QPushButton::clicked, &main_, [this] { ToggleTaskGridSizeClick(); });
  row->addWidget(toggleSize_);
  auto* goBack = new QPushButton("Go Back", parent);
  goBack->setObjectName("GoBack");
  // The button starts disabled and is not connected here; other code can reach it through its
  // object name.
  goBack->setEnabled(false);
  row->addWidget(goBack);
  static_cast<QVBoxLayout*>(box_->layout())->addLayout(row);
}

// Columns are created before widths and titles are set on them. With a default width of 64, column
// 0 gets 32 pixels, the name column 320, and the whole grid 672 + 56 = 728.
void TaskGridPanel::setUpGrid() {
  grid_->setDefaultColWidth(kDefaultColWidth);
  grid_->setColCount(editing::TaskGridColumns);
  grid_->setRowCount(2);
  grid_->setFixedRows(1);
  grid_->setFixedCols(1);
  grid_->setColWidth(0, kDefaultColWidth / 2);
  grid_->setColWidth(1, kDefaultColWidth * 5);
  grid_->setColWidth(7, 28);
  grid_->setFixedHeight(ShortHeight);
  grid_->setFixedWidth(static_cast<int>(kDefaultColWidth * 10.5) + 56);
  for (int c = 0; c < editing::TaskGridColumns; ++c) grid_->setCell(c, 0, editing::TaskGridTitles[c]);
  // Only the name and the duration are edited, in place, with the editor always open.
  grid_->setCanSelect([this](int col, int row) {
    return editing::TaskGridCellSelectable(*main_.programState().plan, col, row);
  });
  // This switch covers the whole grid. What narrows editing is the selection rule above, since the
  // editor opens only on a cell that has become current.
  grid_->setEditable(true);
  grid_->setAlwaysShowEditor(true);
}

int TaskGridPanel::currentRow() const { return grid_->row(); }

// The state is read from the height itself, with no separate flag; ToggleTaskGridSizeClick
// therefore keeps the tall grid at least one pixel above ShortHeight.
bool TaskGridPanel::tall() const { return grid_->height() > ShortHeight; }

// Takes the row first, while the grid's own call takes the column first. A cell the selection rule
// refuses does not become current, so callers can't assume the move happened.
void TaskGridPanel::makeCurrent(int row, int col) {
  grid_->setFocus();
  grid_->setCurrentCell(col, row);
}

void TaskGridPanel::writeRows() {
  const model::ProjectData& plan = *main_.programState().plan;
  // One row more than the tasks, for the titles: 5 tasks give 6 rows, numbered 0 to 5. The count
  // is adjusted even during a bulk update; only the texts wait.
  grid_->setRowCount(plan.taskCount + 1);
  if (plan.bulkUpdate) return;
  for (int r = 1; r <= plan.taskCount; ++r) {
    const auto texts = editing::TaskGridRowTexts(plan, r, main_.programState().dateFormat);
    for (int c = 0; c < editing::TaskGridColumns; ++c) grid_->setCell(c, r, Q(texts[c]));
  }
}

void TaskGridPanel::UpdateTaskList() {
  model::ProjectData& plan = *main_.programState().plan;
  writeRows();
  if (plan.bulkUpdate) return;
  // With no current task row the captions fall back to row 1.
  const int current = std::max(currentRow(), 1);
  main_.action("DeleteTask")->setText(QString("Delete Task %1").arg(current));
  main_.action("InsertTask")->setText(QString("Insert Task above %1").arg(current));
  main_.action("AddTask")->setText(QString("Add Task below %1").arg(plan.taskCount));
  main_.UpdatePrecedenceList();
  main_.commands().run("UpdateResourceList");
  main_.commands().run("UpdateAdmin");
  // The cells report a change only when their text differs, so a cell whose colour alone depends
  // on the new selection needs this explicit repaint.
  grid_->viewport()->update();
}

void TaskGridPanel::TaskGridClick() {
  model::ProjectData& plan = *main_.programState().plan;
  // A selection change raised while the refresh below is running comes back here and returns at
  // once, which stops the refresh from nesting. Each path past this line has to reach the end,
  // where the flag is cleared and the cursor restored.
  if (currentRow() < 1 || plan.bulkUpdate || inRowSelection_) return;
  inRowSelection_ = true;
  main_.update();
  if (main_.windowState().rowPickedUp) main_.rowCommands().dropAt(currentRow());
  main_.commands().run("ForgetLagGridRow");
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Read only after a picked-up row has been dropped, so the options shown belong to whatever row
  // the drop left current.
  const int row = currentRow();
  if (row >= 1 && row <= plan.taskCount) main_.taskOptions().showRowType(plan.tasks.flags[row]);
  UpdateTaskList();
  for (const char* name : {"DrawBarChart", "DrawPert", "UpdateResources", "PrepareTaskSpread"})
    main_.commands().run(name);
  plan.recalcNeeded = 1;
  main_.windowState().refresh.Request(editing::DeferredRefresh::Soon);
  QGuiApplication::restoreOverrideCursor();
  inRowSelection_ = false;
}

// Works from the grid rather than the signal's arguments: the cell already holds the typed text,
// and the column is the grid's current one. The plan still has the old name until ApplyCellEdit
// runs, which is what lets a refused erase be undone.
void TaskGridPanel::TaskGridSetEditText(int, int row, const QString&) {
  model::ProjectData& plan = *main_.programState().plan;
  if (row < 1 || row > plan.taskCount) return;
  const std::string nameCell = grid_->cell(1, row).toStdString();
  if (editing::NameEraseNeedsQuestion(plan, row, nameCell)) {
    const auto answer = main_.prompter().ask(editing::NameEraseText, editing::NameEraseCaption,
                                             Prompter::Ok | Prompter::Cancel, Prompter::Warning);
    if (answer != Prompter::Ok) {
      const QString stored = Q(plan.tasks.name[row]);
      grid_->setCell(1, row, stored);
      // The open editor has its own copy of the text, so restoring the cell alone would leave the
      // erased name on screen.
      if (grid_->editor() && grid_->col() == 1 && grid_->row() == row) grid_->editor()->setText(stored);
      return;
    }
    // A refresh while the question was open may have written the stored name back.
    grid_->setCell(1, row, Q(nameCell));
  }
  const int col = grid_->col();
  const auto change = editing::ApplyCellEdit(plan, row, col, nameCell, grid_->cell(2, row).toStdString());
  if (col == 1) {
    if (main_.action("GanttButton")->isChecked()) main_.commands().run("DrawBarChart");
    if (main_.action("PertButton")->isChecked()) main_.commands().run("DrawPert");
  }
  // The name was shortened on its way into the plan, so the cell and the editor are set to the
  // stored form; otherwise they would show more than the plan holds.
  if (change.nameCut && grid_->editor() && grid_->col() == 1 && grid_->row() == row) {
    grid_->setCell(1, row, Q(plan.tasks.name[row]));
    grid_->editor()->setText(Q(plan.tasks.name[row]));
  }
  // Requested for later instead of run here, so typing a duration of several digits does not
  // refresh at each one.
  if (change.durationEdited) main_.windowState().refresh.Request(editing::DeferredRefresh::AfterPause);
  for (const char* name : {"DeleteTask", "InsertTask", "AddTask", "SaveButton"}) main_.enableAction(name, true);
  main_.commands().run("EnablePrecedenceControls");
}

// Gathers the key, modifiers and grid position into a plain state, lets DecideGridKey choose, then
// carries out the choice. The result tells the grid whether the key is used up.
bool TaskGridPanel::TaskGridKeyDown(QKeyEvent& event) {
  const model::ProjectData& plan = *main_.programState().plan;
  editing::GridKeyState state;
  switch (event.key()) {
    case Qt::Key_Tab: state.key = editing::GridKey::Tab; break;
    case Qt::Key_Insert: state.key = editing::GridKey::Insert; break;
    case Qt::Key_Delete: state.key = editing::GridKey::Delete; break;
    case Qt::Key_Down: state.key = editing::GridKey::Down; break;
    // Other keys stay with the grid and its editor. Qt delivers Shift+Tab as Key_Backtab, so it
    // normally leaves here too.
    default: return false;
  }
  state.shift = event.modifiers() & Qt::ShiftModifier;
  state.alt = event.modifiers() & Qt::AltModifier;
  state.ctrl = event.modifiers() & Qt::ControlModifier;
  state.currentRow = currentRow();
  state.currentColumn = grid_->col();
  state.taskCount = plan.taskCount;
  state.assistanceChecked = main_.action("Assistance1")->isChecked();
  state.firstTabHelpShown = main_.windowState().firstTabHelpShown;
  const editing::GridKeyDecision decision = editing::DecideGridKey(state);
  // Declining the question skips the action, but the key is still consumed or passed on as
  // decided.
  if (decision.askLastRow &&
      main_.prompter().ask(editing::LastRowText, editing::LastRowCaption, Prompter::Ok | Prompter::Cancel,
                           Prompter::Question) != Prompter::Ok)
    return decision.consumed;
  switch (decision.action) {
    case editing::GridKeyAction::ShowTabHelp:
      // Set before the help runs, so the next Tab is decided with the help marked as shown.
      main_.windowState().firstTabHelpShown = true;
      main_.commands().run(QString("HelpContext%1").arg(editing::TabHelpContext));
      break;
    case editing::GridKeyAction::OpenInsertPanelSmall: main_.commands().run("ShowInsertPanelSmall"); break;
    case editing::GridKeyAction::InsertRow: main_.rowCommands().insertFromKey(decision.linkBelow, decision.linkAbove); break;
    case editing::GridKeyAction::DeleteRow: main_.rowCommands().DeleteTask(); break;
    case editing::GridKeyAction::AppendRow: main_.rowCommands().appendFromKey(decision.linkAbove); break;
    case editing::GridKeyAction::OpenInsertPanelBelow: main_.commands().run("ShowInsertPanelBelow"); break;
    case editing::GridKeyAction::None: break;
  }
  return decision.consumed;
}

// Moves to the pressed row but keeps the current column, or column 1 if there is none: with the
// name cell of row 2 current, a press anywhere in row 4 asks for the name cell of row 4. The
// button is not looked at. Presses outside the rows or on the titles do nothing.
void TaskGridPanel::TaskGridMouseDown(Qt::MouseButton, const QPoint& pos) {
  const int row = grid_->rowAtPoint(pos);
  if (row < 1 || row >= grid_->rowCount() || currentRow() < 1) return;
  makeCurrent(row, grid_->col() >= 1 ? grid_->col() : 1);
  const auto& plan = *main_.programState().plan;
  if (plan.tasks.flags[row] & model::FlagConstraintMask) main_.commands().run("UpdateFinishCalendar");
}

void TaskGridPanel::TaskGridMouseMove(const QPoint& pos) {
  const auto& plan = *main_.programState().plan;
  const int x = pos.x() + grid_->horizontalScrollBar()->value();
  const int row = grid_->rowAtPoint(pos);
  const int col0 = grid_->colWidth(0), col1 = grid_->colWidth(1);
  ToolTipPanel& tip = main_.toolTip();
  // Over the name column no tip is shown. At the initial widths this covers x from 33 to 352, so
  // the x <= 300 test for notes below can then only succeed over the row numbers, up to x = 32.
  if (x > col0 && x <= col0 + col1) {
    tip.hide();
    return;
  }
  const bool taskRow = row >= 1 && row < grid_->rowCount() && row >= grid_->topRow() && row <= plan.taskCount;
  QString text;
  // The levelling message is tried first, and notes need at least two characters to be shown.
  if (taskRow && grid_->colAtPoint(pos) == 2 && editing::RowHasUsedUndoEntry(plan, row)) {
    text = "This duration has been adjusted for resource levelling";
  } else if (taskRow && x <= 300 && model::Utf8Length(plan.tasks.notes[row]) >= 2) {
    text = " " + Q(plan.tasks.notes[row]);
  }
  if (text.isEmpty()) {
    tip.hide();
    return;
  }
  // The tip is placed in main window coordinates, a little right of and below the pointer.
  tip.showAt(text, grid_->viewport()->mapTo(&main_, pos) + QPoint(13, 19));
}

void TaskGridPanel::TaskGridExit() {
  if (main_.programState().plan->lastCalcSeconds == 0) main_.UpdatePrecedenceList();
}

bool TaskGridPanel::TaskGridDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool) {
  return PaintTaskGridCell(painter, main_, *grid_, col, row, rect);
}

// Rewrites the captions and enabled states for the current row, so it must run before the menu
// opens. For a header in row 3 named Design, the first item reads: Row 3 "Design" is a
// Group/Header, and it is disabled like the other items marked taskOnly. Without a current task
// row, the menu keeps its earlier captions.
void TaskGridPanel::PopupMenu1Popup() {
  const auto& plan = *main_.programState().plan;
  const int n = currentRow();
  if (n < 1 || n > plan.taskCount) return;
  const bool header = model::IsHeader(plan.tasks.flags[n]);
  const QString quoted = QString(" \"%1\"").arg(Q(plan.tasks.name[n]));
  struct Caption {
    const char* item;
    const char* prefix;
    QString suffix;
    bool taskOnly;
  };
  const Caption captions[] = {
      {"WorkingDays1", "Row ", header ? " is a Group/Header" : " duration is working days", true},
      {"InsertRowAbove1", "Insert New Task above Row ", "", false},
      {"InsertPrecedentRowAbove1", "Insert New Precedent Task above Row ", "", true},
      {"CopyRow1", "Copy Row ", "", false},
      {"CutRow1", "Pick Up and Move Row ", "", false},
      {"DeleteRow1", "Delete Row ", "", false},
      {"SplitTask1", "Split Task in Row ", "", true},
  };
  for (const Caption& c : captions) {
    QAction* item = main_.action(c.item);
    item->setText(c.prefix + QString::number(n) + quoted + c.suffix);
    // Pick Up keeps the state the tick gives it.
    if (QString(c.item) != "CutRow1") main_.enableAction(c.item, !(c.taskOnly && header));
  }
  // Slot 0 of the task names belongs to no grid row; it holds the name of the copied row, and when
  // empty the caption names no rows.
  const std::string& clip = plan.tasks.name[0];
  // Both names go into one arg call, which replaces the markers in a single pass, so a task name
  // containing %2 is left as it is.
  main_.action("PasteCopy1")->setText(clip.empty() ? QString("Insert Copy")
                                                   : QString("Insert Copy of \"%1\" above  \"%2\"")
                                                         .arg(Q(clip), Q(plan.tasks.name[n])));
}

void TaskGridPanel::showPopup(const QPoint& pos) {
  PopupMenu1Popup();
  // The position arrives in viewport coordinates, so it is the viewport, not the grid, that maps
  // it to the screen.
  main_.taskGridMenu()->popup(grid_->viewport()->mapToGlobal(pos));
}

void TaskGridPanel::ToggleTaskGridSizeClick() {
  QWidget* lower = main_.findChild<QWidget*>("LowerArea");
  auto* central = qobject_cast<QBoxLayout*>(box_->parentWidget()->layout());
  if (!tall()) {
    // Down to the status bar: the areas below make room and the grid takes their place.
    if (lower) lower->hide();
    if (central) central->setStretchFactor(box_, 1);
    // Lifts the fixed height by setting both limits. The minimum of ShortHeight + 1 makes tall()
    // true however little room the layout gives, so the next click shrinks the grid again.
    grid_->setMinimumHeight(ShortHeight + 1);
    grid_->setMaximumHeight(QWIDGETSIZE_MAX);
    toggleSize_->setText("Show Task Options");
  } else {
    if (central) central->setStretchFactor(box_, 0);
    grid_->setFixedHeight(ShortHeight);
    if (lower) lower->show();
    toggleSize_->setText("Show More Rows");
    // Brings the current row back into the short view with two rows above it: row 10 puts row 8 at
    // the top. Rows up to 6 cause no scrolling.
    if (currentRow() > 6) grid_->setTopRow(currentRow() - 2);
    grid_->setFocus();
  }
}

}  // namespace app::ui
