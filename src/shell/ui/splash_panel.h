#pragma once
#include <QFrame>

class QLabel;

namespace shell::ui {

// The panel with the program's name and version: shown at start-up and by
// "About...", hidden by a click on it, a key or, at start-up, the tick after about two seconds.
class SplashPanel : public QFrame {
  Q_OBJECT
 public:
  explicit SplashPanel(QWidget* window);
  // Centred horizontally, 80 pixels from the top.
  void place();
  QString versionText() const;
  // The user closed it (a click or a key).
  void dismiss();

 signals:
  // The user closed the panel.
  void clickedAway();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* version_;
};

}  // namespace shell::ui
