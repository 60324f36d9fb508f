#pragma once
#include <QLabel>

namespace app::ui {

// A label whose text, when wider than the label, is drawn cut with "..." and shown
// whole as its tooltip. text() is always the whole text.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  QSize minimumSizeHint() const override;
  // The text as drawn now.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateToolTip();
};

}  // namespace app::ui
