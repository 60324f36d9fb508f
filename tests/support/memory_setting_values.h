/*
 * Keeps settings in a map that a test may also fill directly; only write() adds to the log, so
 * prepared values leave no trace there.
 */
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/setting_values.h"

// Settings held in memory; every write is recorded in order.
class MemorySettingValues : public app::SettingValues {
 public:
  std::map<std::pair<std::string, std::string>, std::string> values;
  std::vector<std::string> writes;  // "Section/Key=value"

  std::string read(const std::string& section, const std::string& key,
                   const std::string& fallback = "") const override {
    // The fallback serves a missing key only; a stored empty string is returned as it is.
    const auto it = values.find({section, key});
    return it == values.end() ? fallback : it->second;
  }
  void write(const std::string& section, const std::string& key, const std::string& value) override {
    values[{section, key}] = value;
    writes.push_back(section + "/" + key + "=" + value);
  }
};
