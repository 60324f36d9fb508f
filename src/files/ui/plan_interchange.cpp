#include "files/ui/plan_interchange.h"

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
#include "project/open_plan.h"
#include "project/plan_import.h"

namespace files::ui {
namespace {

// Longer reports are cut here; the rest is counted.
constexpr int ShownReportLines = 30;

QString ReportText(const std::vector<std::string>& lines) {
  QStringList shown;
  for (size_t i = 0; i < lines.size() && i < ShownReportLines; ++i) shown << QString::fromStdString(lines[i]);
  if (lines.size() > ShownReportLines) shown << QString("... and %1 more.").arg(lines.size() - ShownReportLines);
  return "The plan was read, with these changes:\n\n" + shown.join('\n');
}

}  // namespace

bool ImportMspdiPlan(app::ui::PlanSession& session, const QString& path) {
  std::string bytes;
  // One byte past the limit lets the import refuse a larger document whole.
  if (!files::ReadFilePrefix(path.toStdString(), exchange::MspdiMaxBytes + 1, bytes)) {
    session.prompter().inform("Cannot read " + path, model::Caption::InvalidFile, app::ui::Prompter::Error);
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
  session.recalculate();
  // The options block a save writes, so the plan reopens with these floats.
  project::StoreOptionsForSave(session.plan(), session.choices(), 1);
  session.setCurrentTask(1);
  session.goToTask(1, 1);
  if (!outcome.report.empty()) session.prompter().inform(ReportText(outcome.report), model::Caption::ProjectXml);
  return true;
}

void ExportMspdiPlan(app::ui::PlanSession& session) {
  const QString plan = QString::fromStdString(session.plan().projectFileName);
  app::ui::FileDialogRequest request;
  request.title = "Save as Microsoft Project XML";
  request.filter = "Microsoft Project XML (*.xml)";
  request.defaultExtension = "xml";
  request.folder = plan.isEmpty() ? QString() : QFileInfo(plan).absolutePath();
  request.suggestedName =
      (plan.isEmpty() ? QString::fromStdString(session.plan().projectName) : QFileInfo(plan).completeBaseName()) +
      ".xml";
  const app::ui::FileDialogAnswer answer = session.fileChooser().chooseSave(request);
  if (!answer.accepted()) return;
  if (!plan.isEmpty() && files::SameFile(answer.path.toStdString(), plan.toStdString())) {
    session.prompter().inform("The document cannot be written over the plan itself:\n" + answer.path,
                              model::Caption::ProjectXml, app::ui::Prompter::Error);
    return;
  }
  session.recalculate();
  if (!files::WriteFileAtomically(answer.path.toStdString(), exchange::WriteMspdi(session.plan())))
    session.prompter().inform("The document could not be written to\n" + answer.path, model::Caption::UnableToSave,
                              app::ui::Prompter::Error);
}

}  // namespace files::ui
