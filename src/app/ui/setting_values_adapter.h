/*
 * Lets core code that works with std::string use the window's Qt settings store, converting
 * through UTF-8 in both directions. It keeps no values, so each read asks the store again.
 */
#pragma once
#include "app/setting_values.h"
#include "app/ui/settings_access.h"

namespace app::ui {

// The window's settings store as the core code that keeps settings reads it.
class SessionSettingValues : public app::SettingValues {
 public:
  // Only a reference is held: the store must outlive this adapter.
  explicit SessionSettingValues(SettingsAccess& settings) : settings_(settings) {}
  std::string read(const std::string& section, const std::string& key,
                   const std::string& fallback = "") const override {
    return settings_
        .read(QString::fromStdString(section), QString::fromStdString(key), QString::fromStdString(fallback))
        .toStdString();
  }
  void write(const std::string& section, const std::string& key, const std::string& value) override {
    settings_.write(QString::fromStdString(section), QString::fromStdString(key), QString::fromStdString(value));
  }

 private:
  SettingsAccess& settings_;
};

}  // namespace app::ui
