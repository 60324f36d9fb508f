/*
 * Sets up the Gantt chart's tool window, which stays above other windows.
 */
#include "Barcode/ui/bar_chart_form.h"

TBarChartForm::TBarChartForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("BarChartForm");
  setWindowTitle("Quorvel Pro - Gantt Chart: ");
  resize(496, 161);
}
