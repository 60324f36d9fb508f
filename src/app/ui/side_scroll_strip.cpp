#include "app/ui/side_scroll_strip.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace app::ui {

SideScrollStrip::SideScrollStrip(QWidget* row, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // The controls in the row take the focus, not the strip around them.
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setWidgetResizable(true);
  setWidget(row);
}

bool SideScrollStrip::scrolls() const { return widget() && width() < widget()->minimumSizeHint().width(); }

QSize SideScrollStrip::sizeHint() const {
  if (!widget()) return QScrollArea::sizeHint();
  QSize size = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
  if (scrolls()) size.rheight() += horizontalScrollBar()->sizeHint().height();
  return size;
}

QSize SideScrollStrip::minimumSizeHint() const { return {0, sizeHint().height()}; }

// Only the window's width decides whether the scroll bar takes a line.
void SideScrollStrip::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (scrolling_ == scrolls()) return;
  scrolling_ = scrolls();
  updateGeometry();
}

}  // namespace app::ui
