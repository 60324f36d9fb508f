/*
 * Builds the main window, ties its controls to handlers and named commands, and runs the schedule
 * calculation that refreshes its panels. Construction order matters: actions and panels come
 * first, then registerCommands attaches handlers to them, then the application-wide event filter
 * goes on, and the lifecycle object with the start-up arguments comes last. Close, show and resize
 * events are passed on to that object. A recalculation updates the task list first and then asks
 * for the charts by command name.
 */
#include "app/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/ui/precedence_panel.h"
#include "app/ui/prompter.h"
#include "app/ui/row_commands.h"
#include "app/ui/splash_panel.h"
#include "app/ui/status_tick.h"
#include "app/ui/string_grid.h"
#include "app/ui/system_services.h"
#include "app/ui/task_grid_panel.h"
#include "app/ui/task_options_panel.h"
#include "app/ui/tool_tip_panel.h"
#include "app/ui/window_lifecycle.h"
#include "app/version.h"
#include "model/settings_block.h"
#include "schedule/critical_path.h"

using app::ui::Prompter;

TQuorvelF1::TQuorvelF1(app::ProgramState& state, app::ui::SystemServices& system, app::ui::Prompter& prompter,
                       const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), state_(state), system_(system), prompter_(prompter) {
  setObjectName("QuorvelF1");
  setWindowTitle(app::DesignCaption);
  resize(750, 505);
  // The layout's fixed column widths were drawn for a narrow 8-point face; an
  // Arial-metric face (or a condensed one) keeps full dates inside them.
  QFont designFont = font();
  designFont.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans Condensed"});
  designFont.setPointSize(8);
  setFont(designFont);

  toolTip_ = std::make_unique<app::ui::ToolTipPanel>(this);
  rowCommands_ = std::make_unique<app::ui::RowCommands>(*this);
  statusTick_ = std::make_unique<app::ui::StatusTick>(*this);
  buildToolBar();
  buildMenus();
  buildTaskGridMenu();
  buildHiddenCommands();
  buildLayout();
  setUpStatusBar();
  splash_ = new app::ui::SplashPanel(this);
  registerCommands();
  // Installed only now because eventFilter uses toolTip_ and both panels without checking them,
  // and it sees the events of every object in the application's main thread.
  qApp->installEventFilter(this);

  // Comes last so that FormCreate finds the controls and commands in place. Until then lifecycle_
  // is null, which showEvent and resizeEvent allow for.
  lifecycle_ = std::make_unique<app::ui::WindowLifecycle>(*this);
  lifecycle_->FormCreate(arguments);
}

// Taken off before the members are destroyed, since an event arriving during their destruction
// would still reach eventFilter, which reads them.
TQuorvelF1::~TQuorvelF1() { qApp->removeEventFilter(this); }

void TQuorvelF1::buildLayout() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(3);

  taskGridPanel_ = std::make_unique<app::ui::TaskGridPanel>(*this, central);
  layout->addWidget(taskGridPanel_->widget());

  auto* picked = new QFrame(central);
  picked->setObjectName("PickedUpPanel");
  picked->setFrameShape(QFrame::Box);
  // The selector must match the object name set above; it limits the colour rule to this frame.
  picked->setStyleSheet("#PickedUpPanel { background:#FFFFC0; }");
  auto* pickedLayout = new QHBoxLayout(picked);
  pickedLayout->setContentsMargins(4, 1, 4, 1);
  pickedLayout->addWidget(new QLabel("You have picked up:", picked));
  pickedLayout->addWidget(addLabel("PickedUpLabel", "", picked));
  pickedLayout->addWidget(new QLabel("Please click on a new row location for it.", picked));
  pickedLayout->addStretch(1);
  picked->hide();
  layout->addWidget(picked);

  auto* lower = new QWidget(central);
  lower->setObjectName("LowerArea");
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  precedencePanel_ = std::make_unique<app::ui::PrecedencePanel>(*this, lower);
  lowerLayout->addWidget(precedencePanel_->widget(), 1);
  taskOptions_ = std::make_unique<app::ui::TaskOptionsPanel>(*this, lower);
  lowerLayout->addWidget(taskOptions_->widget());
  layout->addWidget(lower, 1);
  setCentralWidget(central);

  // Looked up across the whole window, so this has to follow the creation of the panels. A name
  // with no button is skipped.
  for (const char* name : {"GoBack", "GoBack2"}) {
    if (auto* goBack = findChild<QPushButton*>(name))
      connect(goBack, &QPushButton::clicked, this, [this] { statusTick_->GoBackClick(); });
  }
}

void TQuorvelF1::setUpStatusBar() {
  const int widths[3] = {115, 400, 50};
  const char* texts[3] = {"Time", "NEW PROJECT - NOT SAVED", ""};
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new QLabel(texts[i], this);
    // The clock panel grows to fit its text in fonts wider than the design's.
    if (i == 1) statusPanels_[i]->setFixedWidth(widths[i]);
    else statusPanels_[i]->setMinimumWidth(widths[i]);
    statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    // Only the last panel has a stretch factor, so it takes the width left over. ForwardTime
    // writes its progress and result there.
    statusBar()->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
  }
}

// The internal commands by name; commands of features still to come are simply absent.
void TQuorvelF1::registerCommands() {
  using app::ui::RowCommands;
  // The lambdas below keep this raw pointer, so rowCommands_ must exist before this call and must
  // not be replaced while the commands or connections can still run.
  RowCommands* rows = rowCommands_.get();
  commands_.add("ForwardTime", [this] { ForwardTime(); });
  commands_.add("ReCalc", [this] { ReCalc(); });
  commands_.add("UpdateTaskList", [this] { UpdateTaskList(); });
  commands_.add("UpdatePrecedenceList", [this] { UpdatePrecedenceList(); });
  commands_.add("InsertTask", [rows] { rows->InsertTask(); });
  commands_.add("AddTask", [rows] { rows->AddTask(); });
  commands_.add("DeleteTask", [rows] { rows->DeleteTask(); });
  commands_.add("RemoveLinks", [rows] { rows->RemoveLinks(); });
  commands_.add("OpenPendingFile", [this] { lifecycle_->OpenPendingFile(); });
  commands_.add("ForgetLagGridRow", [this] { precedencePanel_->forgetRememberedRow(); });

  // Pairs each action name with the RowCommands method it triggers. Two of them, InsertTask and
  // DeleteTask, are also reached through the commands of those names above.
  const std::pair<const char*, void (RowCommands::*)()> menu[] = {
      {"WorkingDays1", &RowCommands::WorkingDays1Click},
      {"InsertRowAbove1", &RowCommands::InsertTask},
      {"InsertPrecedentRowAbove1", &RowCommands::InsertPrecedentRowAbove1Click},
      {"PasteCopy1", &RowCommands::PasteCopy1Click},
      {"CopyRow1", &RowCommands::CopyRow1Click},
      {"CutRow1", &RowCommands::CutRow1Click},
      {"DeleteRow1", &RowCommands::DeleteTask},
      {"SplitTask1", &RowCommands::SplitTask1Click},
  };
  for (const auto& [name, method] : menu) {
    QAction* item = action(name);
    // The "built" mark is what enableAction looks for; without it, a later request to enable the
    // item leaves it disabled. The action itself must already exist, as the lookup result is used
    // directly.
    item->setProperty("built", true);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [rows, method] { (rows->*method)(); });
  }
  for (const char* name : {"InsertTask", "AddTask", "DeleteTask", "RemoveLinks"}) {
    action(name)->setProperty("built", true);
    action(name)->setEnabled(true);
    // Capturing the pointer by value is enough, since the names are string literals that live as
    // long as the program.
    connect(action(name), &QAction::triggered, this, [this, name] { commands_.run(name); });
  }
  // Marks these as ready for enableAction but enables none of them; About1 and AutoRecalc are
  // switched on separately below.
  for (const char* name : {"ReCalc", "AutoRecalc", "SpeedButton1", "Exit1", "About1"})
    action(name)->setProperty("built", true);
  action("About1")->setEnabled(true);
  connect(action("About1"), &QAction::triggered, this, [this] {
    splash_->place();
    splash_->show();
  });
  action("AutoRecalc")->setEnabled(true);
  // F9 works through this shortcut, anywhere in the window; the key branch of eventFilter acts
  // only on Insert.
  action("ReCalc")->setShortcut(Qt::Key_F9);
  action("ReCalc")->setShortcutContext(Qt::WindowShortcut);
  connect(action("ReCalc"), &QAction::triggered, this, [this] { ReCalc(); });
}

void TQuorvelF1::buildHiddenCommands() {
  // Invisible buttons that other parts click from code; their captions still follow the grid.
  for (const char* name : {"ForwardTime", "UpdateTaskList", "InsertTask", "AddTask", "DeleteTask", "RemoveLinks"}) {
    // These must exist before registerCommands, which looks up the four row commands among them
    // and connects to them.
    QAction* hidden = addNamedAction(name, name, false);
    hidden->setVisible(false);
  }
}

void TQuorvelF1::enableAction(const QString& name, bool on) {
  QAction* item = action(name);
  if (!item) return;
  // Both conditions must hold: asking for on = true on an action without the mark gives false,
  // because a missing property reads as false. Switching off works for any known action.
  item->setEnabled(on && item->property("built").toBool());
}

void TQuorvelF1::setChartWindows(QWidget* gantt, QWidget* pert) {
  // Only the pointers are kept; no ownership is taken here.
  gantt_ = gantt;
  pert_ = pert;
}

// This and the next two accessors go straight to the panels, so they can be used only once
// buildLayout has made them.
app::ui::StringGrid* TQuorvelF1::taskGrid() const { return taskGridPanel_->grid(); }
app::ui::StringGrid* TQuorvelF1::lagGrid() const { return precedencePanel_->lagGrid(); }
int TQuorvelF1::currentRow() const { return taskGridPanel_->currentRow(); }

void TQuorvelF1::UpdateTaskList() { taskGridPanel_->UpdateTaskList(); }
void TQuorvelF1::UpdatePrecedenceList() { precedencePanel_->UpdatePrecedenceList(); }

void TQuorvelF1::ForwardTime() {
  model::ProjectData& plan = *state_.plan;
  // The flag blocks re-entry, for example when a refresh or drawing command below calls back here.
  // During a bulk update the calculation is left out as well.
  if (calculating_ || plan.bulkUpdate) return;
  schedule::CalculationOptions options =
      project::CalculationOptionsFor(window_.choices, QDateTime::currentSecsSinceEpoch());
  // The calculation has no access to the widgets, so the grid's state is handed over as an option.
  options.taskGridDisabled = !taskGrid()->isEnabled();
  // Tested before the cursor, status text or flag change, so a skipped run leaves no trace and
  // redraws nothing.
  if (schedule::CalculationSkipped(plan, options)) return;
  calculating_ = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  statusPanels_[2]->setText("Calculating times and critical path");
  const schedule::CalculationResult result = schedule::CalculateSchedule(plan, options);
  // Undoes the wait cursor set above, one call for one, and does so before a message can appear,
  // so the user doesn't answer it under a busy pointer.
  QGuiApplication::restoreOverrideCursor();
  statusPanels_[2]->setText(QString::fromStdString(result.statusText));
  if (!result.message.empty())
    prompter_.inform(QString::fromStdString(result.message), QString::fromStdString(result.caption),
                     Prompter::Warning);
  UpdateTaskList();
  commands_.run("DrawBarChart");
  commands_.run("DrawPert");
  // Cleared only after the list and charts are refreshed, so that the guard covers them too.
  calculating_ = false;
}

void TQuorvelF1::ReCalc() {
  // Set first, so that the plan is marked as needing calculation when ForwardTime makes its skip
  // test.
  state_.plan->recalcNeeded = 1;
  ForwardTime();
  // The refreshes below run even when ForwardTime returned early, so the lists and charts are
  // brought up to date either way.
  UpdatePrecedenceList();
  UpdateTaskList();
  commands_.run("DrawBarChart");
  commands_.run("DrawPert");
}

void TQuorvelF1::closeEvent(QCloseEvent* event) {
  // A false result keeps the window open, and the tick then goes on running; it is stopped only
  // once the close is certain.
  if (lifecycle_->FormClose()) {
    statusTick_->stop();
    event->accept();
  } else {
    event->ignore();
  }
}

void TQuorvelF1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (lifecycle_) lifecycle_->FormShow();
}

void TQuorvelF1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (lifecycle_) lifecycle_->FormResize();
}

// The window sees keys first: Insert brings the task grid the focus, F9 recalculates.
// A mouse move anywhere but over the lists with tooltips hides the tooltip.
bool TQuorvelF1::eventFilter(QObject* watched, QEvent* event) {
  // isWidgetType comes before the cast because the filter also receives events of objects that are
  // not widgets.
  if (event->type() == QEvent::MouseMove && toolTip_->isVisible() && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // Compared with the viewports, since a scroll area's mouse events arrive there and not at the
    // list itself.
    if (widget->window() == this && widget != taskGrid()->viewport() &&
        widget != precedencePanel_->dependents()->viewport())
      toolTip_->hide();
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isActiveWindow()) {
    auto* widget = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt offers an ignored key press to the parent widgets in turn, and each delivery passes
    // through here. Requiring the focus widget makes the key count once.
    if (key->key() == Qt::Key_Insert && widget->window() == this && widget == QApplication::focusWidget()) {
      app::ui::StringGrid* grid = taskGrid();
      // Focus already in the grid or in one of its children, such as a cell editor, stays where it
      // is.
      if (widget != grid && !grid->isAncestorOf(widget)) grid->setFocus();
    }
  }
  // The Insert press is not swallowed: after the focus moves, the event still goes on to the
  // widget that first received it.
  return QMainWindow::eventFilter(watched, event);
}
