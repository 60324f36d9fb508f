#pragma once
#include <QMap>

#include "app/ui/settings_access.h"

// Settings held in memory; keys compare case-insensitively as the settings file's do.
class MemorySettings : public app::ui::SettingsAccess {
 public:
  QString read(const QString& section, const QString& key, const QString& fallback = {}) const override {
    return values.value(name(section, key), fallback);
  }
  void write(const QString& section, const QString& key, const QString& value) override {
    values[name(section, key)] = value;
  }
  static QString name(const QString& section, const QString& key) { return (section + "/" + key).toLower(); }

  QMap<QString, QString> values;
};
