#pragma once
#include <QObject>
#include <QString>

namespace app::ui {
class FileChooser;
class PlanSession;

// File > Load Calendar ... and Save Calendar ...: the working-day calendar alone,
// in its packed file form.
class CalendarFiles : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* Extension = "QVC";

  CalendarFiles(PlanSession& session, FileChooser& chooser, QObject* parent = nullptr);

  // Both return whether a file was written or read.
  bool save();
  bool load();

 private:
  QString startFolder() const;

  PlanSession& session_;
  FileChooser& chooser_;
  // The folder of the last calendar loaded or saved in this run.
  QString lastFolder_;
};

}  // namespace app::ui
