#pragma once
#include <string>

#include "files/profile_store.h"

namespace app {

// The program's settings, one text value per section and key. Behind an interface
// so code that keeps a setting can be tested without a file.
class SettingsAccess {
 public:
  virtual ~SettingsAccess() = default;
  virtual std::string read(const std::string& section, const std::string& key,
                           const std::string& fallback = "") const = 0;
  // False when the value could not be stored; callers go on without it.
  virtual bool write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// The settings file "quorvel.key" in the profile format.
class ProfileSettings : public SettingsAccess {
 public:
  explicit ProfileSettings(std::string path) : store_(std::move(path)) {}
  const std::string& path() const { return store_.path(); }
  std::string read(const std::string& section, const std::string& key,
                   const std::string& fallback = "") const override {
    return store_.ReadString(section, key, fallback);
  }
  bool write(const std::string& section, const std::string& key, const std::string& value) override {
    return store_.WriteString(section, key, value);
  }

 private:
  files::ProfileStore store_;
};

// Where the settings file lives: "quorvel.key" in `folder` (created when missing) when a
// test write of Setup/AccessTest succeeds there, else in `fallbackFolder`.
std::string LocateSettingsFile(const std::string& folder, const std::string& fallbackFolder);

}  // namespace app
