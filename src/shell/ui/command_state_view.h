#pragma once
#include <QObject>

#include "app/command_states.h"

class MainWindow;

namespace shell::ui {

// Shows the command states of the plan, the current row and the session's choices on the
// actions and panels, each time one of those changes: the states are computed in core
// (app::ComputeCommandStates), never read back from the widgets.
class CommandStateView : public QObject {
 public:
  explicit CommandStateView(MainWindow& main);

  // Computes the states again and shows them.
  void apply();

 private:
  void show(const app::CommandStates& states);
  // The admin, spread and "!" buttons are down exactly while their panels show.
  bool eventFilter(QObject* watched, QEvent* event) override;

  MainWindow& main_;
};

}  // namespace shell::ui
