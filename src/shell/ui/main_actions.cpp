/*
 * Builds the main window's commands as QActions and returns pointers to them in one MainActions.
 * The tool bar comes first, because the menus take several of its actions again under longer
 * texts: one action then serves both places, with one enabled and one checked state. The shortcuts
 * come last, when the actions of both exist. Some commands start disabled and wait for the command
 * states. What a trigger does is left for others to connect.
 */
#include "shell/ui/main_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

namespace shell::ui {
namespace {

// Enabled by the command states once the plan allows it.
constexpr bool TickEnables = false;

// The window owns the action. `name` becomes its object name, which stays the same when the text
// is changed later.
QAction* Make(QMainWindow& window, const char* name, const QString& text, bool enabled = true) {
  auto* action = new QAction(text, &window);
  action->setObjectName(name);
  action->setEnabled(enabled);
  return action;
}

// Adds the buttons in the order they are shown and stores each in `a`. BuildMenus() reads Paste
// and the window buttons from there.
void BuildToolBar(QMainWindow& window, MainActions& a) {
  QToolBar* bar = window.addToolBar("Tools");
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  // The hint serves twice, as the tooltip and as the text in the status bar. An action is enabled
  // unless TickEnables is passed.
  const auto tool = [&](const char* name, const char* label, const char* hint, bool enabled = true) {
    QAction* action = Make(window, name, label, enabled);
    // Without a hint Qt's own tooltip shows the label without its mnemonic.
    if (*hint) action->setToolTip(hint);
    action->setStatusTip(hint);
    bar->addAction(action);
    return action;
  };
  a.newButton = tool("NewButton", "New", "Start a new project file");
  a.openButton = tool("OpenButton", "Open", "Open an existing project file");
  a.saveButton = tool("SaveButton", "Save", "Save this project", TickEnables);
  bar->addSeparator();
  a.report = tool("ReportButton", "Report", "Specify and produce detailed report", TickEnables);
  a.copyTasks = tool("CopyTasks", "Copy", "Export selected task data to the clipboard or to a file or to a web page",
                     TickEnables);
  a.pasteTasks = tool("PasteTasks", "Paste", "Paste tasks from ClipBoard", TickEnables);
  bar->addSeparator();
  a.options = tool("OptionsButton", "Options", "Set or Change Project Option Details", TickEnables);
  a.calendar = tool("ShowCalendar", "Calendar", "Working Day calendar");
  // The calendar's button starts pressed; those of the two charts below can be pressed too, but
  // start up.
  a.calendar->setCheckable(true);
  a.calendar->setChecked(true);
  a.gantt = tool("GanttButton", "Gantt", "Gantt Chart Window", TickEnables);
  a.gantt->setCheckable(true);
  a.pert = tool("PertButton", "PERT", "Pert Chart Window", TickEnables);
  a.pert->setCheckable(true);
  a.resources = tool("ShowResourcesAssigned", "Resources", "Set up resources and assign to tasks", TickEnables);
  a.completion = tool("UpdateCompletion", "%", "Display percent completion update panel", TickEnables);
  a.admin = tool("ShowAdmin", "Admin", "Display the Task Administrative Details panel", TickEnables);
  bar->addSeparator();
  // Enabled while Auto-Recalculate is off.
  a.recalc = tool("ReCalc", "ReCalc", "Recalculate Schedule (if Auto-Recalc turned off) ShortCut Key F9", TickEnables);
  a.recalc->setShortcut(Qt::Key_F9);
  a.recalc->setShortcutContext(Qt::WindowShortcut);
  bar->addSeparator();
  a.exitButton = tool("SpeedButton1", "Exit", "Exit from program");
  a.helpButton = tool("HelpButton", "&Help", "");
  a.defaultWindows = tool("DefaultWindows", "Default", "Restore all windows to default positions");
  a.restoreWindows = tool("RestoreWindows", "Restore", "Restore the windows to the way they were when you last exited");
  a.colours = tool("ColourButton", "Colours", "Change screen and print colours");
}

// Fills the menu bar from left to right. It changes the texts of actions that BuildToolBar() made,
// so it must run after it: before, those pointers would not be set.
void BuildMenus(QMainWindow& window, QUndoStack& undo, MainActions& a) {
  QMenu* menu = nullptr;
  // `menu` is captured by reference, so an item lands in the menu assigned last; each section
  // below assigns its own before it adds items.
  const auto item = [&](const char* name, const QString& text, bool enabled = true) {
    QAction* action = Make(window, name, text, enabled);
    menu->addAction(action);
    return action;
  };

  menu = window.menuBar()->addMenu("&File");
  a.newPlan = item("New1", "&New");
  a.open = item("Open1", "&Open...");
  a.save = item("Save1", "&Save");
  a.saveAs = item("SaveAs1", "Save &As...");
  a.saveBaseline = item("SaveBaseline1", "Save &Baseline");
  a.saveBaseline->setStatusTip(
      "Keep each task's early start, early finish, duration and cost to measure progress against");
  a.exportPlan = item("ExportPlan1", "&Export Plan Data to the clipboard, a file or a web page");
  a.openMspdi = item("OpenMspdi1", "Open &Microsoft Project XML ...");
  a.saveMspdi = item("SaveMspdi1", "Save as Microsoft Pro&ject XML ...");
  menu->addSeparator();
  a.loadCalendar = item("LoadCalendar1", "Load &Calendar ...");
  a.saveCalendar = item("SaveCalendar1", "Sa&ve Calendar ...");
  a.loadResourceList = item("LoadResourceList1", "&Load Master Resource List ...");
  a.saveResourceList = item("SaveResourceList1", "Save Master Resource L&ist ...");
  menu->addSeparator();
  a.previewReport = item("PreviewReport1", "Preview/&Print Report");
  a.printReport = item("PrintReport1", "Print &Displayed Report");
  a.printGantt = item("PrintGantt1", "Print &Gantt Chart");
  a.printPert = item("PrintPert1", "Print PERT C&hart");
  a.printSetup = item("PrintSetup1", "P&rint Setup...");
  menu->addSeparator();
  // One empty, hidden item for each slot of the array, the first named History1. While all of them
  // are hidden, the menu folds the separators above and below them into one.
  for (size_t i = 0; i < a.history.size(); ++i) {
    // The temporary string behind qPrintable() lives until the whole call has ended, and Make()
    // has stored the name as a QString by then.
    a.history[i] = item(qPrintable(QString("History%1").arg(i + 1)), QString());
    a.history[i]->setVisible(false);
  }
  menu->addSeparator();
  a.exit = item("Exit1", "E&xit");

  menu = window.menuBar()->addMenu("&Edit");
  // Made by the stack, so the action is enabled just while there is something to undo, and its
  // text names the command.
  a.undo = undo.createUndoAction(&window, "&Undo");
  a.undo->setObjectName("Undo1");
  a.undo->setShortcut(QKeySequence::Undo);
  a.redo = undo.createRedoAction(&window, "&Redo");
  a.redo->setObjectName("Redo1");
  // Both keys are given outright, because those of QKeySequence::Redo differ between platforms.
  a.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The stack's own triggers would run at once; the window has the session run them after the event.
  a.undo->disconnect(&undo);
  // This cuts only the connections from the action to the stack. Those from the stack to the
  // action stay, so the text and the enabled state still follow the stack.
  a.redo->disconnect(&undo);
  menu->addAction(a.undo);
  menu->addAction(a.redo);
  // The short label must be kept as the icon text before the text changes. A tool button shows the
  // icon text, and without one of its own it would take the long menu text.
  a.pasteTasks->setIconText(a.pasteTasks->text());
  a.pasteTasks->setText("Paste &Tasks from ClipBoard");
  menu->addAction(a.pasteTasks);
  menu->addSeparator();
  a.selectExport = item("SelectExport1", "&Select and Export task data to the system clipboard or to a file ...");
  a.copyReport = item("CopyReport1", "Copy Re&port (as displayed) to the System Clipboard");
  a.copyResourceMatrix = item("CopyResourceMatrix1", "Copy Resource Use &Calendar matrix to the System Clipboard");
  a.copyCostCalendar = item("CopyCostCalendar1", "Copy Cost &Incurrence Calendar to the System Clipboard");
  // The pairs hold the addresses of the fields, so the loop can fill them in. These four go on no
  // menu or tool bar here and start hidden, with the object name as their text.
  for (auto [action, name] : {std::pair{&a.insertTask, "InsertTask"},
                              {&a.addTask, "AddTask"},
                              {&a.deleteTask, "DeleteTask"},
                              {&a.removeLinks, "RemoveLinks"}}) {
    *action = Make(window, name, name);
    (*action)->setVisible(false);
  }

  menu = window.menuBar()->addMenu("&Options");
  a.autoRecalc = item("AutoRecalc", "&Auto-Recalculate Schedule Times");
  a.autoRecalc->setCheckable(true);
  a.undoChain = item("ShowUndoChain1", "Show &Undo Chain for \"spread\" tasks");
  a.projectDetails = item("ProjectDetails1", "Change Project &Details and Options ...", TickEnables);
  a.floatOptions = item("FloatOptions1", "&Float and Criticality Options ...");
  a.autoEmphasis = item("AutoEmphasis1", "Automatic &Emphasis ...");
  a.clipboardOptions = item("ClipboardOptions1", "Clip&board Export Options ...");
  a.dateOptions = item("DateOptions1", "&Language and Format Options for Dates ...");
  a.changeColours = item("ChangeColours1", "Change &Colours ...");
  a.selectLinks = item("SelectLinks1", "Select &Precedence Links To Use ...");
  a.assistance = item("Assistance1", "&Task Definition Assistance");
  a.assistance->setCheckable(true);
  a.baselineColumns = item("BaselineColumns1", "&Show Baseline Columns in the Task Grid");
  a.baselineColumns->setCheckable(true);

  // Every window of the tool bar, under a key of its own.
  menu = window.menuBar()->addMenu("&Window");
  struct WindowItem {
    QAction* action;
    const char* text;
    int key;  // with Ctrl; 0 for none
  };
  // These two have no tool bar button, so they are made here; their texts come from the table
  // below.
  a.whyDates = Make(window, "WhyDates", QString());
  a.healthCheck = Make(window, "HealthCheck", QString());
  const WindowItem windows[] = {{a.calendar, "Work Day &Calendar", Qt::Key_1},
                                {a.gantt, "&Gantt Chart", Qt::Key_2},
                                {a.pert, "&PERT Chart", Qt::Key_3},
                                {a.resources, "&Resources", Qt::Key_4},
                                {a.completion, "Percent Co&mpletion", Qt::Key_5},
                                {a.admin, "&Administrative Details", Qt::Key_6},
                                {a.whyDates, "&Why These Dates", Qt::Key_7},
                                {a.healthCheck, "Schedule &Health Check", Qt::Key_8},
                                {a.defaultWindows, "&Default Window Positions", 0},
                                {a.restoreWindows, "R&estore Saved Windows", 0}};
  // The actions already exist, so this loop gives them their menu texts and keys instead of
  // calling the lambda above. The first row turns "Calendar" into "Work Day &Calendar" with
  // Ctrl+1, while the button still reads "Calendar".
  for (const WindowItem& item : windows) {
    // The tool bar keeps its short label.
    item.action->setIconText(item.action->text());
    item.action->setText(item.text);
    // The two items that put windows back have key 0 and so get no shortcut.
    if (item.key) item.action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(item.key)));
    menu->addAction(item.action);
  }
  menu = window.menuBar()->addMenu("&Help");
  a.contents = item("Contents1", "&Contents");
  a.searchHelp = item("SearchHelp1", "&Search for Help on ...");
  a.about = item("About1", "&About...");
  a.tipOfTheDay = item("TipOfTheDay1", "&Tip Of The Day");
}

// The desktop's standard keys, and keys for the windows that the tool bar opens. F1 is
// not Contents': it opens the page of the window or panel with the keys (HelpKey).
void GiveKeys(MainActions& a) {
  // Each row is an action with all its keys. Two rows add a key to the platform's list, which can
  // then hold it twice; the loop below removes the repeat. Paste comes from the tool bar and the
  // others from the menus, so both must be built by now.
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
    // If the platform already binds Ctrl+Shift+S to Save As, the list has it twice and one is
    // kept. A sequence listed twice could make Qt take the key as ambiguous. Order is kept, so the
    // platform's first key stays first, the one a menu shows.
    QList<QKeySequence> unique;
    for (const QKeySequence& sequence : sequences)
      if (!sequence.isEmpty() && !unique.contains(sequence)) unique << sequence;
    // Replaces the whole list of shortcuts, so a key set on one of these actions earlier would be
    // lost.
    action->setShortcuts(unique);
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

}  // namespace

// The three steps depend on each other in this order: the menus reuse the tool bar's actions, and
// the keys go to actions from both. The struct is returned by value, but the window owns the
// actions, so its pointers hold no longer than the window lives.
MainActions BuildMainActions(QMainWindow& window, QUndoStack& undo) {
  MainActions a;
  BuildToolBar(window, a);
  BuildMenus(window, undo, a);
  GiveKeys(a);
  // This action and the next are made and returned but put on no bar or menu here; whoever shows
  // them must add them to a widget.
  a.emphasis = Make(window, "ShowEmphPanel", "!");
  a.emphasis->setToolTip("Automatic Emphasis");
  a.taskSpread = Make(window, "TaskSpreadOn", "Spread");
  a.taskSpread->setToolTip("Adjust durations and resources for constant resource-day use");
  a.taskSpread->setStatusTip(a.taskSpread->toolTip());
  return a;
}

}  // namespace shell::ui
