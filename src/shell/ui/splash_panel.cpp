/*
 * Builds the framed title panel as a child of the main window, places it near the top and reports
 * when the user closes it. A click goes through dismiss(), which hides the panel and then emits
 * clickedAway; a plain hide() emits nothing.
 */
#include "shell/ui/splash_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/version.h"

namespace shell::ui {

SplashPanel::SplashPanel(QWidget* window) : QFrame(window) {
  setObjectName("SplashPanel");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 16);
  auto* title = new QLabel(tr("Quorvel"), this);
  QFont big = title->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  auto* subtitle = new QLabel(app::ApplicationTitle, this);
  subtitle->setAlignment(Qt::AlignCenter);
  layout->addWidget(subtitle);
  version_ = new QLabel(app::VersionText, this);
  version_->setObjectName("VersionLabel");
  version_->setAlignment(Qt::AlignCenter);
  layout->addWidget(version_);
  auto* hint = new QLabel(tr("Click here to close"), this);
  hint->setAlignment(Qt::AlignCenter);
  layout->addWidget(hint);
}

void SplashPanel::place() {
  adjustSize();
  const QWidget* window = parentWidget();
  // Needs the width that adjustSize() has just set. In a window 1000 wide, a panel of 300 goes to
  // x = 350; one wider than the window stays at 0 instead of starting off the left edge.
  move(std::max(0, (window->width() - width()) / 2), 80);
  raise();
}

QString SplashPanel::versionText() const { return version_->text(); }

void SplashPanel::dismiss() {
  hide();
  emit clickedAway();
}

void SplashPanel::mousePressEvent(QMouseEvent*) { dismiss(); }

}  // namespace shell::ui
