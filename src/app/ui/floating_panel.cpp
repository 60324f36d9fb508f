#include "app/ui/floating_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app::ui {

FloatingPanelParts SetUpFloatingPanel(QFrame& panel, const QString& title, const QString& closeName) {
  panel.setFrameShape(QFrame::Panel);
  panel.setFrameShadow(QFrame::Raised);
  panel.setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(&panel);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(title, &panel), 1);
  auto* close = new QPushButton("X", &panel);
  close->setObjectName(closeName);
  close->setFixedWidth(24);
  top->addWidget(close);
  layout->addLayout(top);
  return {layout, close};
}

}  // namespace app::ui
