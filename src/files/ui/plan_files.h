#pragma once
#include <QObject>
#include <QString>

#include "files/file_stamp.h"
#include "files/plan_lock.h"
#include "files/ui/saved_plan_image.h"

namespace app::ui {
class FileChooser;
class PlanSession;
}  // namespace app::ui

namespace files::ui {

// New, Open, Save and Save As of the plan, with their questions, dialogs and the lock.
class PlanFiles : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* Extension = "QVL";
  static constexpr const char* OpenTitle = QT_TRANSLATE_NOOP("files::ui::PlanFiles", "Please select the plan to open");

  PlanFiles(app::ui::PlanSession& session, app::ui::FileChooser& chooser, QObject* parent = nullptr);

  // Save: asks for a name when the plan has none; true when the plan was written.
  bool save();
  // Save As: asks for a name, then saves.
  bool saveAs();
  // Open through the dialog; cancelling it starts a new plan.
  void open();
  // Open with Microsoft Project XML documents offered first.
  void openMspdi();
  // Open `path` without a dialog (the command line, the recent files).
  void openPath(const QString& path);
  // New: empties the plan and asks for the project details.
  void newPlan();
  // Releases this instance's lock of the open plan (exit, and before another plan).
  void releaseLock();

  // The dialogs' filter text.
  static QString filterText();
  // Open also offers Microsoft Project XML documents.
  static QString openFilterText();

 signals:
  // New has emptied the plan: the Project Details panel opens.
  void projectDetailsRequested();
  // The file name to show: the path, or "NEW PROJECT - NOT SAVED".
  void fileNameChanged(const QString& text);
  // A plan was opened or saved under `path`.
  void fileUsed(const QString& path);

 private:
  // Open and New with more than one task changed since it was last opened, saved or
  // started: "Save File ... ?" Yes saves; false on Cancel.
  bool saveFirst();
  // Writes the plan under its name, asking for one when it has none; true when written.
  bool write();
  // A save that did not write leaves the plan with the name it had before, `previous`,
  // and its lock on that file.
  void keepName(const std::string& previous);
  // Clears, locks and reads `path` as Open does after its dialog.
  void chooseAndOpen(const QString& filter, const QString& extension);
  void openChosen(const QString& path, bool readOnlyBox);
  // Saving under another name would write over the plan file it was opened from or
  // saved to last, or that file's undo list: says so and keeps the old name.
  bool writesOverItsOrigin();
  // Shows a lock step's message; true when the plan may be written.
  bool lockForSave();
  // The file changed on disk since it was opened or saved: true to write over it.
  bool overwriteChangedFile();
  void rememberStamp();
  // The folder a file dialog starts in: the open plan's, else the last one used, else the
  // user's documents folder.
  QString startFolder() const;
  int64_t now() const;

  app::ui::PlanSession& session_;
  app::ui::FileChooser& chooser_;
  files::LockOwner lock_;
  // The plan file as this instance last read or wrote it.
  std::string stampPath_;
  files::FileStamp stamp_;
  SavedPlanImage saved_;
};

}  // namespace files::ui
