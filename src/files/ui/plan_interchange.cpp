#include "files/ui/plan_interchange.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "app/ui/file_chooser.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "exchange/mspdi_export.h"
#include "exchange/mspdi_import.h"
#include "files/atomic_file.h"
#include "files/file_identity.h"
#include "model/settings_block.h"
#include "project/open_plan.h"
#include "project/plan_import.h"

namespace files::ui {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(files::ui::PlanInterchange)
};
namespace {

// Longer reports are cut here; the rest is counted.
constexpr int ShownReportLines = 30;

QString ReportLines(const std::vector<std::string>& lines) {
  QStringList shown;
  for (size_t i = 0; i < lines.size() && i < ShownReportLines; ++i) shown << QString::fromStdString(lines[i]);
  if (lines.size() > ShownReportLines) shown << Text::tr("... and %1 more.").arg(lines.size() - ShownReportLines);
  return shown.join('\n');
}

}  // namespace

bool ImportMspdiPlan(app::ui::PlanSession& session, const QString& path) {
  std::string bytes;
  // One byte past the limit lets the import refuse a larger document whole.
  if (!files::ReadFilePrefix(path.toStdString(), exchange::MspdiMaxBytes + 1, bytes)) {
    session.prompter().inform(Text::tr("Cannot read %1").arg(path), model::Caption::InvalidFile,
                              app::ui::Prompter::Error);
    return false;
  }
  // The document goes into a plan of its own, so a refusal leaves the open plan alone.
  auto fresh = std::make_unique<model::ProjectData>();
  const dates::DayNumber today = session.plan().today;
  fresh->SetStartupDefaults(today);
  project::StartPlanForImport(*fresh, today, QFileInfo(path).completeBaseName().toStdString());
  const exchange::MspdiImportOutcome outcome = exchange::ImportMspdi(bytes, *fresh);
  if (!outcome.done) {
    app::ui::ShowRefusal(session.prompter(), *outcome.refusal, app::ui::Prompter::Error);
    return false;
  }
  fresh->projectFileName.clear();
  fresh->readOnlyFileName.clear();
  session.plan() = *fresh;
  session.planReplaced();
  // A document this program wrote brings the choices its plan was calculated with.
  int selectedRow = 1;
  if (outcome.optionsCarried) {
    selectedRow = session.plan().settings[model::SettingsBlock::SelectedRow];
    session.setChoices(project::ChoicesOfOptions(session.plan().settings, session.choices()));
  }
  session.recalculate();
  // The options block a save writes, so the plan reopens with these floats.
  project::StoreOptionsForSave(session.plan(), session.choices(), selectedRow);
  session.setCurrentTask(1);
  session.goToTask(1, 1);
  if (!outcome.report.empty()) {
    session.prompter().inform(Text::tr("The plan was read, with these changes:\n\n") + ReportLines(outcome.report),
                              model::Caption::ProjectXml);
  }
  return true;
}

void ExportMspdiPlan(app::ui::PlanSession& session) {
  const QString plan = QString::fromStdString(session.plan().projectFileName);
  app::ui::FileDialogRequest request;
  request.title = Text::tr("Save as Microsoft Project XML");
  request.filter = "Microsoft Project XML (*.xml)";
  request.defaultExtension = "xml";
  request.folder = plan.isEmpty() ? QString() : QFileInfo(plan).absolutePath();
  request.suggestedName =
      (plan.isEmpty() ? QString::fromStdString(session.plan().projectName) : QFileInfo(plan).completeBaseName()) +
      ".xml";
  const app::ui::FileDialogAnswer answer = session.fileChooser().chooseSave(request);
  if (!answer.accepted()) return;
  if (!plan.isEmpty() && files::SameFile(answer.path.toStdString(), plan.toStdString())) {
    session.prompter().inform(Text::tr("The document cannot be written over the plan itself:\n") + answer.path,
                              model::Caption::ProjectXml, app::ui::Prompter::Error);
    return;
  }
  session.recalculate();
  // The document carries the options as a save would write them; the plan itself is left alone.
  const auto written = std::make_unique<model::ProjectData>(session.plan());
  project::StoreOptionsForSave(*written, session.choices(), session.currentTask());
  const exchange::MspdiExport document = exchange::ExportMspdi(*written);
  if (!files::WriteFileAtomically(answer.path.toStdString(), document.text)) {
    session.prompter().inform(Text::tr("The document could not be written to\n") + answer.path,
                              model::Caption::UnableToSave, app::ui::Prompter::Error);
    return;
  }
  if (!document.dropped.empty()) {
    session.prompter().inform(
        Text::tr("The document was written. Other planners keep one relation for each pair of tasks:\n\n") +
            ReportLines(document.dropped),
        model::Caption::ProjectXml);
  }
}

}  // namespace files::ui
