#pragma once

class QBoxLayout;
class QLabel;
class QStatusBar;
class QWidget;

namespace app::ui {
class DockHost;
class PlanSession;
class ToolTipPanel;
struct MainActions;

// What the main window gives a feature to install itself: the session, the window's
// actions and the places in its frame. A feature's install function makes its panels,
// puts them in these places and connects them; the window outlives all it makes.
struct ShellContext {
  PlanSession& session;
  const MainActions& actions;
  // The main window: the parent of the floating panels and the docks.
  QWidget& window;
  // The window's docks: a side panel or a view goes in one (addPanel, addView) and
  // never lies over the task grid's columns.
  DockHost& docks;
  // The tooltip the task lists share.
  ToolTipPanel& toolTip;
  // The top of the window's column, which takes the height left over: the task grid and
  // what shows right under it, in the order they are added.
  QBoxLayout& taskArea;
  // Below the task area, a column of its own; hidden while the task grid is tall.
  QWidget& lowerArea;
  // The status bar: a feature's own panels go after the shell's three.
  QStatusBar& statusBar;
  // The status bar's panels for the plan's file name and for the calculation's status.
  QLabel& fileNameStatus;
  QLabel& calculationStatus;
};

}  // namespace app::ui
