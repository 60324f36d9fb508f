#pragma once
#include <QStringList>
#include <memory>

#include "app/program_state.h"

class TQuorvelF1;
class TForm1;
class TBarChartForm;
class TPertForm;

namespace app::ui {
class Prompter;
class SystemServices;

// Owns the plan and the four windows for the whole run, created in their fixed order.
class ApplicationShell {
 public:
  // `arguments` are the command line without the program name.
  ApplicationShell(SystemServices& system, Prompter& prompter, const QStringList& arguments = {});
  ~ApplicationShell();

  ProgramState& state() { return state_; }
  TQuorvelF1& mainWindow() { return *mainWindow_; }
  TForm1& auxForm() { return *auxForm_; }
  TBarChartForm& barChartForm() { return *barChartForm_; }
  TPertForm& pertForm() { return *pertForm_; }

 private:
  ProgramState state_;
  std::unique_ptr<TQuorvelF1> mainWindow_;
  std::unique_ptr<TForm1> auxForm_;
  std::unique_ptr<TBarChartForm> barChartForm_;
  std::unique_ptr<TPertForm> pertForm_;
};

}  // namespace app::ui
