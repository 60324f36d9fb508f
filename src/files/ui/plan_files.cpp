#include "files/ui/plan_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

#include "app/ui/file_chooser.h"
#include "app/ui/local_path.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/settings_access.h"
#include "app/ui/system_services.h"
#include "files/file_identity.h"
#include "files/new_plan.h"
#include "files/project_file.h"
#include "files/ui/plan_interchange.h"
#include "project/open_plan.h"

namespace files::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* NotSavedText = QT_TRANSLATE_NOOP("files::ui::PlanFiles", "NEW PROJECT - NOT SAVED");
constexpr const char* SetupSection = "Setup";

// A lock not taken says why: a read-only plan as an error, a lock held by another as a warning.
void ShowLockRefusal(app::ui::Prompter& prompter, const files::LockOutcome& outcome) {
  if (!outcome.refusal) return;
  app::ui::ShowRefusal(
      prompter, *outcome.refusal,
      outcome.result == files::LockResult::LockedByOther ? app::ui::Prompter::Warning : app::ui::Prompter::Error);
}

}  // namespace

PlanFiles::PlanFiles(app::ui::PlanSession& session, app::ui::FileChooser& chooser, QObject* parent)
    : QObject(parent), session_(session), chooser_(chooser) {
  lock_.identity.user = session_.system().registeredOwner().toStdString();
  lock_.identity.host = QSysInfo::machineHostName().toStdString();
  lock_.identity.processId = static_cast<long>(QCoreApplication::applicationPid());
  lock_.processRunning = files::ProcessRunning;
}

QString PlanFiles::filterText() {
  // Files keep their extension's case on this system, so both spellings are offered.
  return tr("Quorvel Project Files(*.%1 *.%2)").arg(Extension, QString(Extension).toLower());
}

QString PlanFiles::openFilterText() {
  // A plan from another planner opens as a new, unnamed plan.
  return filterText() + ";;Microsoft Project XML (*.xml *.XML)";
}

int64_t PlanFiles::now() const { return QDateTime::currentSecsSinceEpoch(); }

void PlanFiles::rememberStamp() {
  stampPath_ = session_.plan().projectFileName;
  stamp_ = files::StampOf(stampPath_);
}

QString PlanFiles::startFolder() const {
  const QFileInfo current(Q(session_.plan().projectFileName));
  if (current.isAbsolute()) return current.absolutePath();
  const std::string& lastFolder = session_.session().lastFolder;
  return lastFolder.empty() ? session_.system().documentsFolder() : Q(lastFolder);
}

bool PlanFiles::save() {
  const std::string previous = session_.plan().projectFileName;
  if (write()) return true;
  keepName(previous);
  return false;
}

void PlanFiles::keepName(const std::string& previous) {
  model::ProjectData& plan = session_.plan();
  if (plan.projectFileName == previous) return;
  // Nothing was written there: the lock taken for it goes, and the plan's own comes back.
  releaseLock();
  plan.projectFileName = previous;
  if (QFileInfo(Q(previous)).isFile()) files::LockPlan(plan, lock_, now());
  emit fileNameChanged(previous.empty() ? tr(NotSavedText) : Q(previous));
  session_.notifyFileStateChanged();
}

bool PlanFiles::write() {
  model::ProjectData& plan = session_.plan();
  const std::string previous = plan.projectFileName;
  if (plan.projectFileName.empty()) {
    app::ui::FileDialogRequest request;
    request.filter = filterText();
    request.defaultExtension = Extension;
    request.folder = startFolder();
    request.suggestedName = Q(files::DefaultProjectFileName(plan.projectName));
    const app::ui::FileDialogAnswer answer = chooser_.chooseSave(request);
    // Cancelled: nothing is written, not even under the name the project name suggests.
    if (!answer.accepted()) return false;
    if (answer.path.toStdString() != previous) releaseLock();
    plan.projectFileName = answer.path.toStdString();
  }
  if (plan.projectFileName.empty()) return false;
  if (writesOverItsOrigin()) return false;
  if (!lockForSave()) return false;
  if (!overwriteChangedFile()) return false;

  // The options block is the window's state at this moment; the plan in memory keeps its own.
  auto written = std::make_unique<model::ProjectData>(plan);
  project::StoreOptionsForSave(*written, session_.choices(), session_.currentTask());
  const files::FileOutcome outcome = files::SaveProject(plan.projectFileName, *written);
  if (!outcome.ok) {
    app::ui::ShowRefusal(session_.prompter(), *outcome.refusal, app::ui::Prompter::Error);
    return false;
  }
  emit fileNameChanged(Q(plan.projectFileName));
  session_.notifyFileStateChanged();
  plan.settings = written->settings;
  rememberStamp();
  saved_.take(plan);
  session_.session().lastFolder = QFileInfo(Q(plan.projectFileName)).absolutePath().toStdString();
  emit fileUsed(Q(plan.projectFileName));
  app::ui::SettingsAccess& settings = session_.settings();
  settings.write(SetupSection, "ProjectAuthor", Q(plan.projectAuthor));
  settings.write(SetupSection, "CompanyName", Q(plan.companyName));
  settings.write(SetupSection, "ProjectAccount", Q(plan.projectAccount));
  return true;
}

bool PlanFiles::saveAs() {
  model::ProjectData& plan = session_.plan();
  const std::string previous = plan.projectFileName;
  app::ui::FileDialogRequest request;
  request.filter = filterText();
  request.defaultExtension = Extension;
  request.folder = startFolder();
  request.suggestedName =
      QFileInfo(Q(previous.empty() ? files::DefaultProjectFileName(plan.projectName) : previous)).fileName();
  const app::ui::FileDialogAnswer answer = chooser_.chooseSave(request);
  if (!answer.accepted()) return false;
  releaseLock();
  plan.projectFileName = answer.path.toStdString();
  if (write()) return true;
  keepName(previous);
  return false;
}

bool PlanFiles::writesOverItsOrigin() {
  model::ProjectData& plan = session_.plan();
  const std::string target = plan.projectFileName;
  const std::string& origin = stampPath_;
  if (origin.empty() || files::SameFile(target, origin)) return false;
  const std::vector<std::string> written = {target, files::UndoSideFileOf(target)};
  const auto clash = files::FindWriteOverRead(written, {origin, files::UndoSideFileOf(origin)});
  if (!clash) return false;
  const std::string what = clash->second == 0 ? origin : "the undo list of " + origin;
  const std::string text = clash->first == 0 ? target + " is " + what + ". Please choose another name."
                                             : "Saving as " + target + " would write its undo list over " + written[1] +
                                                   ", which is " + what + ". Please choose another name.";
  // The plan still belongs to the file it came from.
  plan.projectFileName = origin;
  session_.prompter().inform(Q(text), model::Caption::UnableToSave, app::ui::Prompter::Error);
  return true;
}

bool PlanFiles::lockForSave() {
  model::ProjectData& plan = session_.plan();
  const files::LockOutcome locked = files::LockPlan(plan, lock_, now());
  ShowLockRefusal(session_.prompter(), locked);
  // A full disk or a folder gone: nothing can be written now, but the plan stays writable.
  if (locked.result == files::LockResult::Unwritable) return false;
  return plan.readOnlyFileName.empty() || plan.projectFileName != plan.readOnlyFileName;
}

bool PlanFiles::overwriteChangedFile() {
  const std::string& path = session_.plan().projectFileName;
  if (path != stampPath_ || !stamp_.exists) return true;
  const files::FileStamp onDisk = files::StampOf(path);
  if (!onDisk.exists || onDisk == stamp_) return true;
  // Yes throws away the other program's work, so Return must not give it.
  return session_.prompter().ask(
             tr("%1 has been changed by another program since you opened it. Save over it?").arg(Q(path)),
             model::Caption::Caution, app::ui::Prompter::Yes | app::ui::Prompter::No | app::ui::Prompter::NoIsDefault,
             app::ui::Prompter::Warning) == app::ui::Prompter::Yes;
}

bool PlanFiles::saveFirst() {
  const model::ProjectData& plan = session_.plan();
  if (plan.taskCount <= 1 || !saved_.differs(plan)) return true;
  const app::ui::Prompter::Button answer = session_.prompter().ask(
      tr("Save File %1 (Otherwise changes will be lost)?").arg(Q(plan.projectFileName)), Q(plan.projectName),
      app::ui::Prompter::Yes | app::ui::Prompter::No | app::ui::Prompter::Cancel, app::ui::Prompter::Question);
  if (answer == app::ui::Prompter::Cancel) return false;
  if (answer == app::ui::Prompter::Yes) save();
  return true;
}

void PlanFiles::releaseLock() { files::ClearLock(session_.plan(), lock_); }

void PlanFiles::open() { chooseAndOpen(openFilterText(), Extension); }

void PlanFiles::openMspdi() { chooseAndOpen("Microsoft Project XML (*.xml *.XML);;" + filterText(), "xml"); }

void PlanFiles::chooseAndOpen(const QString& filter, const QString& extension) {
  if (!saveFirst()) return;
  releaseLock();
  app::ui::FileDialogRequest request;
  request.title = tr(OpenTitle);
  request.filter = filter;
  request.defaultExtension = extension;
  request.folder = startFolder();
  request.readOnlyBox = true;
  const app::ui::FileDialogAnswer answer = chooser_.chooseOpen(request);
  if (!answer.accepted()) {
    newPlan();
    return;
  }
  openChosen(answer.path, answer.readOnly);
}

void PlanFiles::openPath(const QString& path) {
  if (!saveFirst()) return;
  releaseLock();
  openChosen(path, false);
}

void PlanFiles::openChosen(const QString& path, bool readOnlyBox) {
  if (QFileInfo(path).suffix().compare("xml", Qt::CaseInsensitive) == 0) {
    if (!ImportMspdiPlan(session_, path)) return;
    stampPath_.clear();
    stamp_ = {};
    emit fileNameChanged(tr(NotSavedText));
    session_.notifyFileStateChanged();
    return;
  }
  model::ProjectData& plan = session_.plan();
  const std::string name = app::ui::LocalPath(path);
  plan.projectFileName = name;
  if (readOnlyBox || files::FileIsReadOnly(name)) plan.readOnlyFileName = name;
  // A file that cannot be read, a folder or a pipe gets its own message from the open, not
  // a lock question first, and no lock.
  files::LockOutcome locked;
  locked.result = files::LockResult::ReadOnly;
  if (app::ui::IsReadableFile(name)) {
    locked = files::LockPlan(plan, lock_, now());
    ShowLockRefusal(session_.prompter(), locked);
  }
  session_.session().lastFolder = QFileInfo(path).absolutePath().toStdString();

  // The read-only name belongs to the session, not the file: it survives the read.
  const std::string readOnly = plan.readOnlyFileName;
  const bool opened = session_.openPlan(path);
  if (plan.readOnlyFileName.empty()) plan.readOnlyFileName = readOnly;
  // A plan that did not open keeps nobody else out of its file.
  if (!opened && locked.result == files::LockResult::Taken) files::ClearLock(name, lock_);
  // What is left of a plan that did not open belongs to no file, so no later save writes it there.
  if (!opened) plan.projectFileName.clear();
  saved_.take(plan);
  if (opened) {
    // A damaged file is read-only now: our lock on it goes, so nobody else is kept out.
    if (plan.readOnlyFileName == name && locked.result == files::LockResult::Taken) {
      files::ClearLock(plan, lock_);
    }
    rememberStamp();
    emit fileUsed(path);
    const int saved = plan.settings[model::SettingsBlock::SelectedRow];
    session_.goToTask(saved >= 1 && saved <= plan.taskCount ? saved : 1, 1);
  }
  emit fileNameChanged(plan.projectFileName.empty() ? tr(NotSavedText) : Q(plan.projectFileName));
  session_.notifyFileStateChanged();
}

void PlanFiles::newPlan() {
  if (!saveFirst()) return;
  releaseLock();
  app::ui::SettingsAccess& settings = session_.settings();
  app::ui::SystemServices& system = session_.system();
  files::NewPlanDefaults defaults;
  defaults.author = settings.read(SetupSection, "ProjectAuthor").toStdString();
  defaults.company = settings.read(SetupSection, "CompanyName").toStdString();
  defaults.account = settings.read(SetupSection, "ProjectAccount").toStdString();
  defaults.owner = system.registeredOwner().toStdString();
  defaults.organisation = system.registeredOrganisation().toStdString();
  files::StartNewPlan(session_.plan(), defaults, session_.plan().today);
  stampPath_.clear();
  stamp_ = {};
  saved_.take(session_.plan());
  session_.setCurrentTask(1);
  session_.planReplaced();
  session_.goToTask(1, 1);
  emit fileNameChanged(tr(NotSavedText));
  emit projectDetailsRequested();
}

}  // namespace files::ui
