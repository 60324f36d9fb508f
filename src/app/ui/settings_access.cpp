/*
 * Keeps program settings in one file, whose path is settled at construction. Each read or write
 * builds a new ProfileStore on that path, so no values are held here between calls.
 */
#include "app/ui/settings_access.h"

#include <QDir>

#include "app/settings_location.h"
#include "files/profile_store.h"

namespace app::ui {

// The choice between the two folders is made once, here.
ProfileSettings::ProfileSettings(const QString& folder, const QString& fallbackFolder)
    : path_(QString::fromStdString(app::LocateSettingsFile(folder.toStdString(), fallbackFolder.toStdString()))) {}

QString ProfileSettings::read(const QString& section, const QString& key, const QString& fallback) const {
  const files::ProfileStore store(path_.toStdString());
  return QString::fromStdString(store.ReadString(section.toStdString(), key.toStdString(), fallback.toStdString()));
}

void ProfileSettings::write(const QString& section, const QString& key, const QString& value) {
  files::ProfileStore store(path_.toStdString());
  store.WriteString(section.toStdString(), key.toStdString(), value.toStdString());
}

}  // namespace app::ui
