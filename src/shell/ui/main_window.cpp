/*
 * Assembles the main window: it builds the frame, installs the features through one shared
 * ShellContext, then joins their panels to the actions that open them. The order in the
 * constructor carries the dependencies, since later steps read what earlier ones made. While the
 * program runs, the window also filters the application's events for keys and mouse moves. It
 * closes along one of two routes, one that needs the lifecycle's consent and one that asks
 * nothing; both pass through closeEvent().
 */
#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/accessible_names.h"
#include "app/ui/dock_host.h"
#include "app/ui/elided_label.h"
#include "app/ui/page_printing.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "app/ui/string_grid.h"
#include "app/ui/tool_tip_panel.h"
#include "app/version.h"
#include "dates/ui/work_calendar_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/picked_up_bar.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/task_grid_panel.h"
#include "exchange/ui/report_panel.h"
#include "files/ui/plan_files.h"
#include "files/ui/recent_files_menu.h"
#include "files/ui/recovery_copy.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "resources/ui/resources_panel.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/float_panel.h"
#include "schedule/ui/health_check_panel.h"
#include "schedule/ui/link_select_panel.h"
#include "schedule/ui/task_spread_panel.h"
#include "schedule/ui/undo_chain_panel.h"
#include "schedule/ui/why_panel.h"
#include "shell/ui/command_state_view.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/status_tick.h"
#include "shell/ui/window_lifecycle.h"
#include "shell/ui/window_settings.h"

using app::ui::PlanSession;

MainWindow::MainWindow(PlanSession& session, const QStringList& arguments, bool startTick, QWidget* parent)
    : QMainWindow(parent), session_(session) {
  setObjectName("MainWindow");
  setWindowTitle(app::DesignCaption);
  resize(FirstWindowSize(screen()->availableGeometry()));
  // The layout's fixed column widths were drawn for a narrow 8-point face; an
  // Arial-metric face (or a condensed one) keeps full dates inside them.
  QFont designFont = font();
  designFont.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans Condensed"});
  designFont.setPointSize(8);
  setFont(designFont);

  toolTip_ = std::make_unique<app::ui::ToolTipPanel>(this);
  statusTick_ = std::make_unique<shell::ui::StatusTick>(*this);
  actions_ = shell::ui::BuildMainActions(*this, session_.undoStack());
  buildLayout();
  setUpStatusBar();
  docks_ = new app::ui::DockHost(*this);
  // The features reach the frame through this one object. Its initialisers dereference the dock
  // host, the task area and the status panels, so it comes after those are made and before the
  // first install.
  context_.reset(new app::ui::ShellContext{.session = session_,
                                           .actions = actions_,
                                           .window = *this,
                                           .docks = *docks_,
                                           .toolTip = *toolTip_,
                                           .taskArea = *taskArea_,
                                           .lowerArea = *lowerArea_,
                                           .statusBar = *statusBar(),
                                           .fileNameStatus = *statusPanels_[1],
                                           .calculationStatus = *statusPanels_[2]});
  // Editing comes early because taskGrid() reads editing_: the event filter calls it for mouse
  // moves and Insert, and the help is given the grid further down.
  editing_ = editing::ui::InstallEditing(*context_);
  splash_ = new shell::ui::SplashPanel(this);
  files_ = files::ui::InstallFiles(*context_);
  connectCommands();
  // Put on once the grid and the splash exist, as the filter uses both. Qt runs the application's
  // latest filter first, so HelpKey, which InstallHelp() adds later, sees a key before this window
  // does.
  qApp->installEventFilter(this);

  windowSettings_ = std::make_unique<shell::ui::WindowSettings>(*this);
  lifecycle_ = std::make_unique<shell::ui::WindowLifecycle>(*this);
  lifecycle_->start(arguments);
  // Help pages and tips are found where the program was built or installed.
  help_ = shell::ui::InstallHelp(*context_, lifecycle_->helpFolder(), lifecycle_->tipFile(), *taskGrid());
  connectWindowPlaces();
  dates_ = dates::ui::InstallDates(*context_);
  style_ = style::ui::InstallStyle(*context_);
  schedule_ = schedule::ui::InstallSchedule(*context_);
  exchange_ = exchange::ui::InstallExchange(*context_);
  resources_ = resources::ui::InstallResources(*context_);
  commandStates_ = new shell::ui::CommandStateView(*this);
  gantt_ = gantt::ui::InstallGantt(*context_);
  pert_ = pert::ui::InstallPert(*context_);
  // Comes after the last install, when every feature has had its chance to add docks.
  docks_->arrangeDefault();
  connectDockFocus();
  // The chart views take the states too.
  commandStates_->apply();
  // A control without a name of its own is named by its label, in every window.
  for (QWidget* window :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(ganttWindow()), static_cast<QWidget*>(pertWindow())})
    app::ui::NameControlsByTheirLabels(*window);
  if (startTick) statusTick_->start();
}

// The filter reads members such as toolTip_ and splash_, so it is taken off before they are
// destroyed; events can still arrive while the window is being torn down.
MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

// Takes the larger of the default and 85% of the screen, for each side on its own. A screen with
// 1920 by 1080 free gives 1632 by 918, unless a default side is larger.
QSize MainWindow::FirstWindowSize(const QRect& available) {
  return QSize(DefaultWidth, DefaultHeight).expandedTo(available.size() * 0.85);
}

// Makes two empty areas for the features to fill. The task area has the stretch, so it takes the
// extra height when the window grows, and the lower area below it keeps to what its content needs.
void MainWindow::buildLayout() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(3);
  taskArea_ = new QVBoxLayout;
  taskArea_->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(taskArea_, 1);

  lowerArea_ = new QWidget(central);
  lowerArea_->setObjectName("LowerArea");
  auto* lowerLayout = new QVBoxLayout(lowerArea_);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lowerArea_);
  setCentralWidget(central);
}

void MainWindow::setUpStatusBar() {
  // Widths and texts go by panel: the clock, the file name and the calculation status. The file
  // name's text is looked up under the translation context of PlanFiles, not this window's.
  const int widths[3] = {115, 400, 50};
  const QString texts[3] = {tr("Time"), QCoreApplication::translate("files::ui::PlanFiles", "NEW PROJECT - NOT SAVED"),
                            QString()};
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new app::ui::ElidedLabel(texts[i], this);
    // The clock panel grows to fit its text in fonts wider than the design's.
    if (i == 1) statusPanels_[i]->setFixedWidth(widths[i]);
    else statusPanels_[i]->setMinimumWidth(widths[i]);
    statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    // Only the last panel has a stretch, so it takes the width the other two leave.
    statusBar()->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
  }
}

// The commands of the frame itself.
void MainWindow::connectCommands() {
  connect(actions_.about, &QAction::triggered, this, [this] {
    splash_->place();
    splash_->show();
  });
  // Both ways out go through close(), and so through the same consent in closeEvent() as the
  // window's own close button.
  for (QAction* exit : {actions_.exitButton, actions_.exit}) connect(exit, &QAction::triggered, this, &QWidget::close);
  // Both charts recount their pages, whatever the dialog's answer.
  connect(actions_.printSetup, &QAction::triggered, this,
          [this] { QTimer::singleShot(0, this, [this] { app::ui::SetUpPrinter(session_, this); }); });

  // Queued: the open may ask questions, which must not run inside the menu's own signal.
  connect(
      files_.recentFiles, &files::ui::RecentFilesMenu::openRequested, this,
      [this](const QString& path) { lifecycle_->open(path); }, Qt::QueuedConnection);
  connect(files_.planFiles, &files::ui::PlanFiles::projectDetailsRequested, splash_, &QWidget::hide);
}

void MainWindow::connectWindowPlaces() {
  // With pointers to member functions one lambda serves both actions. It keeps the plain pointer
  // it reads here, so windowSettings_ must be set before this runs and must not be replaced
  // afterwards.
  const std::pair<QAction*, void (shell::ui::WindowSettings::*)()> tools[] = {
      {actions_.defaultWindows, &shell::ui::WindowSettings::restoreDefaultWindows},
      {actions_.restoreWindows, &shell::ui::WindowSettings::restoreSavedWindows},
  };
  for (const auto& [item, method] : tools)
    connect(item, &QAction::triggered, this, [settings = windowSettings_.get(), method] { (settings->*method)(); });
}

// A dock the user asks for by its button, menu item or key comes forward with the keys.
void MainWindow::connectDockFocus() {
  // The panels are read when this table is built and dereferenced below, so it runs after the
  // installs and none may be null. Report and Preview lead to the same panel. For the windows,
  // button and menu item are one action, so one row covers both.
  const std::pair<QAction*, QWidget*> opened[] = {
      {actions_.calendar, dates_.workCalendar},      {actions_.admin, editing_.admin},
      {actions_.completion, editing_.percent},       {actions_.emphasis, schedule_.emphasis},
      {actions_.taskSpread, schedule_.taskSpread},   {actions_.undoChain, schedule_.undoChain},
      {actions_.floatOptions, schedule_.floatPanel}, {actions_.selectLinks, schedule_.linkSelect},
      {actions_.resources, resources_.resources},    {actions_.report, exchange_.report},
      {actions_.previewReport, exchange_.report},    {actions_.gantt, gantt_.window.get()},
      {actions_.pert, pert_.window.get()},           {actions_.whyDates, schedule_.why},
      {actions_.healthCheck, schedule_.healthCheck},
  };
  for (auto [button, content] : opened) docks_->focusOnTrigger(*button, *content);
}

// These accessors hand on what the editing feature owns; the grid, lag grid and label dereference
// its pointers, so they can be called only once editing_ is set.
app::ui::StringGrid* MainWindow::taskGrid() const { return editing_.taskGrid->grid(); }
app::ui::StringGrid* MainWindow::lagGrid() const { return editing_.precedence->lagGrid(); }
QWidget* MainWindow::pickedUpPanel() const { return editing_.pickedUp; }
QLabel* MainWindow::pickedUpLabel() const { return editing_.pickedUp->nameLabel(); }
int MainWindow::currentRow() const { return session_.currentTask(); }

// A refused close is ignored and returns early, so the status tick keeps running and closed() is
// not emitted. The other two routes meet below.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (unattended_) {
    endUnattended();
  } else if (lifecycle_->confirmClose()) {
    // Saved, or the changes were given up when asked: nothing is left to recover.
    files_.recovery->discard();
  } else {
    event->ignore();
    return;
  }
  statusTick_->stop();
  event->accept();
  emit closed();
}

// The flag must be set first: close() delivers the close event before it returns, and closeEvent()
// chooses its route by the flag.
void MainWindow::closeUnattended() {
  unattended_ = true;
  close();
}

// Stands in for the consent when there is nobody to ask. The recovery copy is left for the next
// run here, where the confirmed route discards it.
void MainWindow::endUnattended() {
  window_.closing = true;
  files_.recovery->leaveForNextRun();
  files_.planFiles->releaseLock();
  windowSettings_->storeAtClose();
}

// The window can be shown only after its constructor in normal use; the test covers a show event
// that comes before lifecycle_ is made.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (lifecycle_) lifecycle_->shown();
}

// The window sees keys first: Insert brings the task grid the focus.
// A mouse move anywhere but over the lists with tooltips hides the tooltip.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && toolTip_->isVisible() && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // Lists get their mouse moves on the viewport, so that is what is compared. Moves in another
    // top-level window leave the tooltip alone.
    if (widget->window() == this && widget != taskGrid()->viewport() &&
        widget != editing_.precedence->dependents()->viewport())
      toolTip_->hide();
  }
  // Keys sent to another top-level window, such as a dialog, leave the splash up.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && splash_ && splash_->isVisible() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // Any key closes the splash; Esc does nothing else, other keys go on to their widget.
    splash_->dismiss();
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isActiveWindow()) {
    auto* widget = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // A key that a widget does not use is offered to its parents in turn, and this filter sees
    // each offer. The test against the focus widget lets only the first one count.
    if (key->key() == Qt::Key_Insert && widget->window() == this && widget == QApplication::focusWidget()) {
      app::ui::StringGrid* grid = taskGrid();
      // The lag grid's own Insert adds a precedent.
      if (widget != grid && !grid->isAncestorOf(widget) && widget != lagGrid()) grid->setFocus();
    }
  }
  // Insert is not taken above: the focus moves, and the key still goes on to the widget it was
  // sent to.
  return QMainWindow::eventFilter(watched, event);
}
