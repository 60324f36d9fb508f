#pragma once
#include <QWidget>

// The PERT chart window: shown and hidden, never destroyed until exit.
class TPertForm : public QWidget {
  Q_OBJECT
 public:
  explicit TPertForm(QWidget* parent = nullptr);
};
