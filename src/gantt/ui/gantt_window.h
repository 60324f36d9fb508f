#pragma once
#include <QWidget>

// The Gantt chart window: shown and hidden, never destroyed until exit.
class GanttWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GanttWindow(QWidget* parent = nullptr);
};
