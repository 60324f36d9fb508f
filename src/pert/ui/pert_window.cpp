#include "pert/ui/pert_window.h"

PertWindow::PertWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("PertWindow");
  setWindowTitle("Quorvel Pro - Pert Chart: ");
  resize(579, 263);
}
