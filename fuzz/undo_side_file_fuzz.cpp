// The undo side file: every whole 32-bit entry the file holds lands in its place, in
// column order, and the rest of the list stays zero.
#include <algorithm>
#include <memory>

#include "files/undo_side_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFile("plan.undo");
  static auto& undo = *new model::UndoList();
  fuzz::WriteScratchFile(path, fuzz::AsText(data, size));
  undo.columns[0][0] = 12345;  // a list read from a file never keeps what it held
  files::ReadUndoSideFile(path, undo);

  const size_t whole = std::min(size, files::UndoSideFileSize) / 4;
  size_t index = 0;
  for (const auto& column : undo.columns) {
    for (int32_t entry : column) {
      uint32_t expected = 0;
      if (index < whole)
        for (int byte = 3; byte >= 0; --byte) expected = (expected << 8) | data[index * 4 + byte];
      fuzz::Check(static_cast<uint32_t>(entry) == expected, "an undo entry is not the one the file holds");
      ++index;
    }
  }
  if (files::UndoListHasEntries(undo)) {
    const std::string copy = fuzz::ScratchFile("copy.undo");
    static auto& reread = *new model::UndoList();
    fuzz::Check(files::WriteUndoSideFile(copy, undo), "an undo list cannot be written");
    files::ReadUndoSideFile(copy, reread);
    fuzz::Check(reread == undo, "an undo list reads back differently");
  }
  return 0;
}
