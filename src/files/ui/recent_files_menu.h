#pragma once
#include <QObject>
#include <QString>
#include <array>

class QAction;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace files::ui {

// The File menu's recent plans (History1..History9): kept in the settings file,
// refreshed when a plan is opened or saved, each such plan also announced to the
// desktop's recently-used list.
class RecentFilesMenu : public QObject {
  Q_OBJECT
 public:
  RecentFilesMenu(app::ui::PlanSession& session, const std::array<QAction*, 9>& items, QObject* parent = nullptr);

  // Reads the stored list, takes in `projectFileName` when it is not empty, shows it.
  void refresh(const QString& projectFileName = {});
  // A plan was opened from or saved to `path`: it goes to the top of both lists.
  void planFileUsed(const QString& path);

 signals:
  // An item was chosen: open this plan without the dialog.
  void openRequested(const QString& path);

 private:
  app::ui::PlanSession& session_;
  std::array<QAction*, 9> items_;
};

}  // namespace files::ui
