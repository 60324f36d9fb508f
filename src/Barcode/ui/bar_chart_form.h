#pragma once
#include <QWidget>

// The Gantt chart window: shown and hidden, never destroyed until exit.
class TBarChartForm : public QWidget {
  Q_OBJECT
 public:
  explicit TBarChartForm(QWidget* parent = nullptr);
};
