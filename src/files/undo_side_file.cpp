/*
 * Builds and reads the image of the file that keeps an undo list beside its plan. The writer puts
 * the columns first, then a mark and the plan's stamp, then, when given, the replaced plan's stamp
 * and list. The reader walks the same order and hands back the list whose stamp equals the
 * caller's. Both sides rest on the sizes and helpers here, so a change of layout has to be made in
 * each.
 */
#include "files/undo_side_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "files/atomic_file.h"
#include "files/binary_io.h"

namespace files {
namespace {

constexpr std::string_view StampMark = "QVUNDO01";
constexpr size_t StampSize = 16;
// With 12000 bytes of columns this is 12000 + 8 + 16 + 4 = 12028, and a file that also holds a
// replaced list is 12028 + 16 + 12000 = 24044.
constexpr size_t StampedSize = UndoSideFileSize + StampMark.size() + StampSize + 4;
constexpr size_t LargestSideFile = StampedSize + StampSize + UndoSideFileSize;

void PutStamp(ByteWriter& out, const PlanStamp& stamp) {
  const auto size = static_cast<uint64_t>(stamp.size);
  for (uint64_t half : {size, stamp.hash}) {
    // Low half first; GetStamp joins the halves in the same order.
    out.UInt(static_cast<uint32_t>(half));
    out.UInt(static_cast<uint32_t>(half >> 32));
  }
}

PlanStamp GetStamp(ByteReader& in) {
  uint32_t parts[4] = {};
  for (uint32_t& part : parts) in.UInt(part);
  return {static_cast<int64_t>(parts[0] | (uint64_t{parts[1]} << 32)), parts[2] | (uint64_t{parts[3]} << 32)};
}

void PutColumns(ByteWriter& out, const model::UndoList& undo) {
  for (const auto& column : undo.columns)
    for (int32_t entry : column) out.Int(entry);
}

// Fills the columns from as much of `bytes` as there is.
void GetColumns(std::string_view bytes, model::UndoList& undo) {
  ByteReader in(bytes.substr(0, UndoSideFileSize));
  for (auto& column : undo.columns)
    for (auto& entry : column)
      if (!in.Int(entry)) return;
}

}  // namespace

PlanStamp StampOfPlanImage(std::string_view image) {
  // FNV-1a: it tells versions of one plan apart, nobody forges it.
  uint64_t hash = 14695981039346656037ull;
  // The cast keeps a byte of 0x80 or more from being sign-extended over the hash's upper bits.
  for (char c : image) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return {static_cast<int64_t>(image.size()), hash};
}

bool UndoListHasEntries(const model::UndoList& undo) {
  const auto& fourth = undo.columns[3];
  for (int i = 0; i < model::UndoList::Entries - 1; ++i)
    if (fourth[i] != 0) return true;
  return false;
}

std::string UndoSideFileImage(const model::UndoList& undo, const PlanStamp& plan,
                              const std::optional<StampedUndoList>& replaced) {
  ByteWriter out;
  PutColumns(out, undo);
  out.Bytes(reinterpret_cast<const uint8_t*>(StampMark.data()), StampMark.size());
  PutStamp(out, plan);
  out.Int(replaced ? 1 : 0);
  if (replaced) {
    PutStamp(out, replaced->plan);
    PutColumns(out, replaced->list);
  }
  return out.Data();
}

UndoRead ReadUndoSideFile(const std::string& path, const PlanStamp& plan, model::UndoList& undo) {
  // Cleared before anything can fail, so Missing and Stale leave an empty list.
  undo.Clear();
  std::string bytes;
  if (!ReadFilePrefix(path, LargestSideFile, bytes)) return UndoRead::Missing;
  const std::string_view all = bytes;
  if (all.size() < StampedSize || all.substr(UndoSideFileSize, StampMark.size()) != StampMark) {
    GetColumns(all, undo);
    return UndoRead::Unstamped;
  }
  ByteReader in(all.substr(UndoSideFileSize + StampMark.size()));
  const PlanStamp current = GetStamp(in);
  int32_t replacedCount = 0;
  // Reading the count leaves `in` at the replaced plan's stamp, which the second comparison below
  // takes next.
  in.Int(replacedCount);
  if (current == plan) {
    GetColumns(all, undo);
    return UndoRead::Matched;
  }
  // The plan was not replaced after all: the save was killed between the two files.
  if (replacedCount == 1 && all.size() == LargestSideFile && GetStamp(in) == plan) {
    GetColumns(all.substr(StampedSize + StampSize), undo);
    return UndoRead::Matched;
  }
  return UndoRead::Stale;
}

void RemoveUndoSideFile(const std::string& path) {
  struct stat info {};
  // lstat looks at the link itself, so a link is removed and its target stays.
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlink(path.c_str());
}

}  // namespace files
