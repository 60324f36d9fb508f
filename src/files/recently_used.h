#pragma once
#include <cstdint>
#include <string>

namespace files {

// One use of a file, for the desktop's shared list of recently used files
// (the freedesktop XBEL bookmark file other programs and file managers read).
struct RecentUse {
  std::string path;      // absolute
  std::string mimeType;  // e.g. "application/x-quorvel-plan"
  std::string appName;   // e.g. "quorvel"
  std::string appExec;   // e.g. "'quorvel %f'"
  int64_t unixMicros = 0;
};

enum class RecentlyUsedOutcome { Written, Damaged, Unreadable, WriteFailed };

// `existing` is the list's text ("" when there is no list yet). Adds or refreshes the
// file's bookmark and this program's entry in it; every other bookmark and element is
// kept. False (and `merged` untouched) when `existing` is not a bookmark list we can
// read: a damaged list is never replaced.
bool MergeRecentlyUsed(const std::string& existing, const RecentUse& use, std::string& merged);

// Read, merge and atomically replace the list at `xbelPath` (created when missing).
RecentlyUsedOutcome AddRecentlyUsed(const std::string& xbelPath, const RecentUse& use);

// "file://" URI of an absolute path, percent-encoded as GLib writes it.
std::string FileUri(const std::string& path);
// Percent-decoding, so differently escaped URIs of one file compare equal.
std::string DecodeUri(const std::string& uri);

}  // namespace files
