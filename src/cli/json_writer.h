#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// A small streaming JSON writer: commas and nesting are kept here, so a caller only says
// what comes next. Strings are escaped, and bytes that are not UTF-8 become U+FFFD, so the
// document stays valid whatever a plan holds.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(const std::string& key);
  JsonWriter& String(const std::string& text);
  JsonWriter& Number(int64_t number);
  // A number with a fraction, to four significant digits.
  JsonWriter& Decimal(double number);
  JsonWriter& Bool(bool value);
  // A whole line ends the document.
  void End() { out_ << "\n"; }

  // `text` as a quoted JSON string.
  static std::string Quoted(const std::string& text);

 private:
  void BeforeValue();

  std::ostream& out_;
  std::vector<bool> empty_;  // per open object or array: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace cli
