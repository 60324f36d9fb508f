/*
 * Records the use of a file in an XBEL bookmark list, the recent-documents format of freedesktop
 * desktops. AddRecentlyUsed loads the list, MergeRecentlyUsed edits it in memory as an XML tree,
 * and the result replaces the file in one atomic write. Nothing is written unless the existing
 * list was read whole and parsed, so other programs' entries are not lost to a bad read.
 */
#include "files/recently_used.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "files/atomic_file.h"

namespace files {
namespace {

constexpr const char* kBookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr const char* kMimeNs = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr size_t kMaxListBytes = 64u << 20;

// Splits the count into whole seconds for the calendar fields and a six-digit remainder: 1500000
// gives 1970-01-01T00:00:01.500000Z. The time is UTC, as the Z states.
std::string Timestamp(int64_t unixMicros) {
  const std::time_t seconds = static_cast<std::time_t>(unixMicros / 1000000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(unixMicros % 1000000));
  return text;
}

// Reusing an existing child keeps repeated merges from piling up duplicate elements.
pugi::xml_node ChildOrNew(pugi::xml_node parent, const char* name) {
  pugi::xml_node child = parent.child(name);
  return child ? child : parent.append_child(name);
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) a = node.append_attribute(name);
  a.set_value(value.c_str());
}

// The metadata block GLib and the desktop read: the owner is freedesktop.org.
pugi::xml_node DesktopMetadata(pugi::xml_node bookmark) {
  // Blocks with another owner are passed over untouched; ours is added beside them.
  pugi::xml_node info = ChildOrNew(bookmark, "info");
  for (pugi::xml_node m : info.children("metadata")) {
    if (std::string(m.attribute("owner").value()) == "http://freedesktop.org") return m;
  }
  pugi::xml_node m = info.append_child("metadata");
  m.append_attribute("owner") = "http://freedesktop.org";
  return m;
}

}  // namespace

std::string FileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : path) {
    const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c == '!' ||
                       c == '$' || c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' || c == ',' ||
                       c == ';' || c == '=' || c == ':' || c == '@';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

std::string DecodeUri(const std::string& uri) {
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < uri.size(); ++i) {
    // An incomplete or non-hex escape is copied as plain text; "%2F" gives 2 * 16 + 15 = 47, a
    // slash.
    if (uri[i] == '%' && i + 2 < uri.size() && value(uri[i + 1]) >= 0 && value(uri[i + 2]) >= 0) {
      out += static_cast<char>(value(uri[i + 1]) * 16 + value(uri[i + 2]));
      i += 2;
    } else {
      out += uri[i];
    }
  }
  return out;
}

// Returns false, leaving `merged` untouched, when the existing text is not well-formed XML or its
// root is not xbel. Blank text starts a new list.
bool MergeRecentlyUsed(const std::string& existing, const RecentUse& use, std::string& merged) {
  pugi::xml_document doc;
  if (existing.find_first_not_of(" \t\r\n") == std::string::npos) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("xbel");
    root.append_attribute("version") = "1.0";
    root.append_attribute("xmlns:bookmark") = kBookmarkNs;
    root.append_attribute("xmlns:mime") = kMimeNs;
  } else {
    // By default pugixml drops the declaration, comments, processing instructions and doctype;
    // these flags keep them so that they survive the save.
    const pugi::xml_parse_result parsed = doc.load_buffer(
        existing.data(), existing.size(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype);
    if (!parsed || std::string(doc.document_element().name()) != "xbel") return false;
  }
  pugi::xml_node root = doc.document_element();
  // Other programs may have written the prefixes under other names; ours are declared if missing.
  if (!root.attribute("xmlns:bookmark")) root.append_attribute("xmlns:bookmark") = kBookmarkNs;
  if (!root.attribute("xmlns:mime")) root.append_attribute("xmlns:mime") = kMimeNs;

  const std::string uri = FileUri(use.path);
  const std::string now = Timestamp(use.unixMicros);
  pugi::xml_node bookmark;
  for (pugi::xml_node b : root.children("bookmark")) {
    // Both sides are decoded because programs differ in what they escape: "%28" in the list must
    // match our "(".
    if (DecodeUri(b.attribute("href").value()) == DecodeUri(uri)) {
      bookmark = b;
      break;
    }
  }
  // The added time is set only here, so later uses keep the first one.
  if (!bookmark) {
    bookmark = root.append_child("bookmark");
    bookmark.append_attribute("href") = uri.c_str();
    bookmark.append_attribute("added") = now.c_str();
  }
  SetAttribute(bookmark, "modified", now);
  SetAttribute(bookmark, "visited", now);

  pugi::xml_node metadata = DesktopMetadata(bookmark);
  SetAttribute(ChildOrNew(metadata, "mime:mime-type"), "type", use.mimeType);
  pugi::xml_node applications = ChildOrNew(metadata, "bookmark:applications");
  pugi::xml_node app;
  for (pugi::xml_node a : applications.children("bookmark:application")) {
    if (use.appName == a.attribute("name").value()) app = a;
  }
  if (!app) {
    app = applications.append_child("bookmark:application");
    app.append_attribute("name") = use.appName.c_str();
    app.append_attribute("exec") = use.appExec.c_str();
    app.append_attribute("modified") = now.c_str();
    // Starts at 0 because the increment below also runs for a new entry, making its first count 1.
    app.append_attribute("count") = 0;
  }
  SetAttribute(app, "modified", now);
  app.attribute("count") = app.attribute("count").as_int() + 1;

  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  merged = out.str();
  return true;
}

RecentlyUsedOutcome AddRecentlyUsed(const std::string& xbelPath, const RecentUse& use) {
  std::error_code ec;
  std::string existing;
  // The link itself is examined, not its target, so a dangling link goes to the read instead of
  // passing for a missing list.
  if (std::filesystem::exists(std::filesystem::symlink_status(xbelPath, ec))) {
    if (!ReadFilePrefix(xbelPath, kMaxListBytes, existing)) return RecentlyUsedOutcome::Unreadable;
    // A list too long to read whole is not cut short by our write.
    if (existing.size() >= kMaxListBytes) return RecentlyUsedOutcome::Unreadable;
  } else {
    // The error is not checked here: if the folder is still missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(xbelPath).parent_path(), ec);
  }
  std::string merged;
  if (!MergeRecentlyUsed(existing, use, merged)) return RecentlyUsedOutcome::Damaged;
  return WriteFileAtomically(xbelPath, merged) ? RecentlyUsedOutcome::Written : RecentlyUsedOutcome::WriteFailed;
}

}  // namespace files
