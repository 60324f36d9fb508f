#include "app/ui/main_window.h"

#include <QCloseEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/ui/prompter.h"
#include "app/ui/string_grid.h"
#include "app/ui/system_services.h"
#include "app/version.h"
#include "editing/task_grid_text.h"

using app::ui::Prompter;

namespace {
constexpr int kTaskGridHeight = 116;
constexpr int kDefaultColWidth = 64;
}  // namespace

TQuorvelF1::TQuorvelF1(app::ProgramState& state, app::ui::SystemServices& system, app::ui::Prompter& prompter,
                       QWidget* parent)
    : QMainWindow(parent), state_(state), system_(system), prompter_(prompter) {
  setObjectName("QuorvelF1");
  setWindowTitle(app::DesignCaption);
  resize(750, 505);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(new QLabel("Task Details:", central));
  taskGrid_ = new app::ui::StringGrid(central);
  taskGrid_->setObjectName("TaskGrid");
  layout->addWidget(taskGrid_);
  layout->addStretch(1);
  setCentralWidget(central);

  buildToolBar();
  buildMenus();
  buildTaskGridMenu();
  setUpTaskGrid();
  setUpStatusBar();

  state_.plan->SetStartupDefaults(system_.today());
  commands_.add("UpdateTaskList", [this] { UpdateTaskList(); });
  UpdateTaskList();
}

void TQuorvelF1::setUpTaskGrid() {
  auto* grid = taskGrid_;
  grid->setDefaultColWidth(kDefaultColWidth);
  grid->setColCount(editing::TaskGridColumns);
  grid->setRowCount(2);
  grid->setFixedRows(1);
  grid->setFixedCols(1);
  grid->setColWidth(0, kDefaultColWidth / 2);
  grid->setColWidth(1, kDefaultColWidth * 5);
  grid->setColWidth(7, 28);
  grid->setFixedHeight(kTaskGridHeight);
  grid->setFixedWidth(static_cast<int>(kDefaultColWidth * 10.5) + 56);
  for (int c = 0; c < editing::TaskGridColumns; ++c) grid->setCell(c, 0, editing::TaskGridTitles[c]);
}

void TQuorvelF1::setUpStatusBar() {
  const int widths[3] = {115, 400, 50};
  const char* texts[3] = {"Time", "NEW PROJECT - NOT SAVED", ""};
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new QLabel(texts[i], this);
    statusPanels_[i]->setFixedWidth(widths[i]);
    statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    statusBar()->addWidget(statusPanels_[i]);
  }
}

void TQuorvelF1::UpdateTaskList() {
  const model::ProjectData& plan = *state_.plan;
  taskGrid_->setRowCount(plan.taskCount + 1);
  if (plan.bulkUpdate) return;
  for (int r = 1; r <= plan.taskCount; ++r) {
    const auto texts = editing::TaskGridRowTexts(plan, r, state_.dateFormat);
    for (int c = 0; c < editing::TaskGridColumns; ++c) taskGrid_->setCell(c, r, QString::fromStdString(texts[c]));
  }
}

void TQuorvelF1::closeEvent(QCloseEvent* event) {
  const model::ProjectData& plan = *state_.plan;
  const QString caption = "Exit confirmation (Cancel to cancel exit)";
  const bool readOnly = !plan.readOnlyFileName.empty() && plan.projectFileName == plan.readOnlyFileName;
  Prompter::Button answer;
  if (plan.taskCount < 3 || readOnly) {
    answer = prompter_.ask("Do you wish to exit?", caption, Prompter::Ok | Prompter::Cancel, Prompter::Question);
  } else {
    answer = prompter_.ask("Save File " + QString::fromStdString(plan.projectFileName) + " before exit?", caption,
                           Prompter::Yes | Prompter::No | Prompter::Cancel, Prompter::Question);
  }
  // Cancel leaves everything as it was: the plan stays open with its lock.
  if (answer == Prompter::Cancel) {
    event->ignore();
    return;
  }
  if (answer == Prompter::Yes) commands_.run("Save1Click");
  closing_ = true;
  commands_.run("ClearLock");
  commands_.run("StoreSettingsOnExit");
  commands_.run("SaveWindowPositions");
  event->accept();
}
