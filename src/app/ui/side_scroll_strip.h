#pragma once
#include <QScrollArea>

namespace app::ui {

// A row of controls that keeps its own width: in a window narrower than the row
// it scrolls sideways instead of widening the window or cutting the row off.
// It is as tall as the row, plus the scroll bar while that shows.
class SideScrollStrip : public QScrollArea {
  Q_OBJECT
 public:
  SideScrollStrip(QWidget* row, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool scrolls() const;
  bool scrolling_ = false;
};

}  // namespace app::ui
