#pragma once
#include <QWidget>

// The PERT chart window: shown and hidden, never destroyed until exit.
class PertWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PertWindow(QWidget* parent = nullptr);
};
