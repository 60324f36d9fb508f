/*
 * Sets up a tool window that stays above other windows.
 */
#include "Pertcode/ui/pert_form.h"

TPertForm::TPertForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("PertForm");
  setWindowTitle("Quorvel Pro - Pert Chart: ");
  resize(579, 263);
}
