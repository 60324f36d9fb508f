// The main window's tool bar, menus and the task grid's right-click menu.
// Items whose features are not built yet exist disabled.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <QUndoStack>

#include "app/ui/plan_session.h"
#include "shell/ui/main_window.h"

namespace {

// One row of a menu table, which fill() in buildMenus() turns into an action or a separator. Rows
// that leave out the last value get enabled = false, so those entries start greyed out.
struct Item {
  const char* name;  // object name; empty for a separator
  const char* text;
  bool enabled = false;
};

}  // namespace

// Makes the action a child of the window, which therefore owns it, and places it nowhere: the
// caller adds it to a bar or menu, or leaves it out of both. The object name is the string that
// later action(...) calls ask for, so renaming a table row means changing those calls too.
QAction* MainWindow::addNamedAction(const QString& name, const QString& text, bool enabled) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setEnabled(enabled);
  return action;
}

// Builds the bar from one table, whose order is the order on screen, and then sets up the few
// buttons that need more than a name, a label and a hint. Only the exit button is enabled and
// connected here.
void MainWindow::buildToolBar() {
  struct Tool {
    const char* name;  // empty for a separator
    const char* label;
    const char* hint;
    bool enabled = false;
  };
  static const Tool tools[] = {
      {"NewButton", "New", "Start a new project file"},
      {"OpenButton", "Open", "Open an existing project file"},
      {"SaveButton", "Save", "Save this project"},
      {"", "", ""},
      {"ReportButton", "Report", "Specify and produce detailed report"},
      {"CopyTasks", "Copy", "Export selected task data to the clipboard or to a file or to a web page"},
      {"PasteTasks", "Paste", "Paste tasks from ClipBoard"},
      {"", "", ""},
      {"OptionsButton", "Options", "Set or Change Project Option Details"},
      {"ShowCalendar", "Calendar", "Working Day calendar"},
      {"GanttButton", "Gantt", "Gantt Chart Window"},
      {"PertButton", "PERT", "Pert Chart Window"},
      {"ShowResourcesAssigned", "Resources", "Set up resources and assign to tasks"},
      {"UpdateCompletion", "%", "Display percent completion update panel"},
      {"ShowAdmin", "Admin", "Display the Task Administrative Details panel"},
      {"", "", ""},
      {"ReCalc", "ReCalc", "Recalculate Schedule (if Auto-Recalc turned off) ShortCut Key F9"},
      {"", "", ""},
      {"SpeedButton1", "Exit", "Exit from program", true},
      {"HelpButton", "&Help", ""},
      {"DefaultWindows", "Default", "Restore all windows to default positions"},
      {"RestoreWindows", "Restore", "Restore the windows to the way they were when you last exited"},
      {"ColourButton", "Colours", "Change screen and print colours"},
  };
  QToolBar* bar = addToolBar("Tools");
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  for (const Tool& tool : tools) {
    // An empty name marks a separator. The test comes before addNamedAction(), which would
    // otherwise create a blank, nameless button.
    if (!*tool.name) {
      bar->addSeparator();
      continue;
    }
    QAction* action = addNamedAction(tool.name, tool.label, tool.enabled);
    // Without a hint Qt's own tooltip shows the label without its mnemonic.
    if (*tool.hint) action->setToolTip(tool.hint);
    action->setStatusTip(tool.hint);
    bar->addAction(action);
  }
  // Checkable is set before checked, because only a checkable action can be checked. The calendar
  // button starts pressed although it is still disabled; the Gantt and PERT buttons start
  // released.
  action("ShowCalendar")->setCheckable(true);
  action("ShowCalendar")->setChecked(true);
  action("GanttButton")->setCheckable(true);
  action("PertButton")->setCheckable(true);
  // Exit goes through close(), so closeEvent() runs as it does for the window's own close button
  // and can still keep the window open.
  connect(action("SpeedButton1"), &QAction::triggered, this, &QWidget::close);
}

// Adds File, Edit, Options and Help in that order. The tables hold the plain entries; the recent
// plans, Exit, undo and redo are added by hand around them because they need extra set-up.
void MainWindow::buildMenus() {
  static const Item file[] = {
      {"New1", "&New"},
      {"Open1", "&Open..."},
      {"Save1", "&Save"},
      {"SaveAs1", "Save &As..."},
      {"ExportPlan1", "Export Plan Data to the clipboard, a file or a web page"},
      {"OpenMspdi1", "Open Microsoft Project XML ..."},
      {"SaveMspdi1", "Save as Microsoft Project XML ..."},
      {"", ""},
      {"LoadCalendar1", "Load Calendar ..."},
      {"SaveCalendar1", "Save Calendar ..."},
      {"LoadResourceList1", "Load Master Resource List ..."},
      {"SaveResourceList1", "Save Master Resource List ..."},
      {"", ""},
      {"PreviewReport1", "Preview/Print Report"},
      {"PrintReport1", "Print Displayed Report"},
      {"PrintGantt1", "Print Gantt Chart"},
      {"PrintPert1", "Print PERT Chart"},
      {"PrintSetup1", "P&rint Setup..."},
      {"", ""},
  };
  static const Item edit[] = {
      {"SelectExport1", "Select and Export task data to the system clipboard or to a file ..."},
      {"CopyReport1", "Copy Report (as displayed) to the System Clipboard"},
      {"CopyResourceMatrix1", "Copy Resource Use Calendar matrix to the System Clipboard"},
      {"CopyCostCalendar1", "Copy Cost Incurrence Calendar to the System Clipboard"},
  };
  static const Item options[] = {
      {"AutoRecalc", "Auto-Recalculate Schedule Times"},
      {"ShowUndoChain1", "Show Undo Chain for \"spread\" tasks"},
      {"ProjectDetails1", "Change Project Details and Options ..."},
      {"FloatOptions1", "Float and Criticality Options ..."},
      {"AutoEmphasis1", "Automatic Emphasis ..."},
      {"ClipboardOptions1", "Clipboard Export Options ..."},
      {"DateOptions1", "Language and Format Options for Dates ..."},
      {"ChangeColours1", "Change Colours ..."},
      {"SelectLinks1", "Select Precedence Links To Use ..."},
      {"Assistance1", "Task Definition Assistance"},
  };
  static const Item help[] = {
      {"Contents1", "&Contents"},
      {"SearchHelp1", "Search for Help on ..."},
      {"About1", "&About..."},
      {"TipOfTheDay1", "Tip Of The Day"},
  };

  // The table is taken by reference so that it keeps its array type and length; passed by value it
  // would decay to a pointer and the range loop would not compile.
  auto fill = [this](QMenu* menu, const auto& items) {
    for (const Item& item : items) {
      if (!*item.name) {
        menu->addSeparator();
        continue;
      }
      menu->addAction(addNamedAction(item.name, item.text, item.enabled));
    }
  };

  QMenu* fileMenu = menuBar()->addMenu("&File");
  fill(fileMenu, file);
  // History1 to History9 are created empty and hidden. They hold the place of the recent plans
  // between the table's last separator and the one before Exit.
  for (int i = 1; i <= 9; ++i) {
    QAction* recent = addNamedAction(QString("History%1").arg(i), QString(), false);
    recent->setVisible(false);
    fileMenu->addAction(recent);
  }
  fileMenu->addSeparator();
  QAction* exit = addNamedAction("Exit1", "E&xit", true);
  connect(exit, &QAction::triggered, this, &QWidget::close);
  fileMenu->addAction(exit);

  QMenu* editMenu = menuBar()->addMenu("Edit");
  QUndoStack& undo = session_.undoStack();
  // The stack keeps the enabled state and the text of this action up to date: with a command
  // called "Insert" on top it reads "&Undo Insert".
  QAction* undoAction = undo.createUndoAction(this, "&Undo");
  undoAction->setObjectName("Undo1");
  undoAction->setShortcut(QKeySequence::Undo);
  QAction* redoAction = undo.createRedoAction(this, "&Redo");
  redoAction->setObjectName("Redo1");
  // Both usual redo keys are set explicitly, so they work whatever the platform's standard redo
  // key is.
  redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The stack's own triggers would run at once; the session runs them after the event.
  undoAction->disconnect(&undo);
  // This cuts only the connections from the action to the stack. Those from the stack to the
  // action remain, so text and enabled state still follow it. If the stack's trigger stayed as
  // well, one choice of the command would reach both the stack and the session.
  redoAction->disconnect(&undo);
  connect(undoAction, &QAction::triggered, &session_, &app::ui::PlanSession::undo);
  connect(redoAction, &QAction::triggered, &session_, &app::ui::PlanSession::redo);
  editMenu->addAction(undoAction);
  editMenu->addAction(redoAction);
  editMenu->addSeparator();
  fill(editMenu, edit);
  // Commands of the task grid that have no place on the tool bar.
  for (const char* name : {"InsertTask", "AddTask", "DeleteTask", "RemoveLinks"}) {
    // Created under their names but put in no menu; the name serves as text too, since the action
    // is hidden.
    QAction* hidden = addNamedAction(name, name, false);
    hidden->setVisible(false);
  }
  fill(menuBar()->addMenu("Options"), options);
  // These calls must follow fill(), which creates the actions they look up. The check mark is
  // taken from the session once, at this point.
  action("AutoRecalc")->setCheckable(true);
  action("AutoRecalc")->setChecked(session_.autoRecalc());
  action("Assistance1")->setCheckable(true);
  fill(menuBar()->addMenu("&Help"), help);
}
