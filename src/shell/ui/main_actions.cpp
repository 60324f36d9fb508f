#include "shell/ui/main_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

namespace shell::ui {
namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(shell::ui::MainActions)
};

// Enabled by the command states once the plan allows it.
constexpr bool TickEnables = false;

QAction* Make(QMainWindow& window, const char* name, const QString& text, bool enabled = true) {
  auto* action = new QAction(text, &window);
  action->setObjectName(name);
  action->setEnabled(enabled);
  return action;
}

void BuildToolBar(QMainWindow& window, MainActions& a) {
  QToolBar* bar = window.addToolBar(Text::tr("Tools"));
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  const auto tool = [&](const char* name, const QString& label, const QString& hint, bool enabled = true) {
    QAction* action = Make(window, name, label, enabled);
    // Without a hint Qt's own tooltip shows the label without its mnemonic.
    if (!hint.isEmpty()) action->setToolTip(hint);
    action->setStatusTip(hint);
    bar->addAction(action);
    return action;
  };
  a.newButton = tool("NewButton", Text::tr("New"), Text::tr("Start a new project file"));
  a.openButton = tool("OpenButton", Text::tr("Open"), Text::tr("Open an existing project file"));
  a.saveButton = tool("SaveButton", Text::tr("Save"), Text::tr("Save this project"), TickEnables);
  bar->addSeparator();
  a.report = tool("ReportButton", Text::tr("Report"), Text::tr("Specify and produce detailed report"), TickEnables);
  a.copyTasks = tool("CopyTasks", Text::tr("Copy"),
                     Text::tr("Export selected task data to the clipboard or to a file or to a web page"), TickEnables);
  a.pasteTasks = tool("PasteTasks", Text::tr("Paste"), Text::tr("Paste tasks from ClipBoard"), TickEnables);
  bar->addSeparator();
  a.options = tool("OptionsButton", Text::tr("Options"), Text::tr("Set or Change Project Option Details"), TickEnables);
  a.calendar = tool("ShowCalendar", Text::tr("Calendar"), Text::tr("Working Day calendar"));
  a.calendar->setCheckable(true);
  a.calendar->setChecked(true);
  a.gantt = tool("GanttButton", Text::tr("Gantt"), Text::tr("Gantt Chart Window"), TickEnables);
  a.gantt->setCheckable(true);
  a.pert = tool("PertButton", Text::tr("PERT"), Text::tr("Pert Chart Window"), TickEnables);
  a.pert->setCheckable(true);
  a.resources = tool("ShowResourcesAssigned", Text::tr("Resources"), Text::tr("Set up resources and assign to tasks"),
                     TickEnables);
  a.completion =
      tool("UpdateCompletion", Text::tr("%"), Text::tr("Display percent completion update panel"), TickEnables);
  a.admin =
      tool("ShowAdmin", Text::tr("Admin"), Text::tr("Display the Task Administrative Details panel"), TickEnables);
  bar->addSeparator();
  // Enabled while Auto-Recalculate is off.
  a.recalc = tool("ReCalc", Text::tr("ReCalc"),
                  Text::tr("Recalculate Schedule (if Auto-Recalc turned off) ShortCut Key F9"), TickEnables);
  a.recalc->setShortcut(Qt::Key_F9);
  a.recalc->setShortcutContext(Qt::WindowShortcut);
  bar->addSeparator();
  a.exitButton = tool("SpeedButton1", Text::tr("Exit"), Text::tr("Exit from program"));
  a.helpButton = tool("HelpButton", Text::tr("&Help"), QString());
  a.defaultWindows = tool("DefaultWindows", Text::tr("Default"), Text::tr("Restore all windows to default positions"));
  a.restoreWindows = tool("RestoreWindows", Text::tr("Restore"),
                          Text::tr("Restore the windows to the way they were when you last exited"));
  a.colours = tool("ColourButton", Text::tr("Colours"), Text::tr("Change screen and print colours"));
}

void BuildMenus(QMainWindow& window, QUndoStack& undo, MainActions& a) {
  QMenu* menu = nullptr;
  const auto item = [&](const char* name, const QString& text, bool enabled = true) {
    QAction* action = Make(window, name, text, enabled);
    menu->addAction(action);
    return action;
  };

  menu = window.menuBar()->addMenu(Text::tr("&File"));
  a.newPlan = item("New1", Text::tr("&New"));
  a.open = item("Open1", Text::tr("&Open..."));
  a.save = item("Save1", Text::tr("&Save"));
  a.saveAs = item("SaveAs1", Text::tr("Save &As..."));
  a.saveBaseline = item("SaveBaseline1", Text::tr("Save &Baseline"));
  a.saveBaseline->setStatusTip(
      Text::tr("Keep each task's early start, early finish, duration and cost to measure progress against"));
  a.exportPlan = item("ExportPlan1", Text::tr("&Export Plan Data to the clipboard, a file or a web page"));
  a.openMspdi = item("OpenMspdi1", Text::tr("Open &Microsoft Project XML ..."));
  a.saveMspdi = item("SaveMspdi1", Text::tr("Save as Microsoft Pro&ject XML ..."));
  menu->addSeparator();
  a.loadCalendar = item("LoadCalendar1", Text::tr("Load &Calendar ..."));
  a.saveCalendar = item("SaveCalendar1", Text::tr("Sa&ve Calendar ..."));
  a.loadResourceList = item("LoadResourceList1", Text::tr("&Load Master Resource List ..."));
  a.saveResourceList = item("SaveResourceList1", Text::tr("Save Master Resource L&ist ..."));
  menu->addSeparator();
  a.previewReport = item("PreviewReport1", Text::tr("Preview/&Print Report"));
  a.printReport = item("PrintReport1", Text::tr("Print &Displayed Report"));
  a.printGantt = item("PrintGantt1", Text::tr("Print &Gantt Chart"));
  a.printPert = item("PrintPert1", Text::tr("Print PERT C&hart"));
  a.printSetup = item("PrintSetup1", Text::tr("P&rint Setup..."));
  menu->addSeparator();
  for (size_t i = 0; i < a.history.size(); ++i) {
    a.history[i] = item(qPrintable(QString("History%1").arg(i + 1)), QString());
    a.history[i]->setVisible(false);
  }
  menu->addSeparator();
  a.exit = item("Exit1", Text::tr("E&xit"));

  menu = window.menuBar()->addMenu(Text::tr("&Edit"));
  a.undo = undo.createUndoAction(&window, Text::tr("&Undo"));
  a.undo->setObjectName("Undo1");
  a.undo->setShortcut(QKeySequence::Undo);
  a.redo = undo.createRedoAction(&window, Text::tr("&Redo"));
  a.redo->setObjectName("Redo1");
  a.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The stack's own triggers would run at once; the window has the session run them after the event.
  a.undo->disconnect(&undo);
  a.redo->disconnect(&undo);
  menu->addAction(a.undo);
  menu->addAction(a.redo);
  a.pasteTasks->setIconText(a.pasteTasks->text());
  a.pasteTasks->setText(Text::tr("Paste &Tasks from ClipBoard"));
  menu->addAction(a.pasteTasks);
  menu->addSeparator();
  a.selectExport =
      item("SelectExport1", Text::tr("&Select and Export task data to the system clipboard or to a file ..."));
  a.copyReport = item("CopyReport1", Text::tr("Copy Re&port (as displayed) to the System Clipboard"));
  a.copyResourceMatrix =
      item("CopyResourceMatrix1", Text::tr("Copy Resource Use &Calendar matrix to the System Clipboard"));
  a.copyCostCalendar = item("CopyCostCalendar1", Text::tr("Copy Cost &Incurrence Calendar to the System Clipboard"));
  for (auto [action, name] : {std::pair{&a.insertTask, "InsertTask"},
                              {&a.addTask, "AddTask"},
                              {&a.deleteTask, "DeleteTask"},
                              {&a.removeLinks, "RemoveLinks"}}) {
    *action = Make(window, name, name);
    (*action)->setVisible(false);
  }

  menu = window.menuBar()->addMenu(Text::tr("&Options"));
  a.autoRecalc = item("AutoRecalc", Text::tr("&Auto-Recalculate Schedule Times"));
  a.autoRecalc->setCheckable(true);
  a.undoChain = item("ShowUndoChain1", Text::tr("Show &Undo Chain for \"spread\" tasks"));
  a.projectDetails = item("ProjectDetails1", Text::tr("Change Project &Details and Options ..."), TickEnables);
  a.floatOptions = item("FloatOptions1", Text::tr("&Float and Criticality Options ..."));
  a.autoEmphasis = item("AutoEmphasis1", Text::tr("Automatic &Emphasis ..."));
  a.clipboardOptions = item("ClipboardOptions1", Text::tr("Clip&board Export Options ..."));
  a.dateOptions = item("DateOptions1", Text::tr("&Language and Format Options for Dates ..."));
  a.changeColours = item("ChangeColours1", Text::tr("Change &Colours ..."));
  a.selectLinks = item("SelectLinks1", Text::tr("Select &Precedence Links To Use ..."));
  a.assistance = item("Assistance1", Text::tr("&Task Definition Assistance"));
  a.assistance->setCheckable(true);
  a.baselineColumns = item("BaselineColumns1", Text::tr("&Show Baseline Columns in the Task Grid"));
  a.baselineColumns->setCheckable(true);

  // Every window of the tool bar, under a key of its own.
  menu = window.menuBar()->addMenu(Text::tr("&Window"));
  struct WindowItem {
    QAction* action;
    QString text;
    int key;  // with Ctrl; 0 for none
  };
  a.whyDates = Make(window, "WhyDates", QString());
  a.healthCheck = Make(window, "HealthCheck", QString());
  const WindowItem windows[] = {{a.calendar, Text::tr("Work Day &Calendar"), Qt::Key_1},
                                {a.gantt, Text::tr("&Gantt Chart"), Qt::Key_2},
                                {a.pert, Text::tr("&PERT Chart"), Qt::Key_3},
                                {a.resources, Text::tr("&Resources"), Qt::Key_4},
                                {a.completion, Text::tr("Percent Co&mpletion"), Qt::Key_5},
                                {a.admin, Text::tr("&Administrative Details"), Qt::Key_6},
                                {a.whyDates, Text::tr("&Why These Dates"), Qt::Key_7},
                                {a.healthCheck, Text::tr("Schedule &Health Check"), Qt::Key_8},
                                {a.defaultWindows, Text::tr("&Default Window Positions"), 0},
                                {a.restoreWindows, Text::tr("R&estore Saved Windows"), 0}};
  for (const WindowItem& item : windows) {
    // The tool bar keeps its short label.
    item.action->setIconText(item.action->text());
    item.action->setText(item.text);
    if (item.key) item.action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(item.key)));
    menu->addAction(item.action);
  }
  menu = window.menuBar()->addMenu(Text::tr("&Help"));
  a.contents = item("Contents1", Text::tr("&Contents"));
  a.searchHelp = item("SearchHelp1", Text::tr("&Search for Help on ..."));
  a.about = item("About1", Text::tr("&About..."));
  a.tipOfTheDay = item("TipOfTheDay1", Text::tr("&Tip Of The Day"));
}

// The desktop's standard keys, and keys for the windows that the tool bar opens. F1 is
// not Contents': it opens the page of the window or panel with the keys (HelpKey).
void GiveKeys(MainActions& a) {
  const std::pair<QAction*, QList<QKeySequence>> keys[] = {
      {a.newPlan, QKeySequence::keyBindings(QKeySequence::New)},
      {a.open, QKeySequence::keyBindings(QKeySequence::Open)},
      {a.save, QKeySequence::keyBindings(QKeySequence::Save)},
      // Some desktops bind no key to Save As or Quit; these are the common ones.
      {a.saveAs, QKeySequence::keyBindings(QKeySequence::SaveAs) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      // The main window's printout is the report; the charts print from their own items.
      {a.previewReport, QKeySequence::keyBindings(QKeySequence::Print)},
      {a.exit, QKeySequence::keyBindings(QKeySequence::Quit) << QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {a.exportPlan, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
      {a.pasteTasks, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
      {a.projectDetails, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)}},
      {a.changeColours, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}},
  };
  for (const auto& [action, sequences] : keys) {
    QList<QKeySequence> unique;
    for (const QKeySequence& sequence : sequences)
      if (!sequence.isEmpty() && !unique.contains(sequence)) unique << sequence;
    action->setShortcuts(unique);
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

}  // namespace

MainActions BuildMainActions(QMainWindow& window, QUndoStack& undo) {
  MainActions a;
  BuildToolBar(window, a);
  BuildMenus(window, undo, a);
  GiveKeys(a);
  a.emphasis = Make(window, "ShowEmphPanel", "!");
  a.emphasis->setToolTip(Text::tr("Automatic Emphasis"));
  a.taskSpread = Make(window, "TaskSpreadOn", Text::tr("Spread"));
  a.taskSpread->setToolTip(Text::tr("Adjust durations and resources for constant resource-day use"));
  a.taskSpread->setStatusTip(a.taskSpread->toolTip());
  return a;
}

}  // namespace shell::ui
