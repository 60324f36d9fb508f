#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "app/ui/window_state.h"
#include "shell/ui/gantt_arrangement.h"
#include "shell/ui/main_actions.h"

class GanttWindow;
class PertWindow;

namespace app::ui {
class PlanSession;
class Prompter;
class StringGrid;
class ToolTipPanel;
}  // namespace app::ui

namespace dates::ui {
class CalendarFiles;
class DateLanguagePanel;
class WorkCalendarPanel;
}  // namespace dates::ui
namespace editing::ui {
class AddPrecedentPanel;
class AdminPanel;
class InsertPanel;
class PercentPanel;
class PrecedencePanel;
class RowCommands;
class TaskDetailCommands;
class TaskGridPanel;
class TaskOptionsPanel;
}  // namespace editing::ui
namespace files::ui {
class PlanFiles;
class ProjectDetailsPanel;
class RecentFilesMenu;
}  // namespace files::ui
namespace style::ui {
class ColourPanel;
}
namespace shell::ui {
class HelpWindow;
class SplashPanel;
class CommandStateView;
class StatusTick;
class TipPanel;
class WindowLifecycle;
class WindowSettings;
}  // namespace shell::ui
namespace exchange::ui {
class ExportPanel;
class ImportPanel;
class ReportPanel;
}  // namespace exchange::ui
namespace resources::ui {
class ResourcesPanel;
}
namespace schedule::ui {
class EmphasisPanel;
class FloatPanel;
class LinkSelectPanel;
class TaskSpreadPanel;
class UndoChainPanel;
}  // namespace schedule::ui

class QAction;
class QMenu;

// The main window: tool bar, menus, status bar and the panels over the plan
// session. It builds the panels and connects its commands to the session; the
// panels follow the session, never this window or each other.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The size a first start opens at: inside a 1280×800 screen, with room for the
  // task grid to show more than fifteen rows above the precedence details.
  static constexpr int DefaultWidth = 1000;
  static constexpr int DefaultHeight = 700;

  // `arguments` are the command line without the program name. `startTick`
  // false leaves the 100 ms tick to the caller (tests tick by hand).
  MainWindow(app::ui::PlanSession& session, const QStringList& arguments = {}, bool startTick = true,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  app::ui::PlanSession& session() { return session_; }
  app::ui::WindowState& windowState() { return window_; }

  app::ui::StringGrid* taskGrid() const;
  app::ui::StringGrid* lagGrid() const;
  editing::ui::TaskGridPanel& taskGridPanel() { return *taskGridPanel_; }
  editing::ui::PrecedencePanel& precedencePanel() { return *precedencePanel_; }
  editing::ui::TaskOptionsPanel& taskOptions() { return *taskOptions_; }
  editing::ui::RowCommands& rowCommands() { return *rowCommands_; }
  files::ui::PlanFiles& planFiles() { return *planFiles_; }
  files::ui::ProjectDetailsPanel& projectDetails() { return *projectDetails_; }
  shell::ui::StatusTick& statusTick() { return *statusTick_; }
  shell::ui::CommandStateView& commandStates() { return *commandStates_; }
  shell::ui::WindowLifecycle& lifecycle() { return *lifecycle_; }
  app::ui::ToolTipPanel& toolTip() { return *toolTip_; }
  shell::ui::SplashPanel* splash() const { return splash_; }
  files::ui::RecentFilesMenu& recentFiles() { return *recentFiles_; }
  shell::ui::HelpWindow& helpWindow() { return *helpWindow_; }
  shell::ui::TipPanel& tipPanel() { return *tipPanel_; }
  shell::ui::WindowSettings& windowSettings() { return *windowSettings_; }
  dates::ui::DateLanguagePanel& dateLanguage() { return *dateLanguage_; }
  style::ui::ColourPanel& colourPanel() { return *colourPanel_; }
  editing::ui::InsertPanel& insertPanel() { return *insertPanel_; }
  editing::ui::AddPrecedentPanel& addPrecedentPanel() { return *addPrecedent_; }
  schedule::ui::LinkSelectPanel& linkSelectPanel() { return *linkSelect_; }
  editing::ui::AdminPanel& adminPanel() { return *adminPanel_; }
  editing::ui::PercentPanel& percentPanel() { return *percentPanel_; }
  schedule::ui::FloatPanel& floatPanel() { return *floatPanel_; }
  schedule::ui::EmphasisPanel& emphasisPanel() { return *emphasisPanel_; }
  dates::ui::WorkCalendarPanel& workCalendar() { return *workCalendar_; }
  dates::ui::CalendarFiles& calendarFiles() { return *calendarFiles_; }
  exchange::ui::ReportPanel& reportPanel() { return *reportPanel_; }
  exchange::ui::ExportPanel& exportPanel() { return *exportPanel_; }
  exchange::ui::ImportPanel& importPanel() { return *importPanel_; }
  resources::ui::ResourcesPanel& resourcesPanel() { return *resourcesPanel_; }
  schedule::ui::TaskSpreadPanel& taskSpreadPanel() { return *taskSpreadPanel_; }
  schedule::ui::UndoChainPanel& undoChainPanel() { return *undoChainPanel_; }
  // "Calculating Pass %d" while a long calculation runs.
  QLabel* calcPanel() const { return calcPanel_; }
  QLabel* statusPanel(int i) const { return statusPanels_[i]; }
  QWidget* pickedUpPanel() const { return pickedUp_; }
  QLabel* pickedUpLabel() const { return pickedUpLabel_; }
  const shell::ui::MainActions& actions() const { return actions_; }
  bool closing() const { return window_.closing; }
  // The Gantt and PERT windows, for captions and docking.
  void setChartWindows(GanttWindow* gantt, PertWindow* pert);
  GanttWindow* ganttWindow() const { return gantt_; }
  PertWindow* pertWindow() const { return pert_; }

  // The current task row, as the session holds it; the task grid follows it.
  int currentRow() const;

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
  void connectCommands();
  void connectFileCommands();
  // The task definition assistance: its option, the insert panel and the Gantt arrangement.
  void connectAssistance();
  void connectHelp();
  // "Default" and "Restore" place the windows.
  void connectWindowPlaces();
  // The date format and colour panels.
  void connectDisplayPanels();
  // The administrative details and percent complete panels and their tool buttons.
  void connectTaskDetails();
  // The work calendar, the calendar files, the float and emphasis panels.
  void connectCalendarPanels();
  // The report panel and the commands that preview, print and copy the report.
  void connectReports();
  // The export panel and Copy, the import panel and Paste.
  void connectExchange();
  // The resource and task spread panels, the resource list files and the resource
  // clipboard commands.
  void connectResources();
  // The tool-bar captions that name the current row and the last row.
  void updateRowCaptions();

  app::ui::PlanSession& session_;
  app::ui::WindowState window_;
  shell::ui::MainActions actions_;
  QLabel* statusPanels_[3] = {};
  QWidget* pickedUp_ = nullptr;
  QLabel* pickedUpLabel_ = nullptr;
  QWidget* lowerArea_ = nullptr;
  GanttWindow* gantt_ = nullptr;
  PertWindow* pert_ = nullptr;
  shell::ui::SplashPanel* splash_ = nullptr;

  std::unique_ptr<app::ui::ToolTipPanel> toolTip_;
  std::unique_ptr<editing::ui::RowCommands> rowCommands_;
  std::unique_ptr<editing::ui::TaskDetailCommands> taskDetails_;
  editing::ui::TaskGridPanel* taskGridPanel_ = nullptr;
  editing::ui::PrecedencePanel* precedencePanel_ = nullptr;
  editing::ui::TaskOptionsPanel* taskOptions_ = nullptr;
  files::ui::PlanFiles* planFiles_ = nullptr;
  files::ui::ProjectDetailsPanel* projectDetails_ = nullptr;
  std::unique_ptr<shell::ui::StatusTick> statusTick_;
  shell::ui::CommandStateView* commandStates_ = nullptr;
  std::unique_ptr<shell::ui::WindowLifecycle> lifecycle_;
  std::unique_ptr<shell::ui::WindowSettings> windowSettings_;
  files::ui::RecentFilesMenu* recentFiles_ = nullptr;
  shell::ui::HelpWindow* helpWindow_ = nullptr;
  shell::ui::TipPanel* tipPanel_ = nullptr;
  dates::ui::DateLanguagePanel* dateLanguage_ = nullptr;
  style::ui::ColourPanel* colourPanel_ = nullptr;
  editing::ui::InsertPanel* insertPanel_ = nullptr;
  shell::ui::GanttArrangement ganttArrangement_;
  editing::ui::AddPrecedentPanel* addPrecedent_ = nullptr;
  schedule::ui::LinkSelectPanel* linkSelect_ = nullptr;
  editing::ui::AdminPanel* adminPanel_ = nullptr;
  editing::ui::PercentPanel* percentPanel_ = nullptr;
  schedule::ui::FloatPanel* floatPanel_ = nullptr;
  schedule::ui::EmphasisPanel* emphasisPanel_ = nullptr;
  dates::ui::WorkCalendarPanel* workCalendar_ = nullptr;
  dates::ui::CalendarFiles* calendarFiles_ = nullptr;
  exchange::ui::ReportPanel* reportPanel_ = nullptr;
  exchange::ui::ExportPanel* exportPanel_ = nullptr;
  exchange::ui::ImportPanel* importPanel_ = nullptr;
  resources::ui::ResourcesPanel* resourcesPanel_ = nullptr;
  schedule::ui::TaskSpreadPanel* taskSpreadPanel_ = nullptr;
  schedule::ui::UndoChainPanel* undoChainPanel_ = nullptr;
  QLabel* calcPanel_ = nullptr;
};
