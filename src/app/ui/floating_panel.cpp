#include "app/ui/floating_panel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/panel_drag.h"

namespace app::ui {
namespace {

PanelRoom RoomFor(const QWidget& panel) {
  const QWidget* window = panel.parentWidget();
  // Without a parent there is nothing to measure, so a default room is returned.
  if (!window) return {};
  int bottom = window->height();
  // The status bar's size hint holds before the window is first laid out.
  if (auto* main = qobject_cast<const QMainWindow*>(window); main && main->statusBar()->isVisibleTo(main))
    bottom -= main->statusBar()->sizeHint().height();
  // A window 600 high with a status bar of 22 gives a bottom of 578.
  return {window->width(), bottom};
}

// Follows the left button from a press on the panel or one of its labels.
class PanelDragger : public QObject {
 public:
  // Being a child of the panel, the dragger is deleted with it.
  explicit PanelDragger(QFrame& panel) : QObject(&panel), panel_(panel) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window made smaller keeps its panels whole inside it.
    if (watched == panel_.parentWidget()) {
      if (event->type() == QEvent::Resize && panel_.isVisible()) KeepPanelInWindow(panel_);
      return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Goes through global coordinates because the event may come from a label, whose own origin
    // differs from the panel's.
    const QPoint at = panel_.mapFromGlobal(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
      if (mouse->button() == Qt::LeftButton) pressedAt_ = at;
      return false;
    }
    if (!(mouse->buttons() & Qt::LeftButton)) return false;
    // Pressed at (10, 5) and now at (14, 9), the panel moves by (4, 4). That puts the pointer back
    // at (10, 5) within the panel, so pressedAt_ needs no update during the drag.
    const QPoint by = at - pressedAt_;
    const PanelPlace to =
        DragPanel({panel_.x(), panel_.y()}, {panel_.width(), panel_.height()}, RoomFor(panel_), by.x(), by.y());
    panel_.move(to.left, to.top);
    return false;
  }

 private:
  QFrame& panel_;
  QPoint pressedAt_;
};

}  // namespace

FloatingPanelParts SetUpFloatingPanel(QFrame& panel, const QString& title, const QString& closeName) {
  panel.setFrameShape(QFrame::Panel);
  panel.setFrameShadow(QFrame::Raised);
  panel.setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(&panel);
  // One widget, so that a dock can take the row as its title bar.
  auto* row = new QWidget(&panel);
  row->setObjectName("PanelTitle");
  auto* top = new QHBoxLayout(row);
  top->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(title, row);
  caption->setObjectName("PanelTitleText");
  top->addWidget(caption, 1);
  auto* close = new QPushButton(QCoreApplication::translate("app::ui::FloatingPanel", "X"), row);
  close->setObjectName(closeName);
  close->setFixedWidth(24);
  top->addWidget(close);
  layout->addWidget(row);
  return {layout, close};
}

}  // namespace app::ui

namespace app::ui {

void MakePanelDraggable(QFrame& panel) {
  auto* dragger = new PanelDragger(panel);
  panel.installEventFilter(dragger);
  // Buttons and other controls are left out, so dragging on them does not move the panel.
  for (QLabel* label : panel.findChildren<QLabel*>()) label->installEventFilter(dragger);
  if (panel.parentWidget()) panel.parentWidget()->installEventFilter(dragger);
}

void KeepPanelInWindow(QFrame& panel) {
  const PanelPlace place = KeepPanelInside({panel.x(), panel.y()}, {panel.width(), panel.height()}, RoomFor(panel));
  panel.move(place.left, place.top);
}

QRect PanelClientArea(const QWidget& window) {
  // The central widget's geometry leaves out the menu, tool and status bars, and is already in
  // window coordinates.
  if (auto* main = qobject_cast<const QMainWindow*>(&window); main && main->centralWidget())
    return main->centralWidget()->geometry();
  return window.rect();
}

namespace {

// The panel's controls that Tab stops at, in the window's tab order.
QList<QWidget*> TabStops(QWidget& panel) {
  QList<QWidget*> stops;
  for (QWidget* w = panel.nextInFocusChain(); w && w != &panel; w = w->nextInFocusChain()) {
    // Visible to the panel: a panel behind another dock's tab still names its stops.
    if (!panel.isAncestorOf(w) || !w->isVisibleTo(&panel) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
      continue;
    if (!stops.contains(w)) stops << w;
  }
  return stops;
}

}  // namespace

bool CycleFocusWithin(QWidget& panel, bool next) {
  const QList<QWidget*> stops = TabStops(panel);
  if (stops.isEmpty()) return false;
  const int at = stops.indexOf(QApplication::focusWidget());
  const int count = int(stops.size());
  const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

QWidget* FirstControl(QWidget& panel) {
  const QList<QWidget*> stops = TabStops(panel);
  if (stops.isEmpty()) return nullptr;
  QWidget* first = stops.front();
  for (QWidget* w : stops)
    if (!qobject_cast<QPushButton*>(w)) {
      first = w;
      break;
    }
  // A group of choices is entered at its chosen one.
  if (auto* radio = qobject_cast<QRadioButton*>(first); radio && radio->group() && radio->group()->checkedButton())
    first = radio->group()->checkedButton();
  return first;
}

void FocusFirstControl(QWidget& panel) {
  if (QWidget* first = FirstControl(panel)) first->setFocus(Qt::ShortcutFocusReason);
}

namespace {

// A control that takes Tab itself: a multi-line field, or a grid's cell editor. A grid
// is one stop, whose cells the arrows reach.
bool TakesTab(const QWidget& control, const QWidget& panel) {
  if (auto* text = qobject_cast<const QPlainTextEdit*>(&control))
    return !text->tabChangesFocus() && !text->isReadOnly();
  if (auto* text = qobject_cast<const QTextEdit*>(&control)) return !text->tabChangesFocus() && !text->isReadOnly();
  for (const QWidget* w = &control; w && w != &panel; w = w->parentWidget())
    if (w != &control && qobject_cast<const QAbstractItemView*>(w)) return true;
  return false;
}

bool Showing(const QAbstractButton* button) { return button && button->isVisible() && button->isEnabled(); }

// Seen before any widget: Tab on a control inside the panel; Esc and Return once the
// focused control has left them to the panel.
class DialogKeys : public QObject {
 public:
  DialogKeys(QWidget& panel, const QList<QAbstractButton*>& cancel) : QObject(&panel), panel_(panel) {
    for (QAbstractButton* button : cancel) cancel_ << button;
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !panel_.isVisible()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == &panel_) return pressFor(key->key());
    // Esc closes from a list or grid too, which keep it; a cell's editor keeps its own.
    if (key->key() == Qt::Key_Escape && widget == QApplication::focusWidget() && panel_.isAncestorOf(widget) &&
        qobject_cast<QAbstractItemView*>(widget))
      return pressFor(key->key());
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && widget == QApplication::focusWidget() &&
        panel_.isAncestorOf(widget) && !TakesTab(*widget, panel_))
      return CycleFocusWithin(panel_, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return false;
  }

 private:
  bool pressFor(int key) {
    QAbstractButton* button = nullptr;
    if (key == Qt::Key_Escape) {
      for (const QPointer<QAbstractButton>& cancel : cancel_)
        if (Showing(cancel)) {
          button = cancel;
          break;
        }
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
      if (Showing(focused) && panel_.isAncestorOf(focused)) button = focused;
      for (QPushButton* push : panel_.findChildren<QPushButton*>())
        if (!button && push->isDefault() && Showing(push)) button = push;
    }
    if (!button) return false;
    button->click();
    return true;
  }

  QWidget& panel_;
  QList<QPointer<QAbstractButton>> cancel_;
};

}  // namespace

void GiveDialogKeys(QWidget& panel, const QList<QAbstractButton*>& cancel) { new DialogKeys(panel, cancel); }

}  // namespace app::ui
