/*
 * Turns file names into terminal-safe text: ShownName quotes a name that holds control characters,
 * and WithShownName swaps that form into a finished message.
 */
#include "cli/file_names.h"

#include <algorithm>
#include <cstdio>

namespace cli {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

}  // namespace

std::string ShownName(const std::string& path) {
  if (std::none_of(path.begin(), path.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); })) {
    return path;
  }
  std::string shown = "'";
  for (const char c : path) {
    if (IsControl(static_cast<unsigned char>(c))) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
      shown += hex;
    } else {
      if (c == '\\' || c == '\'') shown += '\\';
      shown += c;
    }
  }
  return shown + "'";
}

std::string WithShownName(const std::string& text, const std::string& path) {
  const std::string shown = ShownName(path);
  // An empty path would match at every position without advancing, so the loop below would never
  // end; a name shown unchanged needs no replacing.
  if (path.empty() || shown == path) return text;
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(path, from)) != std::string::npos; from = at + path.size()) {
    out.append(text, from, at - from);
    out += shown;
  }
  return out.append(text, from);
}

}  // namespace cli
