/*
 * Draws a tooltip as a label that is a child of the window, so positions are window coordinates
 * and the window's edges clip it. Both show methods set the text, size the label to it, and raise
 * it above its siblings; it then stays until hide is called.
 */
#include "app/ui/tool_tip_panel.h"

#include <QFontMetrics>
#include <QLabel>

namespace app::ui {

ToolTipPanel::ToolTipPanel(QWidget* window) : window_(window), label_(new QLabel(window)) {
  label_->setObjectName("ToolTip");
  label_->setStyleSheet("background:#FFFFE1; color:black; border:1px solid black;");
  // The label may appear under the pointer; mouse events then still reach the widget beneath.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->hide();
}

void ToolTipPanel::showAt(const QString& text, const QPoint& topLeft) {
  label_->setText(text);
  const int width = window_->fontMetrics().horizontalAdvance(text) + 10;
  label_->setGeometry(topLeft.x(), topLeft.y(), width, 17);
  label_->raise();
  label_->show();
}

void ToolTipPanel::showTwoLines(const QString& text, const QString& hint, const QPoint& topLeft) {
  label_->setText(text + "\n" + hint);
  const QFontMetrics metrics = window_->fontMetrics();
  // Each line is measured by itself, since horizontalAdvance takes no account of line breaks:
  // lines of 60 and 85 pixels give a width of 95.
  const int width = std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(hint)) + 10;
  label_->setGeometry(topLeft.x(), topLeft.y(), width, 30);
  label_->raise();
  label_->show();
}

void ToolTipPanel::hide() { label_->hide(); }
bool ToolTipPanel::isVisible() const { return label_->isVisible(); }
QString ToolTipPanel::text() const { return label_->text(); }

}  // namespace app::ui
