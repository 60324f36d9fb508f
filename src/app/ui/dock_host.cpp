#include "app/ui/dock_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QMainWindow>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "app/ui/floating_panel.h"

namespace app::ui {
namespace {

// Follows one dock and its content: the content shown or hidden shows or hides the
// dock; the dock closed by the user closes the content as its own "X" would.
class DockFollower : public QObject {
 public:
  DockFollower(QDockWidget& dock, QWidget& content, QAbstractButton* closeButton, const bool& syncing)
      : QObject(&dock), dock_(dock), content_(content), close_(closeButton), syncing_(syncing) {
    content.installEventFilter(this);
    dock.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // The user closed the dock (its "X", or its torn-off window's): the panel closes as
    // by its own "X". Other hides of the dock (tearing off, restoring) are not a close.
    if (watched == &dock_ && type == QEvent::Close && !content_.isHidden()) {
      if (close_) close_->click();
      else content_.hide();
      return false;
    }
    if (type != QEvent::ShowToParent && type != QEvent::HideToParent) return false;
    if (watched == &content_) {
      // In front, but the keys stay where the user was typing (the insert panel, the grid).
      if (type == QEvent::ShowToParent && !syncing_) {
        const QRect place = DockHost::floatingPlace(dock_);
        dock_.show();
        if (dock_.isFloating() && place.isValid()) dock_.setGeometry(place);
        DockHost::putInFront(dock_);
      } else if (type == QEvent::HideToParent) {
        if (dock_.isFloating() && dock_.isVisible()) DockHost::setFloatingPlace(dock_, dock_.geometry());
        dock_.hide();
      }
    }
    return false;
  }

 private:
  QDockWidget& dock_;
  QWidget& content_;
  QAbstractButton* close_;
  const bool& syncing_;
};

// The focus target of a dock: its panel's first control (as a panel opened on its own
// takes it), else the dock itself.
QWidget* FocusTarget(QDockWidget& dock) {
  QWidget* first = dock.widget() ? FirstControl(*dock.widget()) : nullptr;
  return first ? first : &dock;
}

}  // namespace

DockHost::DockHost(QMainWindow& window) : QObject(&window), window_(window) {
  window_.setDockNestingEnabled(true);
  window_.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
  // The view group owns the right edge from top to bottom.
  window_.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  window_.setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  // X11 reports Shift+Tab as Backtab; both spellings are taken.
  const std::pair<QKeySequence, bool> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
                                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
                                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false}};
  for (const auto& [key, forward] : keys) {
    auto* shortcut = new QShortcut(key, &window_);
    // Also from a torn-off dock's own window.
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, forward = forward] { focusNextDock(forward); });
  }
  window_.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && window_.centralWidget() && window_.centralWidget()->isAncestorOf(now)) lastCentralFocus_ = now;
  });
}

bool DockHost::eventFilter(QObject* watched, QEvent* event) {
  // The tabs of docks in one group take no focus: a panel closing hands the focus on
  // to the grid, not to a tab, and Ctrl+Tab is the keyboard's way between docks.
  if (watched == &window_ && event->type() == QEvent::ChildPolished)
    if (auto* tabs = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child())) {
      tabs->setFocusPolicy(Qt::NoFocus);
      connect(tabs, &QTabBar::currentChanged, this, &DockHost::raiseFloatingPanels, Qt::QueuedConnection);
    }
  return false;
}

QDockWidget& DockHost::makeDock(QWidget& content, const QString& title, DockArea area, bool chart) {
  auto* dock = new QDockWidget(title, &window_);
  dock->setObjectName(content.objectName() + "Dock");
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable);
  // Reached by Ctrl+Tab when its content has nothing that takes the focus.
  dock->setFocusPolicy(Qt::ClickFocus);
  // Which docks show is the panels' and buttons' business, not the window's menu.
  dock->toggleViewAction()->setVisible(false);
  const bool shown = !content.isHidden();
  dock->setWidget(&content);
  content.setVisible(shown);
  dock->setVisible(shown);
  window_.addDockWidget(Qt::RightDockWidgetArea, dock);
  docks_.push_back(dock);
  entries_.push_back({dock, area, chart});
  return *dock;
}

QDockWidget& DockHost::addPanel(QWidget& panel, DockArea area) {
  auto* titleRow = panel.findChild<QWidget*>("PanelTitle", Qt::FindDirectChildrenOnly);
  QString title = panel.windowTitle();
  QAbstractButton* close = nullptr;
  if (titleRow) {
    close = titleRow->findChild<QAbstractButton*>();
    if (auto* label = titleRow->findChild<QWidget*>("PanelTitleText"); label && title.isEmpty())
      title = label->property("text").toString();
  }
  syncing_ = true;
  QDockWidget& dock = makeDock(panel, title, area, false);
  syncing_ = false;
  if (titleRow) {
    // The panel's own title row, with its "X", is the dock's title bar.
    titleRow->setParent(&dock);
    dock.setTitleBarWidget(titleRow);
  }
  new DockFollower(dock, panel, close, syncing_);
  return dock;
}

QDockWidget& DockHost::addView(QWidget& view, const QString& title, QAction& button) {
  view.setVisible(button.isChecked());
  syncing_ = true;
  QDockWidget& dock = makeDock(view, title, DockArea::View, true);
  syncing_ = false;
  new DockFollower(dock, view, nullptr, syncing_);
  connect(&button, &QAction::toggled, &view, [&view](bool on) { view.setVisible(on); });
  // However the view went (its dock closed, the view's own close), the button is released.
  struct Release : QObject {
    Release(QWidget& view, QAction& button) : QObject(&view), button_(button) { view.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::HideToParent) button_.setChecked(false);
      return false;
    }
    QAction& button_;
  };
  new Release(view, button);
  return dock;
}

QDockWidget* DockHost::dockOf(const QWidget& content) const {
  for (QDockWidget* dock : docks_)
    if (dock->widget() == &content) return dock;
  return nullptr;
}

void DockHost::raiseFloatingPanels() {
  for (QObject* child : window_.children())
    if (auto* panel = qobject_cast<QFrame*>(child); panel && panel->isVisible() && panel != window_.centralWidget())
      panel->raise();
}

void DockHost::focusOnTrigger(QAction& button, QWidget& content) {
  connect(&button, &QAction::triggered, this, [this, &content] {
    // Queued: the panel opens in the same signal.
    QTimer::singleShot(0, &content, [this, &content] {
      QDockWidget* dock = dockOf(content);
      if (dock && content.isVisible() && FocusTarget(*dock) != dock) bringForward(*dock);
    });
  });
}

namespace {
constexpr const char* kFloatingPlace = "floatingPlace";
}

QRect DockHost::floatingPlace(const QDockWidget& dock) {
  if (dock.isVisible()) return dock.geometry();
  return dock.property(kFloatingPlace).toRect();
}

void DockHost::setFloatingPlace(QDockWidget& dock, const QRect& place) {
  dock.setProperty(kFloatingPlace, place);
  if (dock.isVisible()) dock.setGeometry(place);
}

void DockHost::putInFront(QDockWidget& dock) {
  // Raising a dock brings its tab to the front; lowering it again takes it under the
  // floating panels but leaves the tab where it is.
  dock.raise();
  if (!dock.isFloating()) dock.lower();
}

void DockHost::bringForward(QDockWidget& dock) {
  putInFront(dock);
  if (dock.isFloating()) dock.activateWindow();
  if (QWidget* target = FocusTarget(dock); target != &dock || !dock.isAncestorOf(QApplication::focusWidget()))
    target->setFocus(Qt::OtherFocusReason);
}

void DockHost::arrangeDefault() {
  QDockWidget* firstView = nullptr;
  QDockWidget* firstSide = nullptr;
  std::vector<Entry> order = entries_;
  std::stable_partition(order.begin(), order.end(), [](const Entry& e) { return e.area == DockArea::View && e.chart; });
  syncing_ = true;
  // Qt places a hidden dock beside another only loosely: every dock shows while it is
  // placed, and those whose content is closed hide again before anything is painted.
  for (const Entry& e : order) e.dock->show();
  for (const Entry& e : order) {
    e.dock->setFloating(false);
    QDockWidget*& first = e.area == DockArea::View ? firstView : firstSide;
    if (!first) first = e.dock;
  }
  // The two groups one above the other first: a dock split off one already tabbed becomes
  // one more tab of it.
  for (QDockWidget* first : {firstView, firstSide})
    if (first) window_.addDockWidget(Qt::RightDockWidgetArea, first, Qt::Vertical);
  for (const Entry& e : order) {
    QDockWidget* first = e.area == DockArea::View ? firstView : firstSide;
    if (e.dock != first) window_.tabifyDockWidget(first, e.dock);
  }
  // While every dock shows: the views take what the task grid's columns leave of the
  // window, but never less than a third, and two thirds of the height above the side panels.
  if (firstView && window_.centralWidget()) {
    const int room = window_.width() - window_.centralWidget()->sizeHint().width();
    window_.resizeDocks({firstView}, {std::max(room, window_.width() / 3)}, Qt::Horizontal);
    if (firstSide)
      window_.resizeDocks({firstView, firstSide}, {window_.height() * 2 / 3, window_.height() / 3}, Qt::Vertical);
  }
  followContents();
  syncing_ = false;
  for (QDockWidget* first : {firstView, firstSide})
    if (first) putInFront(*first);
}

void DockHost::followContents() {
  for (QDockWidget* dock : docks_) dock->setVisible(dock->widget() && !dock->widget()->isHidden());
}

void DockHost::focusNextDock(bool forward) {
  // The stops: the central column, then every shown dock in the order made.
  std::vector<QDockWidget*> stops{nullptr};
  for (QDockWidget* dock : docks_)
    if (!dock->isHidden()) stops.push_back(dock);
  QWidget* focus = QApplication::focusWidget();
  std::size_t at = 0;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus))) at = i;
  const std::size_t n = stops.size();
  const std::size_t next = forward ? (at + 1) % n : (at + n - 1) % n;
  if (stops[next]) {
    bringForward(*stops[next]);
    return;
  }
  window_.activateWindow();
  QWidget* central = window_.centralWidget();
  if (!central) return;
  QWidget* target = lastCentralFocus_ && lastCentralFocus_->isVisible() ? lastCentralFocus_.data() : nullptr;
  if (!target) {
    target = central->nextInFocusChain();
    while (target && target != central &&
           !(central->isAncestorOf(target) && (target->focusPolicy() & Qt::TabFocus) && target->isVisible() &&
             target->isEnabled()))
      target = target->nextInFocusChain();
  }
  if (target && target != central) target->setFocus(Qt::OtherFocusReason);
}

QByteArray DockHost::saveState() const { return window_.saveState(); }

bool DockHost::restoreState(const QByteArray& state) {
  syncing_ = true;
  // A torn-off dock shown empty would shrink to its title: the contents show while the
  // arrangement is applied, and go back as they were before anything is painted.
  std::vector<bool> hidden;
  for (QDockWidget* dock : docks_) {
    hidden.push_back(dock->widget()->isHidden());
    dock->widget()->show();
  }
  const bool read = window_.restoreState(state);
  for (std::size_t i = 0; i < docks_.size(); ++i) docks_[i]->widget()->setVisible(!hidden[i]);
  followContents();
  syncing_ = false;
  return read;
}

}  // namespace app::ui
