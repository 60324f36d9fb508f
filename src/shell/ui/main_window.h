#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>

#include "app/ui/window_state.h"
#include "dates/ui/dates_install.h"
#include "editing/ui/editing_install.h"
#include "exchange/ui/exchange_install.h"
#include "files/ui/files_install.h"
#include "gantt/ui/gantt_install.h"
#include "pert/ui/pert_install.h"
#include "resources/ui/resources_install.h"
#include "schedule/ui/schedule_install.h"
#include "shell/ui/help_install.h"
#include "shell/ui/main_actions.h"
#include "style/ui/style_install.h"

class GanttWindow;
class PertWindow;

namespace app::ui {
class DockHost;
struct ShellContext;
class PlanSession;
class StringGrid;
class ToolTipPanel;
}  // namespace app::ui

namespace shell::ui {
class SplashPanel;
class CommandStateView;
class StatusTick;
class WindowLifecycle;
class WindowSettings;
}  // namespace shell::ui

class QBoxLayout;

// The main window's frame over the plan session: tool bar, menus, the places the
// panels go in and the status bar. Each feature installs its panels into it, in a fixed
// order, and the window keeps what the install functions return; the panels follow
// the session, never this window or each other.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The smallest size a first start opens at: room for the task grid to show more than
  // fifteen rows above the precedence details. On a larger screen the window takes most
  // of it (FirstWindowSize), so the views beside the grid have room too.
  static constexpr int DefaultWidth = 1000;
  static constexpr int DefaultHeight = 700;
  static QSize FirstWindowSize(const QRect& available);

  // `arguments` are the command line without the program name. `startTick`
  // false leaves the 100 ms tick to the caller (tests tick by hand).
  MainWindow(app::ui::PlanSession& session, const QStringList& arguments = {}, bool startTick = true,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  app::ui::PlanSession& session() { return session_; }
  app::ui::WindowState& windowState() { return window_; }

  app::ui::StringGrid* taskGrid() const;
  app::ui::StringGrid* lagGrid() const;
  editing::ui::TaskGridPanel& taskGridPanel() { return *editing_.taskGrid; }
  editing::ui::PrecedencePanel& precedencePanel() { return *editing_.precedence; }
  editing::ui::TaskOptionsPanel& taskOptions() { return *editing_.taskOptions; }
  editing::ui::RowCommands& rowCommands() { return *editing_.rowCommands; }
  files::ui::PlanFiles& planFiles() { return *files_.planFiles; }
  files::ui::ProjectDetailsPanel& projectDetails() { return *files_.projectDetails; }
  shell::ui::StatusTick& statusTick() { return *statusTick_; }
  shell::ui::CommandStateView& commandStates() { return *commandStates_; }
  shell::ui::WindowLifecycle& lifecycle() { return *lifecycle_; }
  app::ui::ToolTipPanel& toolTip() { return *toolTip_; }
  // The docks of the side panels and the views.
  app::ui::DockHost& docks() { return *docks_; }
  shell::ui::SplashPanel* splash() const { return splash_; }
  files::ui::RecentFilesMenu& recentFiles() { return *files_.recentFiles; }
  shell::ui::HelpWindow& helpWindow() { return *help_.help; }
  shell::ui::TipPanel& tipPanel() { return *help_.tips; }
  shell::ui::WindowSettings& windowSettings() { return *windowSettings_; }
  dates::ui::DateLanguagePanel& dateLanguage() { return *dates_.dateLanguage; }
  style::ui::ColourPanel& colourPanel() { return *style_.colours; }
  editing::ui::InsertPanel& insertPanel() { return *editing_.insert; }
  editing::ui::AddPrecedentPanel& addPrecedentPanel() { return *editing_.addPrecedent; }
  schedule::ui::LinkSelectPanel& linkSelectPanel() { return *schedule_.linkSelect; }
  editing::ui::AdminPanel& adminPanel() { return *editing_.admin; }
  editing::ui::PercentPanel& percentPanel() { return *editing_.percent; }
  schedule::ui::FloatPanel& floatPanel() { return *schedule_.floatPanel; }
  schedule::ui::EmphasisPanel& emphasisPanel() { return *schedule_.emphasis; }
  dates::ui::WorkCalendarPanel& workCalendar() { return *dates_.workCalendar; }
  dates::ui::CalendarFiles& calendarFiles() { return *dates_.calendarFiles; }
  exchange::ui::ReportPanel& reportPanel() { return *exchange_.report; }
  exchange::ui::ExportPanel& exportPanel() { return *exchange_.exportPanel; }
  exchange::ui::ImportPanel& importPanel() { return *exchange_.importPanel; }
  resources::ui::ResourcesPanel& resourcesPanel() { return *resources_.resources; }
  schedule::ui::TaskSpreadPanel& taskSpreadPanel() { return *schedule_.taskSpread; }
  schedule::ui::UndoChainPanel& undoChainPanel() { return *schedule_.undoChain; }
  // "Calculating Pass %d" while a long calculation runs.
  QLabel* calcPanel() const { return schedule_.calcPanel; }
  QLabel* statusPanel(int i) const { return statusPanels_[i]; }
  QWidget* pickedUpPanel() const;
  QLabel* pickedUpLabel() const;
  const app::ui::MainActions& actions() const { return actions_; }
  bool closing() const { return window_.closing; }
  // The Gantt and PERT windows, for captions and docking.
  GanttWindow* ganttWindow() const { return gantt_.window.get(); }
  PertWindow* pertWindow() const { return pert_.window.get(); }

  // The current task row, as the session holds it; the task grid follows it.
  int currentRow() const;

  // Closes as a close does but without its question, as at logout (SIGTERM, SIGHUP):
  // unsaved changes stay in the recovery copy for the next start, the lock is released
  // and the settings are stored.
  void closeUnattended();

  // What each feature installed, in the order installed.
  const editing::ui::EditingPanels& editingPanels() const { return editing_; }
  const files::ui::FilesPanels& filesPanels() const { return files_; }
  const shell::ui::HelpPanels& helpPanels() const { return help_; }
  const dates::ui::DatesPanels& datesPanels() const { return dates_; }
  const style::ui::StylePanels& stylePanels() const { return style_; }
  const schedule::ui::SchedulePanels& schedulePanels() const { return schedule_; }
  const exchange::ui::ExchangePanels& exchangePanels() const { return exchange_; }
  const resources::ui::ResourcesPanels& resourcesPanels() const { return resources_; }
  const gantt::ui::GanttPanels& ganttPanels() const { return gantt_; }
  const pert::ui::PertPanels& pertPanels() const { return pert_; }

 signals:
  // The user closed the window and answered its question: the program ends, whatever
  // other windows (help, charts) are still open.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void setUpStatusBar();
  // The frame's own commands: About, Exit, the recent plans.
  void connectCommands();
  // "Default" and "Restore" place the windows.
  void connectWindowPlaces();
  // What an unattended close does instead of asking.
  void endUnattended();
  void connectDockFocus();

  app::ui::PlanSession& session_;
  app::ui::WindowState window_;
  app::ui::MainActions actions_;
  QLabel* statusPanels_[3] = {};
  QBoxLayout* taskArea_ = nullptr;
  QWidget* lowerArea_ = nullptr;
  shell::ui::SplashPanel* splash_ = nullptr;
  bool unattended_ = false;

  std::unique_ptr<app::ui::ToolTipPanel> toolTip_;
  app::ui::DockHost* docks_ = nullptr;
  // What the features install themselves with.
  std::unique_ptr<app::ui::ShellContext> context_;
  editing::ui::EditingPanels editing_;
  files::ui::FilesPanels files_;
  dates::ui::DatesPanels dates_;
  style::ui::StylePanels style_;
  schedule::ui::SchedulePanels schedule_;
  exchange::ui::ExchangePanels exchange_;
  resources::ui::ResourcesPanels resources_;
  std::unique_ptr<shell::ui::StatusTick> statusTick_;
  shell::ui::CommandStateView* commandStates_ = nullptr;
  std::unique_ptr<shell::ui::WindowLifecycle> lifecycle_;
  std::unique_ptr<shell::ui::WindowSettings> windowSettings_;
  shell::ui::HelpPanels help_;
  // Last: the chart windows, which follow the main window's buttons, are destroyed first.
  gantt::ui::GanttPanels gantt_;
  pert::ui::PertPanels pert_;
};
