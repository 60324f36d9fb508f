/*
 * Converts file names between system bytes and QString without losing bytes that are not valid
 * UTF-8, and tests whether a path is a readable regular file.
 */
#include "app/ui/local_path.h"

#include <unistd.h>

#include <filesystem>

#include "model/text_encoding.h"

namespace app::ui {
namespace {

constexpr char16_t StrayByteBase = 0xdc00;

// Bytes below 0x80 are valid ASCII, so stray ones lie in 0x80 to 0xff.
bool IsStrayByte(QChar c) { return c.unicode() >= StrayByteBase + 0x80 && c.unicode() <= StrayByteBase + 0xff; }

}  // namespace

QString PathFromLocal(const std::string& bytes) {
  QString path;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = model::Utf8SequenceLength(bytes, i);
    if (length == 0) {
      // Byte 0xE9 on its own becomes U+DCE9, and LocalPath subtracts the base to get 0xE9 back.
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
  // Runs one step past the end so that the text after the last stray byte is written too.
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
