#pragma once
#include <QString>

namespace app::ui {

// The stored program settings the window reads and writes, by section and key.
class SettingsAccess {
 public:
  virtual ~SettingsAccess() = default;
  virtual QString read(const QString& section, const QString& key, const QString& fallback = {}) const = 0;
  virtual void write(const QString& section, const QString& key, const QString& value) = 0;
};

// The settings file "quorvel.key" in `folder`, through the profile store.
class ProfileSettings : public SettingsAccess {
 public:
  // In `folder`, created when missing; in `fallbackFolder` when `folder` cannot be written.
  ProfileSettings(const QString& folder, const QString& fallbackFolder);
  QString read(const QString& section, const QString& key, const QString& fallback = {}) const override;
  void write(const QString& section, const QString& key, const QString& value) override;

 private:
  QString path_;
};

}  // namespace app::ui
