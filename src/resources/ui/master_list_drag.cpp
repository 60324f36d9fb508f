#include "resources/ui/master_list_drag.h"

#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

namespace resources::ui {

MasterListDrag::MasterListDrag(QTableWidget& list) : QObject(&list), list_(list), viewport_(list.viewport()) {
  scroll_ = new QTimer(this);
  scroll_->setInterval(100);
  connect(scroll_, &QTimer::timeout, this, &MasterListDrag::scrollStep);
  viewport_->installEventFilter(this);
}

void MasterListDrag::scrollStep() {
  if (from_ == 0) return;
  const int height = viewport_->height();
  if (pointerY_ < 0) {
    const int top = list_.rowAt(0);
    if (top > 0) list_.scrollToItem(list_.item(top - 1, 0), QAbstractItemView::PositionAtTop);
  } else if (pointerY_ >= height) {
    const int bottom = list_.rowAt(height - 1);
    if (bottom >= 0 && bottom + 1 < list_.rowCount())
      list_.scrollToItem(list_.item(bottom + 1, 0), QAbstractItemView::PositionAtBottom);
  }
}

void MasterListDrag::end() {
  from_ = 0;
  scroll_->stop();
  viewport_->unsetCursor();
}

bool MasterListDrag::eventFilter(QObject* watched, QEvent* event) {
  // The list may be part-way through its destruction when its viewport is hidden, so
  // nothing here asks the list anything unless a drag is on.
  if (watched != viewport_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      // Only the name picks a row up: the other columns are pressed to edit them.
      const int row = list_.rowAt(at.y());
      if (mouse->button() != Qt::LeftButton || row < 0 || list_.columnAt(at.x()) != 0) return false;
      from_ = row + 1;
      pointerY_ = at.y();
      viewport_->setCursor(Qt::DragMoveCursor);
      scroll_->start();
      emit pickedUp(from_);
      return false;
    }
    case QEvent::MouseMove:
      if (from_ == 0) return false;
      pointerY_ = static_cast<QMouseEvent*>(event)->position().toPoint().y();
      // The list's own selection stays on the row picked up while it is carried.
      return true;
    case QEvent::MouseButtonRelease: {
      if (from_ == 0) return false;
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const int from = from_;
      end();
      const int to = viewport_->rect().contains(at) ? list_.rowAt(at.y()) + 1 : 0;
      if (to >= 1 && to != from) emit dropped(from, to);
      return false;
    }
    case QEvent::Hide:
      if (from_ != 0) end();
      return false;
    default: return false;
  }
}

}  // namespace resources::ui
