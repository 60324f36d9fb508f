#include "app/ui/local_path.h"

#include <unistd.h>

#include <filesystem>

namespace app::ui {
namespace {

constexpr char16_t StrayByteBase = 0xdc00;

// The length of the UTF-8 sequence at `i`, or 0 when the bytes there are not one.
size_t SequenceLength(const std::string& s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) length = 2, code = lead & 0x1f;
  else if (lead >= 0xe0 && lead <= 0xef) length = 3, code = lead & 0x0f;
  else if (lead >= 0xf0 && lead <= 0xf4) length = 4, code = lead & 0x07;
  else return 0;
  if (i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3f);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  return overlong || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ? 0 : length;
}

bool IsStrayByte(QChar c) { return c.unicode() >= StrayByteBase + 0x80 && c.unicode() <= StrayByteBase + 0xff; }

}  // namespace

QString PathFromLocal(const std::string& bytes) {
  QString path;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = SequenceLength(bytes, i);
    if (length == 0) {
      path += QChar(static_cast<char16_t>(StrayByteBase + static_cast<unsigned char>(bytes[i])));
      ++i;
    } else {
      path += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
      i += length;
    }
  }
  return path;
}

std::string LocalPath(const QString& path) {
  std::string bytes;
  qsizetype from = 0;
  for (qsizetype i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsStrayByte(path[i])) continue;
    bytes += QStringView(path).mid(from, i - from).toUtf8().toStdString();
    if (i < path.size()) bytes += static_cast<char>(path[i].unicode() - StrayByteBase);
    from = i + 1;
  }
  return bytes;
}

bool IsReadableFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), R_OK) == 0;
}

}  // namespace app::ui
