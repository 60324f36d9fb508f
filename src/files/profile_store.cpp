#include "files/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "files/atomic_file.h"

namespace files {
namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

struct Lines {
  std::vector<std::string> lines;  // without line ends
  bool crlf = false;
};

enum class ReadOutcome { Read, Missing, NotAFile };

// Settings and lock files hold a few hundred bytes; a lock file sits beside the plan in
// what may be a shared folder, so a huge one must not be read whole.
constexpr size_t MaxStoreBytes = 4u << 20;

// Only a regular file is read: a pipe would block for ever and a folder holds no settings.
ReadOutcome ReadLines(const std::string& path, Lines* out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::NotAFile;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) > MaxStoreBytes) {
    ::close(fd);
    return ReadOutcome::NotAFile;
  }
  std::string text;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Half a file must never be written back as the whole of it.
      ::close(fd);
      return ReadOutcome::NotAFile;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    // A file that grows while it is read is no more a settings file than a huge one.
    if (text.size() > MaxStoreBytes) {
      ::close(fd);
      return ReadOutcome::NotAFile;
    }
  }
  ::close(fd);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      out->crlf = true;
    }
    out->lines.push_back(line);
    start = end + 1;
  }
  return ReadOutcome::Read;
}

// "[name]" gives name; anything else gives false.
bool SectionName(const std::string& line, std::string* name) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const size_t close = t.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

bool KeyOf(const std::string& line, std::string* key, std::string* value) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  *key = Trim(line.substr(0, eq));
  if (value) *value = line.substr(eq + 1);
  return true;
}

// Index of the key's line inside the section, or -1; sets the section's line range.
int FindKey(const Lines& f, const std::string& section, const std::string& key, int* sectionLine, int* sectionEnd) {
  *sectionLine = -1;
  *sectionEnd = -1;
  bool inSection = false;
  for (int i = 0; i < static_cast<int>(f.lines.size()); ++i) {
    std::string name;
    if (SectionName(f.lines[i], &name)) {
      if (inSection) {
        *sectionEnd = i;
        inSection = false;
      }
      if (*sectionLine < 0 && SameText(name, section)) {
        *sectionLine = i;
        inSection = true;
      }
      continue;
    }
    std::string k;
    if (inSection && KeyOf(f.lines[i], &k, nullptr) && SameText(k, key)) return i;
  }
  if (inSection) *sectionEnd = static_cast<int>(f.lines.size());
  return -1;
}

// A value is one line: a trailing line end is dropped and inner breaks become
// spaces, so no value can add lines (or sections) of its own to the file.
std::string OneLine(std::string value) {
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  for (char& c : value) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return value;
}

}  // namespace

int ParseProfileInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    digits = true;
    value = value * 10 + (text[i++] - '0');
    if (value > 2147483648LL) value = 2147483648LL;
  }
  if (!digits) return 0;
  value = negative ? -value : value;
  if (value > 2147483647LL) value = 2147483647LL;
  return static_cast<int>(value);
}

std::string ProfileStore::ReadString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const {
  Lines f;
  if (ReadLines(path_, &f) != ReadOutcome::Read) return fallback;
  int sectionLine, sectionEnd;
  const int at = FindKey(f, section, key, &sectionLine, &sectionEnd);
  if (at < 0) return fallback;
  std::string k, value;
  KeyOf(f.lines[at], &k, &value);
  return value;
}

int ProfileStore::ReadInt(const std::string& section, const std::string& key, int fallback) const {
  const std::string text = ReadString(section, key, "\x01");
  if (text == "\x01") return fallback;
  return ParseProfileInt(text);
}

bool ProfileStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  Lines f;
  // A missing file starts empty; anything else that cannot be read is not ours to write.
  if (ReadLines(path_, &f) == ReadOutcome::NotAFile) {
    errno = EINVAL;
    return false;
  }
  int sectionLine, sectionEnd;
  const int at = FindKey(f, section, key, &sectionLine, &sectionEnd);
  const std::string line = key + "=" + OneLine(value);
  if (at >= 0) {
    f.lines[at] = line;
  } else if (sectionLine >= 0) {
    // After the section's last non-blank line, so blank separators stay between sections.
    int insertAt = sectionEnd;
    while (insertAt - 1 > sectionLine && Trim(f.lines[insertAt - 1]).empty()) --insertAt;
    f.lines.insert(f.lines.begin() + insertAt, line);
  } else {
    f.lines.push_back("[" + section + "]");
    f.lines.push_back(line);
  }

  const char* end = f.crlf ? "\r\n" : "\n";
  std::string text;
  for (const std::string& l : f.lines) text += l + end;
  // Atomic, durable, through a symbolic link, keeping the file's mode.
  return files::WriteFileAtomically(path_, text);
}

bool ProfileStore::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

}  // namespace files
