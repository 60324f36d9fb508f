#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <functional>

#include "app/ui/elided_label.h"
#include "app/ui/page_printing.h"
#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/string_grid.h"
#include "app/ui/tool_tip_panel.h"
#include "app/version.h"
#include "app/window_placement.h"
#include "dates/ui/date_language_panel.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/insert_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/row_commands.h"
#include "editing/ui/task_detail_commands.h"
#include "editing/ui/task_grid_panel.h"
#include "editing/ui/task_options_panel.h"
#include "exchange/ui/export_panel.h"
#include "exchange/ui/import_panel.h"
#include "exchange/ui/report_panel.h"
#include "files/ui/plan_files.h"
#include "files/ui/plan_interchange.h"
#include "files/ui/project_details_panel.h"
#include "files/ui/recent_files_menu.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "resources/ui/resource_clipboard.h"
#include "resources/ui/resources_panel.h"
#include "schedule/ui/link_select_panel.h"
#include "schedule/ui/task_spread_panel.h"
#include "schedule/ui/undo_chain_panel.h"
#include "shell/ui/command_state_view.h"
#include "shell/ui/help_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/status_tick.h"
#include "shell/ui/tip_panel.h"
#include "shell/ui/window_lifecycle.h"
#include "shell/ui/window_settings.h"
#include "style/ui/colour_panel.h"

using app::ui::PlanSession;

MainWindow::MainWindow(PlanSession& session, const QStringList& arguments, bool startTick, QWidget* parent)
    : QMainWindow(parent), session_(session) {
  setObjectName("MainWindow");
  setWindowTitle(app::DesignCaption);
  resize(DefaultWidth, DefaultHeight);
  // The layout's fixed column widths were drawn for a narrow 8-point face; an
  // Arial-metric face (or a condensed one) keeps full dates inside them.
  QFont designFont = font();
  designFont.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans Condensed"});
  designFont.setPointSize(8);
  setFont(designFont);

  toolTip_ = std::make_unique<app::ui::ToolTipPanel>(this);
  rowCommands_ = std::make_unique<editing::ui::RowCommands>(session_, session_.prompter());
  taskDetails_ = std::make_unique<editing::ui::TaskDetailCommands>(session_);
  statusTick_ = std::make_unique<shell::ui::StatusTick>(*this);
  actions_ = shell::ui::BuildMainActions(*this, session_.undoStack());
  buildLayout();
  setUpStatusBar();
  splash_ = new shell::ui::SplashPanel(this);
  planFiles_ = new files::ui::PlanFiles(session_, session_.fileChooser(), this);
  projectDetails_ = new files::ui::ProjectDetailsPanel(session_, this);
  connectCommands();
  connectFileCommands();
  qApp->installEventFilter(this);

  windowSettings_ = std::make_unique<shell::ui::WindowSettings>(*this);
  lifecycle_ = std::make_unique<shell::ui::WindowLifecycle>(*this);
  lifecycle_->start(arguments);
  connectHelp();
  connectWindowPlaces();
  connectDisplayPanels();
  connectTaskDetails();
  connectCalendarPanels();
  connectReports();
  connectExchange();
  connectResources();
  commandStates_ = new shell::ui::CommandStateView(*this);
  if (startTick) statusTick_->start();
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildLayout() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(3);

  taskGridPanel_ = new editing::ui::TaskGridPanel(session_, *rowCommands_, *toolTip_, central);
  layout->addWidget(taskGridPanel_->widget(), 1);

  pickedUp_ = new QFrame(central);
  pickedUp_->setObjectName("PickedUpPanel");
  static_cast<QFrame*>(pickedUp_)->setFrameShape(QFrame::Box);
  pickedUp_->setStyleSheet("#PickedUpPanel { background:#FFFFC0; }");
  auto* pickedLayout = new QHBoxLayout(pickedUp_);
  pickedLayout->setContentsMargins(4, 1, 4, 1);
  pickedLayout->addWidget(new QLabel("You have picked up:", pickedUp_));
  pickedUpLabel_ = new QLabel(pickedUp_);
  pickedUpLabel_->setObjectName("PickedUpLabel");
  pickedLayout->addWidget(pickedUpLabel_);
  pickedLayout->addWidget(new QLabel("Please click on a new row location for it.", pickedUp_));
  pickedLayout->addStretch(1);
  pickedUp_->hide();
  layout->addWidget(pickedUp_);

  lowerArea_ = new QWidget(central);
  lowerArea_->setObjectName("LowerArea");
  auto* lowerLayout = new QVBoxLayout(lowerArea_);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  addPrecedent_ = new editing::ui::AddPrecedentPanel(session_, this);
  precedencePanel_ = new editing::ui::PrecedencePanel(session_, *toolTip_, *addPrecedent_, lowerArea_);
  lowerLayout->addWidget(precedencePanel_->widget());
  taskOptions_ = new editing::ui::TaskOptionsPanel(session_, *rowCommands_, *taskDetails_, lowerArea_);
  lowerLayout->addWidget(taskOptions_->widget());
  layout->addWidget(lowerArea_);
  setCentralWidget(central);
}

void MainWindow::setUpStatusBar() {
  const int widths[3] = {115, 400, 50};
  const char* texts[3] = {"Time", "NEW PROJECT - NOT SAVED", ""};
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new app::ui::ElidedLabel(texts[i], this);
    // The clock panel grows to fit its text in fonts wider than the design's.
    if (i == 1) statusPanels_[i]->setFixedWidth(widths[i]);
    else statusPanels_[i]->setMinimumWidth(widths[i]);
    statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    statusBar()->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
  }
}

// Every command is a typed call on the session or the row commands.
void MainWindow::connectCommands() {
  using editing::ui::RowCommands;
  RowCommands* rows = rowCommands_.get();
  const std::pair<QAction*, void (RowCommands::*)()> tools[] = {
      {actions_.insertTask, &RowCommands::insertTask},
      {actions_.addTask, &RowCommands::addTask},
      {actions_.deleteTask, &RowCommands::deleteTask},
      {actions_.removeLinks, &RowCommands::removeLinks},
  };
  for (const auto& [item, method] : tools)
    connect(item, &QAction::triggered, this, [rows, method] { (rows->*method)(); });
  connect(actions_.about, &QAction::triggered, this, [this] {
    splash_->place();
    splash_->show();
  });
  // The checked state shows the session's choice; a click changes it there.
  actions_.autoRecalc->setChecked(session_.autoRecalc());
  connect(actions_.autoRecalc, &QAction::toggled, &session_, &PlanSession::setAutoRecalc);
  connect(&session_, &PlanSession::autoRecalcChanged, actions_.autoRecalc, &QAction::setChecked);
  connectAssistance();
  connect(actions_.recalc, &QAction::triggered, &session_, &PlanSession::recalculate);
  for (QAction* exit : {actions_.exitButton, actions_.exit}) connect(exit, &QAction::triggered, this, &QWidget::close);
  connect(actions_.undo, &QAction::triggered, &session_, &PlanSession::undo);
  connect(actions_.redo, &QAction::triggered, &session_, &PlanSession::redo);

  connect(&session_, &PlanSession::statusText, statusPanels_[2], &QLabel::setText);
  connect(&session_, &PlanSession::currentTaskChanged, this, &MainWindow::updateRowCaptions);
  connect(&session_, &PlanSession::planChanged, this, &MainWindow::updateRowCaptions);
  connect(&session_, &PlanSession::pickedUpChanged, this, [this](bool pickedUp, const QString& name) {
    pickedUpLabel_->setText(name);
    pickedUp_->setVisible(pickedUp);
  });
  connect(taskGridPanel_, &editing::ui::TaskGridPanel::tallChanged, lowerArea_, &QWidget::setHidden);

  recentFiles_ = new files::ui::RecentFilesMenu(session_, actions_.history, this);
  // Queued: the open may ask questions, which must not run inside the menu's own signal.
  connect(
      recentFiles_, &files::ui::RecentFilesMenu::openRequested, this,
      [this](const QString& path) { lifecycle_->open(path); }, Qt::QueuedConnection);
  connect(planFiles_, &files::ui::PlanFiles::fileUsed, recentFiles_, &files::ui::RecentFilesMenu::planFileUsed);
}

void MainWindow::connectAssistance() {
  connect(actions_.assistance, &QAction::toggled, &session_, &PlanSession::setAssistance);
  insertPanel_ = new editing::ui::InsertPanel(session_, *rowCommands_, this);
  insertPanel_->setAnchor(lowerArea_);
  // Queued: the panel inserts rows, which must not happen inside the grid's key event.
  connect(
      &session_, &PlanSession::insertPanelRequested, insertPanel_,
      [this](bool below) { below ? insertPanel_->openBelowLastRow() : insertPanel_->openSmall(); },
      Qt::QueuedConnection);
  connect(&session_, &PlanSession::firstRowAssistanceRequested, insertPanel_,
          &editing::ui::InsertPanel::openForFirstRow, Qt::QueuedConnection);
  connect(&session_, &PlanSession::assistanceChanged, this, [this](bool on) {
    actions_.assistance->setChecked(on);
    if (!on) insertPanel_->closeForOptionOff();
  });
  connect(insertPanel_, &editing::ui::InsertPanel::arrangementWanted, this, [this] {
    if (gantt_)
      ganttArrangement_.setUp(*gantt_, *actions_.gantt,
                              QRect(insertPanel_->mapToGlobal(QPoint(0, 0)), insertPanel_->size()));
  });
  connect(insertPanel_, &editing::ui::InsertPanel::arrangementDone, this, [this] {
    if (gantt_) ganttArrangement_.restore(*gantt_, *actions_.gantt);
  });
  connect(insertPanel_, &editing::ui::InsertPanel::adminPanelWanted, this, [this](bool show) {
    QAction* admin = actions_.admin;
    if (admin->isCheckable() && admin->isChecked() != show) admin->trigger();
  });
}

void MainWindow::connectFileCommands() {
  using files::ui::PlanFiles;
  const std::pair<QAction*, std::function<void(PlanFiles&)>> commands[] = {
      {actions_.newPlan, &PlanFiles::newPlan},
      {actions_.newButton, &PlanFiles::newPlan},
      {actions_.open, &PlanFiles::open},
      {actions_.openButton, &PlanFiles::open},
      {actions_.save, [](PlanFiles& files) { files.save(); }},
      {actions_.saveButton, [](PlanFiles& files) { files.save(); }},
      {actions_.saveAs, [](PlanFiles& files) { files.saveAs(); }},
      {actions_.openMspdi, &PlanFiles::openMspdi},
  };
  // Queued: a dialog or a replaced plan must not run inside the menu's own event.
  for (const auto& [item, run] : commands)
    connect(
        item, &QAction::triggered, planFiles_, [files = planFiles_, run = run] { run(*files); }, Qt::QueuedConnection);
  connect(
      actions_.saveMspdi, &QAction::triggered, this, [this] { files::ui::ExportMspdiPlan(session_); },
      Qt::QueuedConnection);
  connect(planFiles_, &PlanFiles::fileNameChanged, statusPanels_[1], &QLabel::setText);
  connect(planFiles_, &PlanFiles::projectDetailsRequested, this, [this] {
    splash_->hide();
    projectDetails_->showForNewPlan();
  });
  for (QAction* item : {actions_.projectDetails, actions_.options})
    connect(item, &QAction::triggered, projectDetails_, &files::ui::ProjectDetailsPanel::showForChange);
}

// Help pages and tips are found where the program was built or installed.
void MainWindow::connectHelp() {
  helpWindow_ = new shell::ui::HelpWindow(lifecycle_->helpFolder(), this);
  tipPanel_ = new shell::ui::TipPanel(session_, lifecycle_->tipFile(), this);
  connect(&session_, &PlanSession::helpRequested, helpWindow_, &shell::ui::HelpWindow::showTopic);
  for (QAction* item : {actions_.contents, actions_.helpButton})
    connect(item, &QAction::triggered, helpWindow_, &shell::ui::HelpWindow::showContents);
  connect(actions_.searchHelp, &QAction::triggered, helpWindow_, &shell::ui::HelpWindow::showSearch);
  connect(actions_.tipOfTheDay, &QAction::triggered, tipPanel_, &shell::ui::TipPanel::showNextTip);
}

void MainWindow::connectWindowPlaces() {
  const std::pair<QAction*, void (shell::ui::WindowSettings::*)()> tools[] = {
      {actions_.defaultWindows, &shell::ui::WindowSettings::restoreDefaultWindows},
      {actions_.restoreWindows, &shell::ui::WindowSettings::restoreSavedWindows},
  };
  for (const auto& [item, method] : tools)
    connect(item, &QAction::triggered, this, [settings = windowSettings_.get(), method] { (settings->*method)(); });
}

void MainWindow::connectDisplayPanels() {
  dateLanguage_ = new dates::ui::DateLanguagePanel(session_, this);
  dateLanguage_->move(192, 16);
  connect(actions_.dateOptions, &QAction::triggered, dateLanguage_, &dates::ui::DateLanguagePanel::open);
  colourPanel_ = new style::ui::ColourPanel(session_, this);
  colourPanel_->move(192, 16);
  for (QAction* item : {actions_.changeColours, actions_.colours})
    connect(item, &QAction::triggered, colourPanel_, &style::ui::ColourPanel::open);
  linkSelect_ = new schedule::ui::LinkSelectPanel(session_, this);
  linkSelect_->move(192, 16);
  connect(actions_.selectLinks, &QAction::triggered, linkSelect_, &schedule::ui::LinkSelectPanel::open);
}

void MainWindow::connectTaskDetails() {
  adminPanel_ = new editing::ui::AdminPanel(session_, *taskDetails_, this);
  percentPanel_ = new editing::ui::PercentPanel(session_, *taskDetails_, this);
  const auto openOrHide = [](auto& panel, bool on) { on ? panel.open() : panel.hide(); };
  app::ui::BindPanelButton(actions_.admin, adminPanel_, openOrHide);
  app::ui::BindPanelButton(actions_.completion, percentPanel_, openOrHide);
}

void MainWindow::connectReports() {
  reportPanel_ = new exchange::ui::ReportPanel(session_, this);
  using exchange::ui::ReportPanel;
  const auto later = [this](void (ReportPanel::*command)()) {
    return [this, command] { QMetaObject::invokeMethod(reportPanel_, command, Qt::QueuedConnection); };
  };
  for (QAction* item : {actions_.report, actions_.previewReport})
    connect(item, &QAction::triggered, this, later(&ReportPanel::open));
  connect(actions_.printReport, &QAction::triggered, this, later(&ReportPanel::print));
  connect(actions_.copyReport, &QAction::triggered, reportPanel_, &ReportPanel::copy);
}

void MainWindow::connectExchange() {
  exportPanel_ = new exchange::ui::ExportPanel(session_, this);
  importPanel_ = new exchange::ui::ImportPanel(session_, this);
  for (QAction* item : {actions_.exportPlan, actions_.selectExport, actions_.clipboardOptions, actions_.copyTasks})
    connect(item, &QAction::triggered, exportPanel_, &exchange::ui::ExportPanel::open);
  // The question waits until the click has been handled.
  connect(
      actions_.pasteTasks, &QAction::triggered, importPanel_, [panel = importPanel_] { panel->pasteTasks(); },
      Qt::QueuedConnection);
  connect(reportPanel_, &exchange::ui::ReportPanel::webPageRequested, exportPanel_,
          [panel = exportPanel_](const exchange::ReportOptions& report) {
            QMetaObject::invokeMethod(
                panel, [panel, report] { panel->saveReportAsWebPage(report); }, Qt::QueuedConnection);
          });
}

void MainWindow::connectResources() {
  resourcesPanel_ = new resources::ui::ResourcesPanel(session_, this);
  const auto openOrHide = [](auto& panel, bool on) { on ? panel.open() : panel.hide(); };
  app::ui::BindPanelButton(actions_.resources, resourcesPanel_, openOrHide);
  connect(actions_.loadResourceList, &QAction::triggered, resourcesPanel_, &resources::ui::ResourcesPanel::loadList,
          Qt::QueuedConnection);
  connect(actions_.saveResourceList, &QAction::triggered, resourcesPanel_, &resources::ui::ResourcesPanel::saveList,
          Qt::QueuedConnection);
  connect(actions_.copyResourceMatrix, &QAction::triggered, this, [this] { resources::ui::CopyResourceUse(session_); });
  connect(actions_.copyCostCalendar, &QAction::triggered, this, [this] { resources::ui::CopyCostCalendar(session_); });
  taskSpreadPanel_ = new schedule::ui::TaskSpreadPanel(session_, this);
  // Its button sits beside the "!" button of the row options.
  QAction* spreadOn = actions_.taskSpread;
  auto* spreadButton = new QToolButton(taskOptions_->widget());
  spreadButton->setObjectName("TaskSpreadOnButton");
  spreadButton->setDefaultAction(spreadOn);
  spreadButton->setFocusPolicy(Qt::NoFocus);
  if (auto* row = qobject_cast<QBoxLayout*>(taskOptions_->widget()->layout()))
    row->insertWidget(1, spreadButton, 0, Qt::AlignTop);
  app::ui::BindPanelButton(spreadOn, taskSpreadPanel_, openOrHide);
  // Opening from the menu presses the button too; when it is already down the
  // panel is prepared again for the current task.
  connect(
      taskGridPanel_->menuItems().changeDuration, &QAction::triggered, this,
      [this, spreadOn] { spreadOn->isChecked() ? taskSpreadPanel_->open() : spreadOn->setChecked(true); },
      Qt::QueuedConnection);
  undoChainPanel_ = new schedule::ui::UndoChainPanel(session_, this);
  app::ui::BindPanelButton(actions_.undoChain, undoChainPanel_, openOrHide);
  // A list loaded over assignments would leave them naming other resources.
  connect(&session_, &app::ui::PlanSession::planChanged, this,
          [this] { actions_.loadResourceList->setEnabled(session_.plan().assignmentCount == 0); });
}

void MainWindow::updateRowCaptions() {
  const int current = std::max(session_.currentTask(), 1);
  actions_.deleteTask->setText(QString("Delete Task %1").arg(current));
  actions_.insertTask->setText(QString("Insert Task above %1").arg(current));
  actions_.addTask->setText(QString("Add Task below %1").arg(session_.plan().taskCount));
}

void MainWindow::setChartWindows(GanttWindow* gantt, PertWindow* pert) {
  gantt_ = gantt;
  pert_ = pert;
  // Until the saved places are restored, the chart windows stand where "Default" puts them.
  for (auto [window, which] : {std::pair<QWidget*, app::PlacedWindow>{gantt_, app::PlacedWindow::Gantt},
                               std::pair<QWidget*, app::PlacedWindow>{pert_, app::PlacedWindow::Pert}}) {
    const app::WindowBounds place = app::DefaultBounds(which, width(), height());
    window->setGeometry(place.left, place.top, place.width, place.height);
  }
  connect(actions_.gantt, &QAction::toggled, gantt_, [this](bool on) {
    gantt_->setVisible(on);
    if (on) gantt_->raise();
  });
  connect(actions_.printGantt, &QAction::triggered, gantt_, &GanttWindow::print, Qt::QueuedConnection);
  connect(gantt_, &GanttWindow::defaultWindowsRequested, actions_.defaultWindows, &QAction::trigger);
  connect(actions_.printPert, &QAction::triggered, pert_, &PertWindow::print, Qt::QueuedConnection);
  connect(pert_, &PertWindow::saveRequested, actions_.saveButton, &QAction::trigger);
  // Both charts recount their pages, whatever the dialog's answer.
  connect(actions_.printSetup, &QAction::triggered, this,
          [this] { QTimer::singleShot(0, this, [this] { app::ui::SetUpPrinter(session_, this); }); });
  connect(actions_.pert, &QAction::toggled, pert_, [this](bool on) {
    pert_->setVisible(on);
    if (on) pert_->raise();
  });
  commandStates_->apply();
}

app::ui::StringGrid* MainWindow::taskGrid() const { return taskGridPanel_->grid(); }
app::ui::StringGrid* MainWindow::lagGrid() const { return precedencePanel_->lagGrid(); }
int MainWindow::currentRow() const { return session_.currentTask(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (lifecycle_->confirmClose()) {
    statusTick_->stop();
    event->accept();
    emit closed();
  } else {
    event->ignore();
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (lifecycle_) lifecycle_->shown();
}

// The window sees keys first: Insert brings the task grid the focus.
// A mouse move anywhere but over the lists with tooltips hides the tooltip.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && toolTip_->isVisible() && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == this && widget != taskGrid()->viewport() &&
        widget != precedencePanel_->dependents()->viewport())
      toolTip_->hide();
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && splash_ && splash_->isVisible() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // Any key closes the splash; Esc does nothing else, other keys go on to their widget.
    splash_->dismiss();
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isActiveWindow()) {
    auto* widget = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert && widget->window() == this && widget == QApplication::focusWidget()) {
      app::ui::StringGrid* grid = taskGrid();
      // The lag grid's own Insert adds a precedent.
      if (widget != grid && !grid->isAncestorOf(widget) && widget != lagGrid()) grid->setFocus();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
