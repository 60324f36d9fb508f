#pragma once
#include <ctime>
#include <string>

namespace app {

// The start-up log "sharedquorvel.key": one key of section "TestLog" per start-up
// milestone, valued "Pulse <ticks>, <local date and time>". Never read back; a log
// that cannot be written is ignored.
class StartupLog {
 public:
  explicit StartupLog(std::string path) : path_(std::move(path)) {}
  void Write(const std::string& milestone, int ticks, std::time_t now = std::time(nullptr)) const;

 private:
  std::string path_;
};

// "Pulse 12, Tue Dec 14 16:05:09 2004": the time in the C library's asctime form, without
// its line end (a profile value is one line).
std::string StartupLogValue(int ticks, std::time_t now);

}  // namespace app
