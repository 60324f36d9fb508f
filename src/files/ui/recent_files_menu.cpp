#include "files/ui/recent_files_menu.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>

#include "app/recent_files.h"
#include "app/ui/plan_session.h"
#include "app/ui/setting_values_adapter.h"
#include "app/ui/system_services.h"
#include "files/recently_used.h"

namespace files::ui {

RecentFilesMenu::RecentFilesMenu(app::ui::PlanSession& session, const std::array<QAction*, 9>& items, QObject* parent)
    : QObject(parent), session_(session), items_(items) {
  for (QAction* item : items_) {
    // The caption is the path: "&" in a folder name must show, not make a shortcut.
    connect(item, &QAction::triggered, this, [this, item] { emit openRequested(item->data().toString()); });
  }
}

void RecentFilesMenu::refresh(const QString& projectFileName) {
  app::ui::SessionSettingValues settings(session_.settings());
  const app::RecentFiles entries = app::FileHistory(settings, projectFileName.toStdString());
  for (int i = 0; i < app::RecentFileCount; ++i) {
    const QString path = QString::fromStdString(entries[i]);
    items_[i]->setData(path);
    items_[i]->setText(QString(path).replace("&", "&&"));
    items_[i]->setVisible(!path.isEmpty());
  }
}

void RecentFilesMenu::planFileUsed(const QString& path) {
  if (path.isEmpty()) return;
  refresh(path);
  files::RecentUse use;
  use.path = QFileInfo(path).absoluteFilePath().toStdString();
  use.mimeType = "application/x-quorvel-plan";
  use.appName = "quorvel";
  use.appExec = "'quorvel %f'";
  use.unixMicros = QDateTime::currentMSecsSinceEpoch() * 1000;
  // The desktop's list is a courtesy: a damaged or unwritable one is left as it is.
  files::AddRecentlyUsed(session_.system().recentlyUsedFile().toStdString(), use);
}

}  // namespace files::ui
