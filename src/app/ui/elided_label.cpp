/*
 * Draws the text cut in the middle to fit the present width, with the whole text as tooltip while
 * it is cut.
 */
#include "app/ui/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace app::ui {

// Asks only for the width of the dots, so a long text cannot keep a layout from shrinking the
// label.
QSize ElidedLabel::minimumSizeHint() const {
  const QSize hint = QLabel::minimumSizeHint();
  return {fontMetrics().horizontalAdvance("...") + 2 * margin(), hint.height()};
}

QString ElidedLabel::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width() - 2 * margin());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  // New text brings a repaint but not necessarily a resize.
  updateToolTip();
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                        alignment() | Qt::AlignVCenter, palette(), isEnabled(), shownText(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  updateToolTip();
}

void ElidedLabel::updateToolTip() { setToolTip(shownText() == text() ? QString() : text()); }

}  // namespace app::ui
