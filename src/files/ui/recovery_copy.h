#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

namespace app::ui {
class PlanSession;
}

namespace files::ui {

class PlanFiles;

// A copy of the plan with unsaved changes, kept beside the settings (never beside the plan,
// which may be read-only or shared), so that a run ended by a signal, a crash or a power
// cut loses nothing. It is written atomically on a timer once edits pause, so typing never
// waits on the disk, and removed once the plan is saved or its changes are discarded.
// Each run owns its copy through a lock file; the next start offers to restore a copy
// whose run is gone.
class RecoveryCopy : public QObject {
  Q_OBJECT
 public:
  // A copy is written this long after the last edit, and at least this often while edits go on.
  static constexpr int PauseMs = 3000;
  static constexpr int LongestMs = 120000;
  static constexpr const char* Caption = QT_TRANSLATE_NOOP("files::ui::RecoveryCopy", "Restore unsaved changes");

  RecoveryCopy(app::ui::PlanSession& session, PlanFiles& files, QObject* parent = nullptr);
  ~RecoveryCopy() override;

  // Tests make the pauses short.
  void setPauses(int pauseMs, int longestMs);

  // Writes the copy now when the plan has unsaved changes, and removes it when it has none.
  void update();
  // The run ends without questions: the copy stays for the next start, no longer owned.
  void leaveForNextRun();
  // The run ends normally: its changes were saved or discarded, so its copy goes.
  void discard();
  // At start: offers the newest copy left by a run that has ended, and restores it on Yes.
  void offerRestore();

  QString folder() const;
  QString copyPath() const { return copyPath_; }
  // The text the plan's last open or save left, against which changes are found (with
  // the baseline's rows, which its side file holds).
  const std::string& savedImage() const { return savedImage_; }

 private:
  void planSavedOrReplaced();
  void edited();
  bool unsavedChanges(std::string& image, std::string& baseline) const;
  bool restore(const QString& path);

  app::ui::PlanSession& session_;
  PlanFiles& files_;
  QString copyPath_;
  std::unique_ptr<QLockFile> owned_;
  std::string savedImage_;
  std::string savedBaseline_;  // the baseline's rows, as the side file holds them
  QTimer pause_;
  qint64 pendingSince_ = -1;  // when the first unwritten edit came, -1 for none
  int longestMs_ = LongestMs;
};

}  // namespace files::ui
