#include "files/ui/recovery_copy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <optional>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "files/atomic_file.h"
#include "files/baseline_side_file.h"
#include "files/project_file.h"
#include "files/ui/plan_files.h"
#include "model/project_data.h"

namespace files::ui {
namespace {

// Copies of the first form, from earlier runs, carry no baseline.
constexpr const char* FirstHeading = "Quorvel recovery copy 1";
constexpr const char* Heading = "Quorvel recovery copy 2";
constexpr const char* Suffix = ".recovery";

// The copy: a heading, the plan's file and project names and the baseline's rows
// (percent-encoded, one a line), an empty line, then the plan's file image.
struct CopyContents {
  QString planPath;
  QString projectName;
  std::optional<std::string> baseline;  // none in a copy of the first form
  std::string image;
};

std::string CopyBytes(const CopyContents& copy) {
  const auto line = [](const QString& text) { return QUrl::toPercentEncoding(text).toStdString() + "\n"; };
  return std::string(Heading) + "\n" + line(copy.planPath) + line(copy.projectName) +
         line(QString::fromStdString(copy.baseline.value_or(""))) + "\n" + copy.image;
}

bool ReadCopy(const QString& path, CopyContents& copy) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  qsizetype from = 0;
  const auto nextLine = [&](QByteArray& line) {
    const qsizetype end = bytes.indexOf('\n', from);
    if (end < 0) return false;
    line = bytes.mid(from, end - from);
    from = end + 1;
    return true;
  };
  QByteArray heading, planPath, projectName, baseline, empty;
  if (!nextLine(heading) || (heading != Heading && heading != FirstHeading)) return false;
  if (!nextLine(planPath) || !nextLine(projectName)) return false;
  const bool withBaseline = heading == Heading;
  if ((withBaseline && !nextLine(baseline)) || !nextLine(empty) || !empty.isEmpty()) return false;
  copy.planPath = QUrl::fromPercentEncoding(planPath);
  copy.projectName = QUrl::fromPercentEncoding(projectName);
  if (withBaseline) copy.baseline = QUrl::fromPercentEncoding(baseline).toStdString();
  copy.image = bytes.mid(from).toStdString();
  return !copy.image.empty();
}

QString LockPathOf(const QString& copyPath) { return copyPath.chopped(int(qstrlen(Suffix))) + ".lock"; }

// A copy whose run has ended: its lock can be taken, the owner being gone (or having let it go).
std::unique_ptr<QLockFile> ClaimOrphan(const QString& copyPath) {
  auto lock = std::make_unique<QLockFile>(LockPathOf(copyPath));
  // Only a dead owner makes a lock stale, never its age: a run may go on for days.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

// A plan that holds only the row of a new or start-up plan has nothing to recover.
bool NothingToRecover(const model::ProjectData& plan) {
  if (plan.taskCount > 1) return false;
  const std::string& name = plan.tasks.name[1];
  return name.empty() || name == model::StartupTaskName || name == files::ClearedTaskName;
}

}  // namespace

RecoveryCopy::RecoveryCopy(app::ui::PlanSession& session, PlanFiles& files, QObject* parent)
    : QObject(parent), session_(session), files_(files) {
  copyPath_ = QDir(folder()).filePath(QString("quorvel-%1-%2%3")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QDateTime::currentMSecsSinceEpoch())
                                          .arg(Suffix));
  pause_.setSingleShot(true);
  pause_.setInterval(PauseMs);
  connect(&pause_, &QTimer::timeout, this, &RecoveryCopy::update);
  connect(&session_, &app::ui::PlanSession::changed, this, &RecoveryCopy::edited);
  connect(&files_, &PlanFiles::fileUsed, this, &RecoveryCopy::planSavedOrReplaced);
  // A new plan, or one never saved that replaced another, is what there is to compare with.
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, [this] {
    if (session_.plan().projectFileName.empty()) planSavedOrReplaced();
  });
}

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::folder() const { return QDir(session_.system().settingsFolder()).filePath("recovery"); }

void RecoveryCopy::setPauses(int pauseMs, int longestMs) {
  pause_.setInterval(pauseMs);
  longestMs_ = longestMs;
}

void RecoveryCopy::planSavedOrReplaced() {
  savedImage_.clear();
  files::ProjectFileImage(session_.plan(), savedImage_);
  savedBaseline_ = files::BaselineRowsImage(session_.plan());
  pause_.stop();
  pendingSince_ = -1;
  QFile::remove(copyPath_);
}

void RecoveryCopy::edited() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (pendingSince_ < 0) pendingSince_ = now;
  // Edits that never pause still leave a copy every so often.
  if (now - pendingSince_ >= longestMs_) {
    update();
    return;
  }
  pause_.start();
}

// The baseline is saved beside the plan file, so a change to it alone is unsaved work too.
bool RecoveryCopy::unsavedChanges(std::string& image, std::string& baseline) const {
  const model::ProjectData& plan = session_.plan();
  if (NothingToRecover(plan) || !files::ProjectFileImage(plan, image)) return false;
  baseline = files::BaselineRowsImage(plan);
  return image != savedImage_ || baseline != savedBaseline_;
}

void RecoveryCopy::update() {
  pause_.stop();
  pendingSince_ = -1;
  CopyContents copy;
  copy.baseline.emplace();
  if (!unsavedChanges(copy.image, *copy.baseline)) {
    QFile::remove(copyPath_);
    return;
  }
  if (!owned_) {
    QDir().mkpath(folder());
    owned_ = ClaimOrphan(copyPath_);
  }
  const model::ProjectData& plan = session_.plan();
  copy.planPath = QString::fromStdString(plan.projectFileName);
  copy.projectName = QString::fromStdString(plan.projectName);
  // A copy that cannot be written is no reason to interrupt the work: the next pause tries again.
  files::WriteFileAtomically(copyPath_.toStdString(), CopyBytes(copy));
}

void RecoveryCopy::leaveForNextRun() {
  update();
  owned_.reset();
}

void RecoveryCopy::discard() {
  pause_.stop();
  pendingSince_ = -1;
  QFile::remove(copyPath_);
  owned_.reset();
}

void RecoveryCopy::offerRestore() {
  QDir dir(folder());
  const QFileInfoList copies = dir.entryInfoList({QString("*") + Suffix}, QDir::Files, QDir::Time);
  for (const QFileInfo& info : copies) {
    const QString path = info.absoluteFilePath();
    if (path == QFileInfo(copyPath_).absoluteFilePath()) continue;
    const std::unique_ptr<QLockFile> orphan = ClaimOrphan(path);
    if (!orphan) continue;  // its run goes on
    CopyContents copy;
    if (!ReadCopy(path, copy)) {
      QFile::remove(path);
      continue;
    }
    const QString name = !copy.planPath.isEmpty()      ? QFileInfo(copy.planPath).fileName()
                         : !copy.projectName.isEmpty() ? copy.projectName
                                                       : tr("a plan never saved");
    const QString when = info.lastModified().toString("d MMMM yyyy 'at' HH:mm");
    const app::ui::Prompter::Button answer = session_.prompter().ask(
        tr("Quorvel ended without saving the changes to \"%1\". A recovery copy of them was written on %2.\n\n"
           "Restore the unsaved changes? (No discards the copy.)")
            .arg(name, when),
        tr(Caption), app::ui::Prompter::Yes | app::ui::Prompter::No, app::ui::Prompter::Question);
    if (answer == app::ui::Prompter::Yes) restore(path);
    QFile::remove(path);
    // One copy a start: an older one is offered the next time.
    return;
  }
}

bool RecoveryCopy::restore(const QString& path) {
  CopyContents copy;
  if (!ReadCopy(path, copy)) return false;
  // The plan's own file opens first, as an open does (its lock, its read-only state), so
  // Save goes where the work came from and Undo gives back the file as it was saved.
  const bool fileThere = !copy.planPath.isEmpty() && QFileInfo(copy.planPath).isFile();
  if (fileThere) files_.openPath(copy.planPath);
  const std::string planPath = fileThere ? copy.planPath.toStdString() : std::string();
  // Without a file of its own the undo list comes from nothing: no side file is named so.
  const std::string readAs = fileThere ? planPath : path.toStdString();
  bool restored = false;
  session_.edit(Caption,
                [&](model::ProjectData& plan) {
                  auto read = std::make_unique<model::ProjectData>(plan);
                  if (!files::OpenProjectImage(copy.image, readAs, *read).ok) return false;
                  // The copy's baseline, not the one beside the plan's file.
                  if (copy.baseline && !files::ReadBaselineRows(*copy.baseline, *read)) return false;
                  read->projectFileName = planPath;
                  read->readOnlyFileName = plan.readOnlyFileName;
                  read->today = plan.today;
                  plan = *read;
                  restored = true;
                  return true;
                },
                {.recalc = app::ui::Recalc::Now, .marksRecalc = true});
  if (!restored)
    session_.prompter().inform(tr("The recovery copy %1 could not be read; it was removed.").arg(path),
                               model::Caption::InvalidFile, app::ui::Prompter::Warning);
  return restored;
}

}  // namespace files::ui
