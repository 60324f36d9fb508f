/*
 * Creates the report, export and import panels once for a window and connects the menu actions to
 * them. Actions reach a panel either directly or through the event queue, depending on whether the
 * command should wait for the click to finish. The report panel's request for a web page is passed
 * on to the export panel, so the two panels need not know each other.
 */
#include "exchange/ui/exchange_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/shell_context.h"
#include "exchange/ui/export_panel.h"
#include "exchange/ui/import_panel.h"
#include "exchange/ui/report_panel.h"

namespace exchange::ui {

ExchangePanels InstallExchange(app::ui::ShellContext& shell) {
  const app::ui::MainActions& actions = shell.actions;
  ExchangePanels made;
  ReportPanel* report = made.report = new ReportPanel(shell.session, &shell.window);
  // The report's preview is a view beside the task grid, as the charts are.
  shell.docks.addPanel(*report, app::ui::DockArea::View);
  app::ui::SetHelpTopic(*report, app::help::Report);
  // Makes a slot that only posts the command to the report panel; open or print then runs from the
  // event loop, after the triggering action has returned.
  const auto later = [report](void (ReportPanel::*command)()) {
    return [report, command] { QMetaObject::invokeMethod(report, command, Qt::QueuedConnection); };
  };
  for (QAction* item : {actions.report, actions.previewReport})
    QObject::connect(item, &QAction::triggered, &shell.window, later(&ReportPanel::open));
  QObject::connect(actions.printReport, &QAction::triggered, &shell.window, later(&ReportPanel::print));
  QObject::connect(actions.copyReport, &QAction::triggered, report, &ReportPanel::copy);

  ExportPanel* exporter = made.exportPanel = new ExportPanel(shell.session, &shell.window);
  ImportPanel* importer = made.importPanel = new ImportPanel(shell.session, &shell.window);
  app::ui::SetHelpTopic(*exporter, app::help::ExportImport);
  app::ui::SetHelpTopic(*importer, app::help::ExportImport);
  for (QAction* item : {actions.exportPlan, actions.selectExport, actions.clipboardOptions, actions.copyTasks})
    QObject::connect(item, &QAction::triggered, exporter, &ExportPanel::open);
  // The question waits until the click has been handled.
  QObject::connect(
      actions.pasteTasks, &QAction::triggered, importer, [importer] { importer->pasteTasks(); }, Qt::QueuedConnection);
  QObject::connect(
      report, &ReportPanel::webPageRequested, exporter, [exporter](const exchange::ReportOptions& options) {
        // The options are copied into the queued call, because the signal's reference need not
        // outlive the emission.
        QMetaObject::invokeMethod(
            exporter, [exporter, options] { exporter->saveReportAsWebPage(options); }, Qt::QueuedConnection);
      });
  return made;
}

}  // namespace exchange::ui
