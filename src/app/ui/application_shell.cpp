#include "app/ui/application_shell.h"

#include "Barcode/ui/bar_chart_form.h"
#include "Pertcode/ui/pert_form.h"
#include "app/ui/aux_form.h"
#include "app/ui/main_window.h"

namespace app::ui {

ApplicationShell::ApplicationShell(SystemServices& system, Prompter& prompter, const QStringList& arguments) {
  mainWindow_ = std::make_unique<TQuorvelF1>(state_, system, prompter, arguments);
  auxForm_ = std::make_unique<TForm1>();
  barChartForm_ = std::make_unique<TBarChartForm>();
  pertForm_ = std::make_unique<TPertForm>();
  mainWindow_->setChartWindows(barChartForm_.get(), pertForm_.get());
}

// Chart windows go before the main window that refers to them.
ApplicationShell::~ApplicationShell() {
  pertForm_.reset();
  barChartForm_.reset();
  auxForm_.reset();
  mainWindow_.reset();
}

}  // namespace app::ui
