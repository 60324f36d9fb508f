/*
 * Writes JSON straight to the stream, with a stack of flags deciding where commas go. Each value,
 * key and opening bracket passes through BeforeValue first, so callers must close what they open,
 * in order, and follow each key with one value.
 */
#include "cli/json_writer.h"

#include <cstdio>

#include "model/text_encoding.h"

namespace cli {

std::string JsonWriter::Quoted(const std::string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t length = model::Utf8SequenceLength(text, i);
    // A length of 0 marks a byte that starts no valid sequence; only that byte is replaced, and
    // reading resumes at the next one.
    if (length == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c < 0x20 || c == 0x7f) {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  return out + "\"";
}

// For {"a":1,"b":2}, key a finds the object empty and writes no comma, its value only clears
// afterKey_, and key b then writes the comma.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!empty_.empty()) {
    if (!empty_.back()) out_ << ",";
    empty_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out_ << "{";
  empty_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  // Needs a matching Begin, since popping an empty vector is undefined.
  empty_.pop_back();
  out_ << "}";
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ << "[";
  empty_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  empty_.pop_back();
  out_ << "]";
  return *this;
}

JsonWriter& JsonWriter::Key(const std::string& key) {
  BeforeValue();
  out_ << Quoted(key) << ":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(const std::string& text) {
  BeforeValue();
  out_ << Quoted(text);
  return *this;
}

JsonWriter& JsonWriter::Number(int64_t number) {
  BeforeValue();
  out_ << number;
  return *this;
}

JsonWriter& JsonWriter::Decimal(double number) {
  BeforeValue();
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", number);
  out_ << text;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ << (value ? "true" : "false");
  return *this;
}

}  // namespace cli
