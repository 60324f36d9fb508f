#pragma once
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

namespace app::ui {

// The window's own tooltip: a small panel moved, sized and shown by mouse-move handlers.
class ToolTipPanel {
 public:
  explicit ToolTipPanel(QWidget* window);

  // One line at `topLeft` (window coordinates): as wide as the text + 10, 17 high.
  void showAt(const QString& text, const QPoint& topLeft);
  // Two lines (text, then hint): as wide as the wider line + 10, 30 high.
  void showTwoLines(const QString& text, const QString& hint, const QPoint& topLeft);
  void hide();
  bool isVisible() const;
  QString text() const;

 private:
  QWidget* window_;
  QLabel* label_;
};

}  // namespace app::ui
