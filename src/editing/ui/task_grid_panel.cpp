/*
 * Builds the widget that shows the plan's tasks as an editable table and turns typing, keys,
 * clicks and menu choices into session edits or row commands. A change of the current cell runs
 * selectRow(), which tells the session the current task; the session's own change signal comes
 * back and moves the grid only when the rows differ. Typing passes through onEditText() to
 * applyEditText(), which alone in this class writes typed text to the plan. The session's
 * planChanged signal then has the model re-read the rows. Work that would disturb a running editor
 * or selection is queued to the event loop and checks its conditions again when it runs.
 */
#include "editing/ui/task_grid_panel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/ui/elided_label.h"
#include "app/ui/keep_place.h"
#include "app/ui/number_input.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/shared_rows.h"
#include "app/ui/string_grid.h"
#include "app/ui/tool_tip_panel.h"
#include "app/ui/wide_caption_button.h"
#include "app/ui/window_language.h"
#include "dates/date_format.h"
#include "dates/day_number.h"
#include "editing/cell_edit.h"
#include "editing/grid_keys.h"
#include "editing/task_cell_style.h"
#include "editing/task_grid_text.h"
#include "editing/ui/go_back_button.h"
#include "editing/ui/row_commands.h"
#include "editing/ui/task_grid_drawing.h"
#include "editing/ui/task_grid_model.h"
#include "model/float_mark.h"
#include "model/text_encoding.h"
#include "schedule/baseline.h"

namespace editing::ui {
namespace {

// Plan texts are UTF-8 std::strings, and fromStdString decodes them as such.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A small coloured legend cell over the grid.
QLabel* LegendLabel(const QString& text, const char* colour, const QString& hint, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QString("background:%1; color:black; padding:0 4px;").arg(colour));
  label->setToolTip(hint);
  return label;
}

}  // namespace

// The order of construction matters. buildHeader() adds its row to the box's layout, so the layout
// exists first, and running before the grid is added puts the header above it. setUpGrid() sizes
// columns and so needs the model in place, and buildMenu() makes the menu a child of the grid.
TaskGridPanel::TaskGridPanel(app::ui::PlanSession& session, RowCommands& rows, app::ui::ToolTipPanel& toolTip,
                             QWidget* parent)
    : QObject(parent), session_(session), rows_(rows), toolTip_(toolTip) {
  box_ = new QWidget(parent);
  auto* layout = new QVBoxLayout(box_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  buildHeader(box_);
  grid_ = new app::ui::StringGrid(box_);
  grid_->setObjectName("TaskGrid");
  grid_->setAccessibleName(tr("Task Details"));
  model_ = new TaskGridModel(session_, this);
  grid_->setGridModel(model_);
  layout->addWidget(grid_, 1);
  setUpGrid();
  buildMenu();

  // The signal's column and row are dropped because selectRow() reads the current row from the
  // grid itself.
  connect(grid_, &app::ui::StringGrid::selectCell, this, [this](int, int) { selectRow(); });
  connect(grid_, &app::ui::StringGrid::setEditText, this, &TaskGridPanel::onEditText);
  // Return, Tab or leaving the cell hands the typing over: its refresh runs at once,
  // after the editor's own signal.
  connect(grid_, &app::ui::StringGrid::editorCommitted, &session_, &app::ui::PlanSession::commitTyping,
          Qt::QueuedConnection);
  connect(grid_, &app::ui::StringGrid::typingRefused, this, [this] {
    emit typingRefused(tr("Only the task name and the duration are typed in; this cell is calculated"));
  });
  // The button is ignored, so a press of whichever button the grid reports makes its row current.
  // After a right click the menu's captions then name the row that was clicked.
  connect(grid_, &app::ui::StringGrid::mousePressed, this,
          [this](Qt::MouseButton, const QPoint& p) { onMouseDown(p); });
  connect(grid_, &app::ui::StringGrid::mouseMoved, this, &TaskGridPanel::onMouseMove);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, &TaskGridPanel::showMenu);
  grid_->setKeyDown([this](QKeyEvent& e) { return onKeyDown(e); });
  grid_->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool) { return drawCell(p, c, r, rect); });

  connect(&session_, &app::ui::PlanSession::planChanged, this, &TaskGridPanel::refresh);
  // setUpGrid() has already connected this signal to fitColumns(), and Qt calls slots in the order
  // they were connected, so the columns have their new widths before the cells are read again.
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, &TaskGridPanel::refresh);
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, &TaskGridPanel::refresh);
  // When the change began in selectRow(), the grid is already on that row and is only repainted.
  // The repaint is needed either way, since the legend colours are relative to the current task.
  // Column 0 is never asked for: from there the cell moves to column 1.
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, [this](int row) {
    if (row != currentRow()) grid_->setCurrentCell(std::max(1, grid_->col()), row);
    grid_->viewport()->update();
  });
  // A column below 1 means no preference, so the grid keeps its own column, or takes column 1 if
  // it stands on column 0.
  connect(&session_, &app::ui::PlanSession::goToTaskRequested, this,
          [this](int row, int column) { makeCurrent(row, column >= 1 ? column : std::max(1, grid_->col())); });
  connect(&session_, &app::ui::PlanSession::taskGridFocusRequested, this, [this] { grid_->setFocus(); });
}

void TaskGridPanel::buildHeader(QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(new QLabel(tr("Task Details:"), parent));
  row->addWidget(LegendLabel(tr("Precedent"), "#FF00FF",
                             tr("Precedents to the currently selected task are indicated by this colour"), parent));
  row->addWidget(
      LegendLabel(tr("Current"), "#00FFFF", tr("The currently selected task is indicated by this colour"), parent));
  row->addWidget(LegendLabel(tr("Dependent"), "#FFFF00",
                             tr("Dependents to the currently selected task are indicated by this colour"), parent));
  // Cut short with "..." rather than widen the window; its place stays while it is hidden.
  lastRow_ = new app::ui::ElidedLabel(tr("Last Row is selected - Down Arrow will add another row"), parent);
  lastRow_->setObjectName("LastRowLabel");
  app::ui::KeepPlaceWhenHidden(*lastRow_);
  lastRow_->setVisible(false);
  row->addWidget(lastRow_);
  row->addStretch(1);
  toggleSize_ =
      new app::ui::WideCaptionButton(tr("Show More Rows"), {tr("Show More Rows"), tr("Show Task Options")}, parent);
  toggleSize_->setObjectName("ToggleTaskGridSize");
  connect(toggleSize_, &QPushButton::clicked, this, &TaskGridPanel::toggleSize);
  row->addWidget(toggleSize_);
  goBack_ = NewGoBackButton("GoBack", parent);
  connect(goBack_, &QPushButton::clicked, &session_, &app::ui::PlanSession::goBack);
  row->addWidget(goBack_);
  static_cast<QVBoxLayout*>(box_->layout())->addLayout(row);
}

// Runs once, after the model is set. The connections made here keep the column widths and the
// shared row positions up to date when the font, date format or scroll position changes.
void TaskGridPanel::setUpGrid() {
  grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The name column takes whatever width the measured columns leave.
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  fitColumns();
  connect(grid_, &app::ui::StringGrid::fontChanged, this, &TaskGridPanel::fitColumns);
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, &TaskGridPanel::fitColumns);
  // Only the name and the duration are edited, in place, with the editor always open.
  grid_->setCanSelect([this](int col, int row) { return editing::TaskGridCellSelectable(session_.plan(), col, row); });
  grid_->setAlwaysShowEditor(true);
  // Column 2 is the duration, so its editor is limited to numbers; the name's editor is left as it
  // is.
  grid_->setEditorSetUp([](QLineEdit& editor, int col, int) {
    if (col == 2) app::ui::AcceptNumbers(editor, {});
  });
  // The views beside the grid show its rows: it tells where it stands and follows their scrolling.
  app::ui::SharedRows& shared = session_.display().rows();
  shared.setRowsArea(grid_->viewport());
  auto publish = [this, &shared] {
    shared.setRowHeight(grid_->defaultRowHeight());
    shared.setTopRow(grid_->topRow());
  };
  connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, publish);
  connect(grid_, &app::ui::StringGrid::fontChanged, this, publish);
  // The comparison spares the grid a scroll when the new top row came from its own publish, which
  // keeps the two from answering each other.
  connect(&shared, &app::ui::SharedRows::topRowChanged, this, [this, publish](int row) {
    if (row != grid_->topRow()) grid_->setTopRow(row);
    publish();  // where the grid could go, which may fall short of the row asked for
  });
  // Gives the neighbouring views a row height and top row at once, before there has been a scroll
  // or font change to announce them.
  publish();
}

// Widths come from the texts the columns show in the grid's font, so no date or
// number loses a digit in any language, format or font size.
void TaskGridPanel::fitColumns() {
  // Measured in bold, so a text drawn bold has room too. The padding is two digits wide and
  // therefore grows with the font.
  QFont bold = grid_->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int padding = metrics.horizontalAdvance("00");
  auto widest = [&](std::initializer_list<QString> texts) {
    int width = 0;
    for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
    return width + padding;
  };
  const auto title = [](int col) {
    return app::ui::ShownText("editing::TaskGridTitles", editing::TaskGridTitles[col]);
  };
  grid_->setColWidth(0, widest({"9999", title(0)}));
  grid_->setColWidth(2, widest({"99999", title(2)}));
  const dates::DateFormat& format = session_.display().dateFormat();
  // Month names differ in width between languages, so one date in each month is measured and the
  // widest kept. The 28th exists in every month and has two digits.
  int dateWidth = 0;
  for (int month = 1; month <= 12; ++month)
    dateWidth =
        std::max(dateWidth, metrics.horizontalAdvance(Q(format.Format(dates::DateToDayNumber(28, month, 2026)))));
  // Columns 3 to 6 hold dates. With dates 70 pixels wide and padding of 14, a column gets 84,
  // unless its title measures 90, which makes it 104.
  for (int col = 3; col <= 6; ++col) grid_->setColWidth(col, std::max(dateWidth + padding, widest({title(col)})));
  // The float carries its mark (critical, marginal) and the calendar-day "+".
  grid_->setColWidth(7, widest({QString("-9999+ ") + model::CriticalMarkText,
                                QString("-9999+ ") + model::MarginalMarkText, title(7)}));
  // The baseline's columns scroll into view rather than widen the window past the screen,
  // and the names keep room to be read beside them.
  const int nameWidth = metrics.horizontalAdvance(QString(24, 'n'));
  // The mode has to change before the width is set: a stretched section takes its size from the
  // header and ignores a width set from code. Hiding the baseline stretches the name column again.
  grid_->horizontalHeader()->setSectionResizeMode(1, baselineShown_ ? QHeaderView::Interactive : QHeaderView::Stretch);
  // Taking the larger value keeps a name column that is already wider than 24 letters, for
  // instance one the user has dragged.
  if (baselineShown_) grid_->setColWidth(1, std::max(grid_->colWidth(1), nameWidth));
  for (int i = 0; i < schedule::BaselineColumns; ++i) {
    const int col = TaskGridModel::FirstBaselineColumn + i;
    const QString title = app::ui::ShownText("schedule::BaselineColumnTitles", schedule::BaselineColumnTitles[i]);
    // The first two baseline columns are dates and share the dates' width; the others are sized
    // for a signed number of five digits.
    grid_->setColWidth(col, i < 2 ? std::max(dateWidth + padding, widest({title})) : widest({"-99999", title}));
    grid_->setColumnHidden(col, !baselineShown_);
  }
  // The name column counts for only 16 letters here and the baseline's columns for nothing, so
  // showing them does not raise the minimum width.
  grid_->setMinimumWidth(grid_->colWidth(0) + grid_->colWidth(2) + 4 * grid_->colWidth(3) + grid_->colWidth(7) +
                         metrics.horizontalAdvance(QString(16, 'n')) + grid_->verticalScrollBar()->sizeHint().width() +
                         2 * grid_->frameWidth());
}

// fitColumns() does the showing and hiding, as it also sets the name column's resize mode from the
// same flag. A call that changes nothing returns early and leaves the scroll position alone.
void TaskGridPanel::showBaselineColumns(bool shown) {
  if (shown == baselineShown_) return;
  baselineShown_ = shown;
  fitColumns();
  // Columns asked for come into view, once the grid has laid them out and its scroll bar
  // reaches them.
  QScrollBar* across = grid_->horizontalScrollBar();
  // Drops a scroll still waiting from an earlier call. Without this, showing the columns and
  // hiding them again at once could leave a connection that scrolls the grid at some later range
  // change.
  disconnect(bringBaselineIntoView_);
  if (shown)
    bringBaselineIntoView_ = connect(
        across, &QScrollBar::rangeChanged, this, [across](int, int most) { across->setValue(most); },
        Qt::SingleShotConnection);
}

// The menu is built from a table. Each entry names the TaskGridMenuItems member that receives its
// action, the object name, the caption and the row command to run. An entry without a member is a
// separator, and one without a command is left for another class to connect.
void TaskGridPanel::buildMenu() {
  struct Item {
    QAction* TaskGridMenuItems::*item;
    const char* name;
    const char* text;
    void (RowCommands::*run)();
  };
  static const Item items[] = {
      {&TaskGridMenuItems::workingDays, "WorkingDays1", QT_TR_NOOP("Duration is Working Days"),
       &RowCommands::toggleWorkingDays},
      {nullptr, "", "", nullptr},
      {&TaskGridMenuItems::insertRowAbove, "InsertRowAbove1", QT_TR_NOOP("InsertRowAbove"), &RowCommands::insertTask},
      {&TaskGridMenuItems::insertPrecedentRowAbove, "InsertPrecedentRowAbove1",
       QT_TR_NOOP("Insert Precedent Row Above"), &RowCommands::insertPrecedentRowAbove},
      {&TaskGridMenuItems::pasteCopy, "PasteCopy1", QT_TR_NOOP("Paste Copy"), &RowCommands::pasteCopy},
      {&TaskGridMenuItems::copyRow, "CopyRow1", QT_TR_NOOP("CopyRow"), &RowCommands::copyRow},
      {&TaskGridMenuItems::cutRow, "CutRow1", QT_TR_NOOP("CutRow"), &RowCommands::pickUpRow},
      {&TaskGridMenuItems::deleteRow, "DeleteRow1", QT_TR_NOOP("DeleteRow"), &RowCommands::deleteTask},
      {&TaskGridMenuItems::splitTask, "SplitTask1", QT_TR_NOOP("Split Task"), &RowCommands::splitTask},
      {&TaskGridMenuItems::changeDuration, "ChangeDuration1", QT_TR_NOOP("Change Duration and Adjust Resources"),
       nullptr},
  };
  menu_ = new QMenu(grid_);
  menu_->setObjectName("TaskGridMenu");
  for (const Item& item : items) {
    if (!item.item) {
      menu_->addSeparator();
      continue;
    }
    // QT_TR_NOOP only marks the table's texts for translation; they are translated here.
    // updateMenuCaptions() replaces most of them before the menu is shown.
    QAction* action = menu_->addAction(tr(item.text));
    action->setObjectName(item.name);
    menuItems_.*item.item = action;
    if (item.run) connect(action, &QAction::triggered, this, [rows = &rows_, run = item.run] { (rows->*run)(); });
  }
  menuItems_.workingDays->setCheckable(true);
}

int TaskGridPanel::currentRow() const { return grid_->row(); }

// The row comes first here but the column comes first in setCurrentCell(), so the two arguments
// swap places on the way through.
void TaskGridPanel::makeCurrent(int row, int col) {
  grid_->setFocus();
  grid_->setCurrentCell(col, row);
}

void TaskGridPanel::refresh() {
  model_->refresh();
  grid_->viewport()->update();
}

// Makes the grid's row the session's current task, drops a picked-up row there and asks for a
// recalculation.
void TaskGridPanel::selectRow() {
  model::ProjectData& plan = session_.plan();
  const int row = currentRow();
  // Row 0 holds the titles and is no task. The flag stops a nested call, should setCurrentTask()
  // lead back to a change of cell while this one is still running.
  if (row < 1 || plan.bulkUpdate || inRowSelection_) return;
  inRowSelection_ = true;
  // Ends the run of merged keystrokes, so typing after a change of row starts an undo step of its
  // own.
  session_.endMerge();
  // The drop changes the rows under the grid: it waits until the selection is over.
  if (session_.rowPickedUp())
    QTimer::singleShot(0, this, [this, row] {
      // Asked again because the pick-up may have ended before the timer fired. The row was
      // captured by value, so the drop goes where the user chose even if the current cell has
      // moved since.
      if (session_.rowPickedUp()) rows_.dropAt(row);
    });
  session_.setCurrentTask(row);
  plan.recalcNeeded = 1;
  session_.session().refresh.Request(editing::DeferredRefresh::Soon);
  grid_->viewport()->update();
  inRowSelection_ = false;
}

// Takes each change of the editor's text. Erasing a name may need a confirmation first; anything
// else is stored at once.
void TaskGridPanel::onEditText(int col, int row, const QString& text) {
  if (row < 1 || row > session_.plan().taskCount) return;
  if (col == 1 && editing::NameEraseNeedsQuestion(session_.plan(), row, text.toStdString())) {
    // The question is asked once the editor's signal has returned: a message box
    // inside it would take the focus from an editor that is still running.
    if (eraseQuestionQueued_) return;
    eraseQuestionQueued_ = true;
    QTimer::singleShot(0, this, [this, row] {
      eraseQuestionQueued_ = false;
      // Rows may have been deleted between the keystroke and this call, so the row is checked
      // again before its name is read.
      if (row > session_.plan().taskCount) return;
      const auto answer =
          session_.prompter().ask(editing::NameEraseText, model::Caption::PleaseConfirm,
                                  app::ui::Prompter::Ok | app::ui::Prompter::Cancel, app::ui::Prompter::Warning);
      QLineEdit* editor = grid_->editor();
      // The user may have moved on while the question was open. The editor is touched or read only
      // if it still stands on this row's name.
      const bool editing = editor && grid_->col() == 1 && grid_->row() == row;
      if (answer != app::ui::Prompter::Ok) {
        // Nothing has been stored yet, so the plan still holds the old name and the editor can be
        // refilled from it.
        if (editing) editor->setText(Q(session_.plan().tasks.name[row]));
        grid_->viewport()->update();
        return;
      }
      // On Ok the editor's present text is stored, which may be more than the empty name that
      // raised the question. If the editor has left the cell, the name is erased as confirmed.
      applyEditText(1, row, editing ? editor->text() : QString());
    });
    return;
  }
  applyEditText(col, row, text);
}

// Stores one edit as an undoable step and corrects the editor where the plan kept something else.
// Typing 12 as the duration of row 5 passes the stored name with "12", recalculates after a pause
// and merges under row 5, column 2, so further digits in that cell join the same step. A name is
// stored without recalculation.
void TaskGridPanel::applyEditText(int col, int row, const QString& text) {
  const model::ProjectData& plan = session_.plan();
  // Both values are passed on whichever was typed; the other is copied from the plan before the
  // edit begins.
  const std::string name = col == 1 ? text.toStdString() : plan.tasks.name[row];
  const std::string duration = col == 2 ? text.toStdString() : std::to_string(plan.tasks.duration[row]);
  editing::CellEditResult change;
  session_.edit(col == 1 ? QT_TRANSLATE_NOOP("app::ui::EditSteps", "Typing a Name")
                         : QT_TRANSLATE_NOOP("app::ui::EditSteps", "Typing a Duration"),
                [&](model::ProjectData& p) {
                  // The result is kept outside the lambda because the code after edit() reads it.
                  // The returned value tells the session whether anything was stored.
                  change = editing::ApplyCellEdit(p, row, col, name, duration);
                  return change.stored;
                },
                {.recalc = col >= 2 ? app::ui::Recalc::AfterPause : app::ui::Recalc::None,
                 .merge = {app::ui::MergeKey::Source::TaskCell, row, col}});
  QLineEdit* editor = grid_->editor();
  // Puts the shortened name in the editor, which would otherwise go on showing characters the plan
  // does not hold.
  if (change.nameCut && editor && grid_->col() == 1 && grid_->row() == row)
    editor->setText(Q(session_.plan().tasks.name[row]));
  // Said beside the cell, so typing goes on: a box at every keystroke would stop it.
  if (change.durationHeld && editor && grid_->col() == 2 && grid_->row() == row) {
    editor->setText(QString::number(session_.plan().tasks.duration[row]));
    QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), Q(change.heldNote), editor);
  }
}

// Returns true when the key is dealt with here and false to leave it to the grid and its editor.
// The key, modifiers and position are gathered into a state, DecideGridKey() chooses the action,
// and this method only carries it out.
bool TaskGridPanel::onKeyDown(QKeyEvent& event) {
  // The editor would take these for its own text: they undo and redo plan edits.
  if (event.matches(QKeySequence::Undo)) return session_.undo(), true;
  // Ctrl+Y is accepted besides whatever keys the platform binds to Redo.
  if (event.matches(QKeySequence::Redo) || (event.key() == Qt::Key_Y && event.modifiers() == Qt::ControlModifier))
    return session_.redo(), true;
  const model::ProjectData& plan = session_.plan();
  editing::GridKeyState state;
  switch (event.key()) {
    case Qt::Key_Tab: state.key = editing::GridKey::Tab; break;
    case Qt::Key_Insert: state.key = editing::GridKey::Insert; break;
    case Qt::Key_Delete: state.key = editing::GridKey::Delete; break;
    case Qt::Key_Down: state.key = editing::GridKey::Down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: state.key = editing::GridKey::Return; break;
    // Ordinary typing leaves here, before endMerge() below, so successive characters stay in one
    // undo step.
    default: return false;
  }
  state.shift = event.modifiers() & Qt::ShiftModifier;
  state.alt = event.modifiers() & Qt::AltModifier;
  state.ctrl = event.modifiers() & Qt::ControlModifier;
  state.currentRow = currentRow();
  state.currentColumn = grid_->col();
  state.taskCount = plan.taskCount;
  state.assistanceChecked = session_.assistance();
  const editing::GridKeyDecision decision = editing::DecideGridKey(state);
  // The question appears only if the decision asks for it. Any answer but Ok skips the action, yet
  // the key still counts as consumed or not as decided.
  if (decision.askLastRow && session_.prompter().ask(editing::LastRowText, model::Caption::LastRow,
                                                     app::ui::Prompter::Ok | app::ui::Prompter::Cancel,
                                                     app::ui::Prompter::Question) != app::ui::Prompter::Ok)
    return decision.consumed;
  // Closes the typing step before a row is added or removed, so undoing the row command does not
  // take the typed text with it.
  session_.endMerge();
  switch (decision.action) {
    case editing::GridKeyAction::OpenInsertPanelSmall: session_.requestInsertPanel(false); break;
    case editing::GridKeyAction::InsertRow: rows_.insertFromKey(decision.linkBelow, decision.linkAbove); break;
    case editing::GridKeyAction::DeleteRow: rows_.deleteTask(); break;
    case editing::GridKeyAction::AppendRow: rows_.appendFromKey(decision.linkAbove); break;
    case editing::GridKeyAction::OpenInsertPanelBelow: session_.requestInsertPanel(true); break;
    case editing::GridKeyAction::None: break;
  }
  return decision.consumed;
}

void TaskGridPanel::onMouseDown(const QPoint& pos) {
  const int row = grid_->rowAtPoint(pos);
  // Clicks on the titles or below the last row do nothing, and neither does a click while the grid
  // has no task row current.
  if (row < 1 || row >= grid_->rowCount() || currentRow() < 1) return;
  makeCurrent(row, grid_->col() >= 1 ? grid_->col() : 1);
}

void TaskGridPanel::onMouseMove(const QPoint& pos) {
  const model::ProjectData& plan = session_.plan();
  // Adds the scrolled distance so that x can be compared with column widths counted from the
  // grid's left edge. With columns of 40 and 200 pixels and a scroll of 50, a pointer at 100 gives
  // x = 150, which lies in the name column and shows no tip.
  const int x = pos.x() + grid_->horizontalScrollBar()->value();
  const int row = grid_->rowId(grid_->rowAtPoint(pos));
  const int col0 = grid_->colWidth(0), col1 = grid_->colWidth(1);
  if (x > col0 && x <= col0 + col1) {
    toolTip_.hide();
    return;
  }
  const bool taskRow = row >= 1 && row >= grid_->topRow() && row <= plan.taskCount;
  QString text;
  // The levelling note takes precedence over the task's own notes. Those show only up to x = 300,
  // and since the name column has already returned, that means column 0 or whatever lies between
  // the name column and that limit.
  if (taskRow && grid_->colAtPoint(pos) == 2 && editing::RowHasUsedUndoEntry(plan, row)) {
    text = tr("This duration has been adjusted for resource levelling");
  } else if (taskRow && x <= 300 && model::Utf8Length(plan.tasks.notes[row]) >= 2) {
    text = " " + Q(plan.tasks.notes[row]);
  }
  if (text.isEmpty()) {
    toolTip_.hide();
    return;
  }
  // The tip is placed in window coordinates, a little right of and below the pointer so that it
  // does not cover the cell being pointed at.
  toolTip_.showAt(text, grid_->viewport()->mapTo(grid_->window(), pos) + QPoint(13, 19));
}

bool TaskGridPanel::drawCell(QPainter& painter, int col, int row, const QRect& rect) {
  return PaintTaskGridCell(painter, session_, *grid_, col, row, rect);
}

void TaskGridPanel::updateMenuCaptions() {
  const model::ProjectData& plan = session_.plan();
  const int n = currentRow();
  // Without a task row the captions keep their previous texts, since there is no name or flag to
  // read.
  if (n < 1 || n > plan.taskCount) return;
  const bool header = model::IsHeader(plan.tasks.flags[n]);
  // The leading space belongs to the quoted name, so "Copy Row %1%2" becomes: Copy Row 5 "Paint".
  const QString quoted = QString(" \"%1\"").arg(Q(plan.tasks.name[n]));
  struct Caption {
    QAction* TaskGridMenuItems::*item;
    QString text;  // %1 the row, %2 its task's name in quotes
    bool taskOnly;
  };
  const Caption captions[] = {
      {&TaskGridMenuItems::workingDays,
       header ? tr("Row %1%2 is a Group/Header") : tr("Row %1%2 duration is working days"), true},
      {&TaskGridMenuItems::insertRowAbove, tr("Insert New Task above Row %1%2"), false},
      {&TaskGridMenuItems::insertPrecedentRowAbove, tr("Insert New Precedent Task above Row %1%2"), true},
      {&TaskGridMenuItems::copyRow, tr("Copy Row %1%2"), false},
      {&TaskGridMenuItems::cutRow, tr("Pick Up and Move Row %1%2"), false},
      {&TaskGridMenuItems::deleteRow, tr("Delete Row %1%2"), false},
      {&TaskGridMenuItems::splitTask, tr("Split Task in Row %1%2"), true},
  };
  for (const Caption& c : captions) {
    QAction* item = menuItems_.*c.item;
    // Both values go into one arg() call, which replaces the markers in a single pass. Chained
    // calls would treat a %1 or %2 inside a task's name as a marker.
    item->setText(c.text.arg(QString::number(n), quoted));
    // Pick Up keeps the state the tick gives it.
    if (item != menuItems_.cutRow) item->setEnabled(!(c.taskOnly && header));
  }
  // Slot 0 of the task arrays belongs to no task row; its name is used as that of the copied row.
  const std::string& clip = plan.tasks.name[0];
  menuItems_.pasteCopy->setText(
      clip.empty() ? tr("Insert Copy") : tr("Insert Copy of \"%1\" above  \"%2\"").arg(Q(clip), Q(plan.tasks.name[n])));
}

void TaskGridPanel::showMenu(const QPoint& pos) {
  // Captions are set just before the menu opens, so they match the current row and the copy held
  // at that moment.
  updateMenuCaptions();
  menu_->popup(grid_->viewport()->mapToGlobal(pos));
}

// Switches between the two heights. The signal goes out first, so directly connected receivers
// have rearranged the areas before the grid scrolls.
void TaskGridPanel::toggleSize() {
  tall_ = !tall_;
  // The areas below make room and the grid takes their place, or gives it back.
  emit tallChanged(tall_);
  if (tall_) {
    toggleSize_->setText(tr("Show Task Options"));
  } else {
    toggleSize_->setText(tr("Show More Rows"));
    // The short grid may no longer reach the current row, so it is scrolled to leave two rows
    // above it: row 20 puts row 18 on top. Rows 1 to 6 leave the scroll position as it is.
    if (currentRow() > 6) grid_->setTopRow(currentRow() - 2);
    grid_->setFocus();
  }
}

}  // namespace editing::ui
