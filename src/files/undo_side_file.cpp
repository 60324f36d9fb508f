/*
 * Stores the undo list as bare 32-bit integers, column after column, with no header or count, so
 * reading and writing must walk the columns in the same order.
 */
#include "files/undo_side_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/binary_io.h"

namespace files {

bool UndoListHasEntries(const model::UndoList& undo) {
  const auto& fourth = undo.columns[3];
  for (int i = 0; i < model::UndoList::Entries - 1; ++i)
    if (fourth[i] != 0) return true;
  return false;
}

void ReadUndoSideFile(const std::string& path, model::UndoList& undo) {
  // Clearing comes before the file is opened, so an early return cannot leave older entries in the
  // list.
  undo.Clear();
  std::string bytes;
  if (!ReadFilePrefix(path, UndoSideFileSize, bytes)) return;
  ByteReader reader(bytes);
  for (auto& column : undo.columns)
    for (auto& entry : column)
      if (!reader.Int(entry)) return;
}

bool WriteUndoSideFile(const std::string& path, const model::UndoList& undo) {
  ByteWriter writer;
  for (const auto& column : undo.columns)
    for (int32_t entry : column) writer.Int(entry);
  return WriteFileAtomically(path, writer.Data());
}

void RemoveUndoSideFile(const std::string& path) {
  struct stat info {};
  // lstat looks at a link itself, so unlinking removes the link and keeps its target.
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlink(path.c_str());
}

}  // namespace files
