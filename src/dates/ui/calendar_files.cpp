/*
 * Carries the working-day calendar between the open plan and a file of its own. Saving and loading
 * both ask the chooser for a path, return false without a message when the user cancels, and
 * report a failure through the session's prompter. Loading changes the plan only through the
 * session's edit call. Both remember the chosen folder, which decides where the next dialog opens.
 */
#include "dates/ui/calendar_files.h"

#include <QFileInfo>

#include "app/ui/file_chooser.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "files/calendar_file.h"
#include "model/project_data.h"

namespace dates::ui {
namespace {

QString FilterText() { return CalendarFiles::tr("Quorvel Calendar Files(*.%1)").arg(CalendarFiles::Extension); }

}  // namespace

// The session and the chooser are held by reference and not owned, so both must outlive this
// object.
CalendarFiles::CalendarFiles(app::ui::PlanSession& session, app::ui::FileChooser& chooser, QObject* parent)
    : QObject(parent), session_(session), chooser_(chooser) {}

// The program's own folder is seldom writable here: the plans' folder comes first.
QString CalendarFiles::startFolder() const {
  if (!lastFolder_.isEmpty()) return lastFolder_;
  const std::string& planFolder = session_.session().lastFolder;
  if (!planFolder.empty()) return QString::fromStdString(planFolder);
  return session_.system().programFolder();
}

bool CalendarFiles::save() {
  app::ui::FileDialogRequest request;
  request.filter = FilterText();
  request.defaultExtension = Extension;
  request.folder = startFolder();
  request.suggestedName = "Calendar";
  const app::ui::FileDialogAnswer answer = chooser_.chooseSave(request);
  if (!answer.accepted()) return false;
  if (!files::SaveCalendarFile(answer.path.toStdString(), session_.plan().workingDays)) {
    session_.prompter().inform(tr("Unable to save calendar file: %1").arg(answer.path), model::Caption::UnableToSave,
                               app::ui::Prompter::Error);
    return false;
  }
  // A save remembers its folder only once the file is written; a load does so before reading, so a
  // refused file still leads the next dialog to its folder.
  lastFolder_ = QFileInfo(answer.path).absolutePath();
  return true;
}

bool CalendarFiles::load() {
  app::ui::FileDialogRequest request;
  request.filter = FilterText();
  request.defaultExtension = Extension;
  request.folder = startFolder();
  const app::ui::FileDialogAnswer answer = chooser_.chooseOpen(request);
  if (!answer.accepted()) return false;
  lastFolder_ = QFileInfo(answer.path).absolutePath();
  // The file is read into a local store, so a failed load leaves the plan's calendar as it was.
  dates::WorkingDayStore store;
  const files::CalendarLoad loaded = files::LoadCalendarFile(answer.path.toStdString(), store);
  if (loaded != files::CalendarLoad::Loaded) {
    const QString text = (loaded == files::CalendarLoad::TooShort ? tr("This is not a whole calendar file: %1")
                                                                  : tr("Unable to open file: %1"))
                             .arg(answer.path);
    session_.prompter().inform(text, model::Caption::InvalidFile, app::ui::Prompter::Warning);
    return false;
  }
  // The dates rest on the calendar: they follow it.
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Load calendar"),
                [&store](model::ProjectData& plan) {
                  // The function refers to the local `store`, so it has to run before load
                  // returns; only the recalculation is put off to the next tick.
                  plan.workingDays = store;
                  return true;
                },
                {.recalc = app::ui::Recalc::NextTick, .marksRecalc = true});
  return true;
}

}  // namespace dates::ui
