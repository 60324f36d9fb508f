#pragma once
#include <string>

namespace app {

// The program's settings as core code sees them: one text value per section and
// key. The window hands its settings store in through this.
class SettingValues {
 public:
  virtual ~SettingValues() = default;
  virtual std::string read(const std::string& section, const std::string& key,
                           const std::string& fallback = "") const = 0;
  virtual void write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

}  // namespace app
