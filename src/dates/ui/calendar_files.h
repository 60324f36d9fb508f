#pragma once
#include <QObject>
#include <QString>

namespace app::ui {
class FileChooser;
class PlanSession;
}  // namespace app::ui

namespace dates::ui {

// File > Load Calendar ... and Save Calendar ...: the working-day calendar alone,
// in its packed file form.
class CalendarFiles : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* Extension = "QVC";

  CalendarFiles(app::ui::PlanSession& session, app::ui::FileChooser& chooser, QObject* parent = nullptr);

  // Both return whether a file was written or read.
  bool save();
  bool load();

 private:
  QString startFolder() const;

  app::ui::PlanSession& session_;
  app::ui::FileChooser& chooser_;
  // The folder of the last calendar loaded or saved in this run.
  QString lastFolder_;
};

}  // namespace dates::ui
