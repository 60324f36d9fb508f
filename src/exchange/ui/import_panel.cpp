/*
 * Tasks from the clipboard or a file are read into a grid of text cells, shown in a table, and
 * matched column by column to the task fields before any task is created. Both routes end in
 * showSource, which keeps the grid as source_ and resets the assignment. Picks in the table then
 * change columns_, which is indexed by the checked radio button's id, and showAssignment redraws
 * the shading and the list from it. importTasks passes source_ and the settings to the plan import
 * inside one session edit, then moves to the resulting row and reports what was adjusted or left
 * out.
 */
#include "exchange/ui/import_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <ctime>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/radio_group.h"
#include "exchange/exchange_texts.h"
#include "exchange/html_table_reader.h"
#include "exchange/ui/task_clipboard.h"
#include "files/atomic_file.h"
#include "project/plan_import.h"

namespace exchange::ui {
namespace {

using app::ui::Prompter;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Sources larger than this are read only this far, so no file can exhaust memory.
constexpr size_t MaxSourceBytes = size_t{64} * 1024 * 1024;
// The chosen field's column, as the panel shades it (yellow).
const QColor AssignedColour(0xFF, 0xFF, 0x00);

// Only the last suffix counts and its case does not: "Plan.HTM" is a web page, "plan.html.txt" is
// not. The file's contents are not looked at.
bool IsWebPage(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == "htm" || suffix == "html";
}

}  // namespace

ImportPanel::ImportPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("ImportPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Task Data Import Selection"), "Button13");
  close_ = close;
  auto* help = new QLabel(
      tr("Select the Task Field data item to be imported, then click in the column below from which that data is to be "
         "taken.  Repeat for each Task Field data item being imported."),
      this);
  help->setWordWrap(true);
  layout->addWidget(help);

  auto* top = new QHBoxLayout;
  auto* fieldBox = new QGroupBox(tr("Task Field Being Selected"), this);
  fieldBox->setObjectName("ImportField");
  // The button ids index columns_, so the order of these texts must match the order of the fields
  // in ImportColumns.
  fields_ = app::ui::FillRadioGroup(
      fieldBox, {tr("WBS"), tr("Name/Description"), tr("Duration"), tr("Cost Code"), tr("Manager"), tr("Unique Key"),
                 tr("Percent Complete"), tr("Notes"), tr("Precedents")});
  top->addWidget(fieldBox);
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(new QLabel(tr("Existing Source Columns"), this));
  assigned_ = new QListWidget(this);
  assigned_->setObjectName("ImportColAssigned");
  assigned_->setFrameShape(QFrame::NoFrame);
  // The list only displays the assignment, so it takes neither selection nor focus.
  assigned_->setSelectionMode(QAbstractItemView::NoSelection);
  assigned_->setFocusPolicy(Qt::NoFocus);
  listColumn->addWidget(assigned_);
  top->addLayout(listColumn);
  auto* ticks = new QVBoxLayout;
  omitFirstRow_ = new QCheckBox(tr("First row is column headings (do not import)"), this);
  omitFirstRow_->setObjectName("OmitFirstRow");
  chain_ = new QCheckBox(tr("Link imported tasks into a dependency chain"), this);
  chain_->setObjectName("LinkImported");
  ticks->addWidget(omitFirstRow_);
  ticks->addWidget(chain_);
  ticks->addStretch(1);
  top->addLayout(ticks);
  layout->addLayout(top);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("ImportGrid");
  // The cells are read-only because the import takes its values from source_; text typed here
  // would never reach the tasks.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->horizontalHeader()->setDefaultSectionSize(128);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->verticalHeader()->setDefaultSectionSize(18);
  layout->addWidget(grid_, 1);

  auto* commands = new QHBoxLayout;
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("ImportedOK");
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName("IportCancelButton");
  reset_ = new QPushButton(tr("Reset"), this);
  reset_->setObjectName("Button14");
  commands->addWidget(reset_);
  commands->addStretch(1);
  commands->addWidget(ok_);
  commands->addWidget(cancel_);
  layout->addLayout(commands);

  // Both signals are needed. currentCellChanged follows the keyboard as well as the mouse, while
  // cellClicked catches a click on the cell that is already current, as happens when the next
  // field is to take the same column. A click on another cell runs columnPicked twice with the
  // same result.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int, int column) { columnPicked(column); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int, int column) { columnPicked(column); });
  // Choosing a field moves the current cell to that field's column, in the same row, or in row 0
  // when there is no current cell and currentRow is -1. A field without a column, or a table that
  // has no columns yet, leaves the current cell alone. The blocker keeps this move from being
  // handled as a pick.
  connect(fields_, &QButtonGroup::idClicked, this, [this](int field) {
    if (columns_[field] >= 0 && columns_[field] < grid_->columnCount()) {
      const QSignalBlocker quiet(grid_);
      grid_->setCurrentCell(std::max(0, grid_->currentRow()), columns_[field]);
    }
    showAssignment();
  });
  connect(reset_, &QPushButton::clicked, this, &ImportPanel::resetColumns);
  // Creating tasks recalculates, which waits until the click has been handled.
  connect(ok_, &QPushButton::clicked, this,
          [this] { QMetaObject::invokeMethod(this, &ImportPanel::importTasks, Qt::QueuedConnection); });
  connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  ok_->setDefault(true);
  app::ui::GiveDialogKeys(*this, {cancel_});
  // This reads the radio group, the list and the table, so all three must exist by now.
  resetColumns();
  // The file dialog and the questions of the route that asked wait until it has returned.
  connect(
      &session_, &app::ui::PlanSession::tasksImportRequested, this,
      [this](const QString& path) { path.isEmpty() ? importClipboard() : importFile(path); }, Qt::QueuedConnection);
  // Qt shows a child together with its parent unless the child was hidden explicitly; showSource
  // brings the panel up.
  hide();
}

ImportSettings ImportPanel::settings() const {
  ImportSettings s;
  s.columns = columns_;
  s.omitFirstRow = omitFirstRow_->isChecked();
  s.chain = chain_->isChecked();
  return s;
}

void ImportPanel::pasteTasks() {
  const model::ProjectData& plan = session_.plan();
  // Task rows count from 1. The inner max keeps the range valid for an empty plan: with 0 tasks
  // the row is 1, and with 12 tasks a current row of 15 becomes 12. The row only supplies the name
  // in the question; importTasks reads the current row again.
  const int row = std::clamp(session_.currentTask(), 1, std::max(1, plan.taskCount));
  Prompter& prompter = session_.prompter();
  if (prompter.ask(Q(PasteTasksQuestion(plan.tasks.name[row])), model::Caption::ImportTasks,
                   Prompter::Ok | Prompter::Cancel, Prompter::NoIcon) != Prompter::Ok)
    return;
  importClipboard();
}

void ImportPanel::importClipboard() {
  const ImportGrid grid = ReadClipboardTasks();
  // Leaving before showSource keeps the previous source and its assignment.
  if (grid.RowCount() == 0) {
    session_.prompter().inform(tr("The clipboard holds no text or table to import tasks from."), model::Caption::Sorry,
                               Prompter::Warning);
    return;
  }
  showSource(grid);
}

void ImportPanel::importFile(const QString& path) {
  std::string bytes;
  // A folder, a missing file and a failed read all end in the same message, and the session is
  // told after it. The source shown before stays in place.
  if (!QFileInfo(path).isFile() || !files::ReadFilePrefix(path.toStdString(), MaxSourceBytes, bytes)) {
    session_.prompter().inform(Q(FileNotFoundMessage(path.toStdString())), model::Caption::FileNotFound,
                               Prompter::Error);
    session_.reportTaskSourceMissing();
    return;
  }
  showSource(IsWebPage(path) ? ReadHtmlSource(bytes) : ReadImportSource(bytes));
}

void ImportPanel::showSource(const ImportGrid& grid) {
  source_ = grid;
  // Clearing and resizing the table can change its current cell. Without the blocker that would
  // reach columnPicked and assign a column nobody picked.
  const QSignalBlocker quiet(grid_);
  grid_->clear();
  grid_->setRowCount(grid.RowCount());
  // Rows may be shorter than the column count. With 5 columns, a row of 2 cells gets its other 3
  // items from showAssignment, which resetColumns calls below.
  grid_->setColumnCount(std::max(1, grid.columnCount));
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < static_cast<int>(grid.rows[r].size()); ++c)
      grid_->setItem(r, c, new QTableWidgetItem(Q(grid.rows[r][c])));
  resetColumns();
  // Wide enough for several source columns, inside the window.
  if (const QWidget* window = parentWidget()) {
    // The margins match the move below: 8 pixels at the left and 16 off the width leave 8 at the
    // right, and 40 at the top with 48 off the height leave 8 at the bottom. A window 1000 wide
    // gives 984, cut to 800. std::clamp requires the minimum hint to stay within 800 by 560.
    resize(std::clamp(window->width() - 16, minimumSizeHint().width(), 800),
           std::clamp(window->height() - 48, minimumSizeHint().height(), 560));
    move(8, 40);
  }
  app::ui::KeepPanelInWindow(*this);
  show();
  raise();
  grid_->setFocus();
}

void ImportPanel::resetColumns() {
  columns_ = DefaultImportColumns();
  // The name field is checked before showAssignment runs, because the shading depends on the
  // checked button as well as on the columns.
  app::ui::ShowRadioChecked(fields_, FieldName);
  showAssignment();
}

void ImportPanel::columnPicked(int column) {
  const int field = fields_->checkedId();
  // checkedId is -1 when no button is checked, and the column is -1 when the table loses its
  // current cell.
  if (field < 0 || column < 0) return;
  // Other fields keep their columns, so one column can feed several fields. A pick can move a
  // field's column but not remove it; resetColumns does that.
  columns_[field] = column;
  showAssignment();
}

void ImportPanel::showAssignment() {
  const int field = fields_->checkedId();
  const int shaded = field >= 0 ? columns_[field] : -1;
  const QBrush plain = grid_->palette().base();
  for (int r = 0; r < grid_->rowCount(); ++r) {
    for (int c = 0; c < grid_->columnCount(); ++c) {
      QTableWidgetItem* item = grid_->item(r, c);
      // Cells that a short row lacks have no item, and without one there is nothing to shade.
      if (!item) grid_->setItem(r, c, item = new QTableWidgetItem);
      item->setBackground(c == shaded ? QBrush(AssignedColour) : plain);
    }
  }
  assigned_->clear();
  // Columns are stored from 0 and shown from 1, so a stored 2 reads "3". A field without a column
  // still adds a blank entry, which keeps the list in step with the field order.
  for (int column : columns_) assigned_->addItem(column >= 0 ? QString::number(column + 1) : QString());
}

void ImportPanel::importTasks() {
  hide();
  project::PlanImportRequest request;
  request.settings = settings();
  request.currentRow = session_.currentTask();
  request.choices = session_.choices();
  request.now = static_cast<int64_t>(std::time(nullptr));
  project::PlanImportOutcome outcome;
  // The session's own calculation follows, with the resource schedule and its status text.
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Import Tasks"),
                [&](model::ProjectData& plan) {
                  // The outcome is captured by reference because its shifts, row and messages are
                  // used after the edit; this relies on edit running the function before it
                  // returns.
                  outcome = project::ImportIntoPlan(plan, source_, request);
                  return outcome.import.done;
                },
                {.recalc = app::ui::Recalc::NextTick, .marksRecalc = true});
  // The panel is already hidden here, but source_ and columns_ are unchanged. An import can also
  // end without a refusal, and then nothing is said.
  if (!outcome.import.done) {
    if (outcome.import.refusal) app::ui::ShowRefusal(session_.prompter(), *outcome.import.refusal);
    return;
  }
  // The go-back entries refer to rows, which the import has moved, so they are renumbered before
  // goToTask changes the position.
  for (const editing::RowShift& shift : outcome.import.shifts) session_.session().goBack.Renumber(shift);
  session_.goToTask(outcome.import.currentRow, 1);
  if (!outcome.import.adjusted.empty())
    app::ui::ShowRefusal(session_.prompter(),
                         {exchange::AdjustedValuesMessage(outcome.import.adjusted), model::Caption::OutOfRange});
  // The import stands even when precedents were left out. This message can follow the one about
  // adjusted values.
  if (!outcome.import.report.empty()) {
    QStringList lines;
    for (const std::string& line : outcome.import.report) lines << Q(line);
    session_.prompter().inform(tr("The tasks were imported; these precedents were left out:\n\n") + lines.join('\n'),
                               model::Caption::PrecedentAdding, Prompter::Warning);
  }
}

}  // namespace exchange::ui
