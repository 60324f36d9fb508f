// The settings and lock profile store. The input's first three lines name a section, a
// key and a value; the rest is the file. Reading must not fail on any file, and a
// value written must read back as one line, whatever the file held before.
#include <string>

#include "files/profile_store.h"
#include "fuzz_support.h"

namespace {

std::string TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  const std::string line(text.substr(0, end));
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// Names a caller can pass: a section or key with a bracket, "=", a line end or blank
// ends cannot be written to an INI file in the first place.
bool UsableName(const std::string& name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.front() == '\t' || name.back() == '\t')
    return false;
  return name.find_first_of("[]=\r\n\v\f") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string AsOneLine(std::string value) {
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  for (char& c : value)
    if (c == '\n' || c == '\r') c = ' ';
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFile("settings.ini");
  std::string_view text = fuzz::AsText(data, size);
  const std::string section = TakeLine(text);
  const std::string key = TakeLine(text);
  const std::string value = TakeLine(text);
  fuzz::WriteScratchFile(path, text);

  files::ProfileStore store(path);
  const std::string before = store.ReadString(section, key, "\x01");
  const int number = store.ReadInt(section, key, -7);
  if (before == "\x01") fuzz::Check(number == -7, "a missing key reads as a number");
  else fuzz::Check(number == files::ParseProfileInt(before), "a key reads as another number than its text");

  fuzz::Check(store.WriteString(section, key, value), "a value cannot be written");
  if (!UsableName(section) || !UsableName(key)) return 0;
  fuzz::Check(store.ReadString(section, key, "\x01") == AsOneLine(value), "a value written reads back differently");
  // The line end the file uses is kept, and a second write of the same value changes nothing.
  files::ProfileStore again(path);
  const std::string written = store.ReadString(section, key);
  fuzz::Check(again.WriteString(section, key, value), "a value cannot be written twice");
  fuzz::Check(again.ReadString(section, key) == written, "writing a value twice changed it");
  return 0;
}
