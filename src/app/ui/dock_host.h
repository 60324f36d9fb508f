#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

class QAbstractButton;
class QAction;
class QDockWidget;
class QMainWindow;
class QWidget;

namespace app::ui {

// Where a dock goes at first and on "Default": the views (the charts, the resource
// schedule, the report) are tabs of one group right of the task grid; the side panels
// are tabs of a second group below it. Docks take their room from the central column,
// so they never lie over the grid's columns.
enum class DockArea { View, Side };

// The docks of the main window. A panel keeps its own controls and shows and hides
// itself as before; its dock shows exactly while it does, in front of its tab group, and
// closing the dock (its title's "X", or the window of a torn-off dock) is the panel's
// own "X". Showing leaves the focus where it was; a button the user presses
// (focusOnTrigger) and Ctrl+Tab take it to the docks.
class DockHost : public QObject {
  Q_OBJECT
 public:
  explicit DockHost(QMainWindow& window);

  // `panel` in a dock of `area`. A child named "PanelTitle" (see SetUpFloatingPanel)
  // becomes the dock's title bar, so the dock is dragged and torn off by the panel's
  // own title; otherwise the dock has its own title bar with the panel's window title.
  QDockWidget& addPanel(QWidget& panel, DockArea area);
  // `view` in a tab of the view group with its own title bar; it shows while `button`
  // is pressed, and closing the dock releases the button.
  QDockWidget& addView(QWidget& view, const QString& title, QAction& button);

  // The docks in the order made, which is also the order Ctrl+Tab visits them in.
  const std::vector<QDockWidget*>& docks() const { return docks_; }
  // The dock holding `content`, or nullptr.
  QDockWidget* dockOf(const QWidget& content) const;

  // Every dock back in its group, the first view in front, at the default widths.
  void arrangeDefault();
  // The window's arrangement as QMainWindow keeps it, and back; a state that cannot be
  // read leaves the arrangement alone and returns false. Which docks show stays with
  // their panels and buttons either way.
  QByteArray saveState() const;
  bool restoreState(const QByteArray& state);

  // `dock` in front of its tab group (its window up when torn off), with the focus.
  static void bringForward(QDockWidget& dock);
  // The same without the focus. A docked dock stays below the panels that float over
  // the window (the tip, the insert panel), which it never shares room with.
  static void putInFront(QDockWidget& dock);
  // Where a torn-off dock stands, shown or closed: a closed one comes back there when its
  // content shows again (Qt would shrink it to its content's smallest size).
  static QRect floatingPlace(const QDockWidget& dock);
  static void setFloatingPlace(QDockWidget& dock, const QRect& place);
  // `button` pressed by the user (a click, its menu item or its key) brings the dock of
  // `content` forward with the focus on its first control, once it shows. A panel with no
  // control that takes Tab leaves the keys where they were.
  void focusOnTrigger(QAction& button, QWidget& content);
  // Ctrl+Tab and Ctrl+Shift+Tab: the focus to the next or previous shown dock, and
  // from the last back to the central column, where it was last.
  void focusNextDock(bool forward);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QDockWidget* dock;
    DockArea area;
    bool chart;  // made by addView: in front of the other views
  };
  QDockWidget& makeDock(QWidget& content, const QString& title, DockArea area, bool chart);
  // Each dock shown exactly while its content says so.
  void followContents();
  // Qt raises the central column over the window's children when a tab changes: the
  // panels that float over the window come back on top.
  void raiseFloatingPanels();

  QMainWindow& window_;
  std::vector<QDockWidget*> docks_;
  std::vector<Entry> entries_;
  // The widget of the central column that had the focus last.
  QPointer<QWidget> lastCentralFocus_;
  // A dock's visibility is being set from its content: its hide is not a close.
  bool syncing_ = false;
};

}  // namespace app::ui
