#include "gantt/ui/gantt_window.h"

GanttWindow::GanttWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("GanttWindow");
  setWindowTitle("Quorvel Pro - Gantt Chart: ");
  resize(496, 161);
}
