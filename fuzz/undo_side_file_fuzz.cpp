// The undo side file: in a file without our stamp every whole 32-bit entry the file holds
// lands in its place, in column order, and the rest of the list stays zero; a stamped
// file gives its list only to the plan it was saved with.
#include <algorithm>
#include <memory>

#include "files/atomic_file.h"
#include "files/undo_side_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFile("plan.undo");
  static auto& undo = *new model::UndoList();
  static const files::PlanStamp plan = files::StampOfPlanImage("a plan");
  fuzz::WriteScratchFile(path, fuzz::AsText(data, size));
  undo.columns[0][0] = 12345;  // a list read from a file never keeps what it held
  const files::UndoRead read = files::ReadUndoSideFile(path, plan, undo);

  const size_t whole = std::min(size, files::UndoSideFileSize) / 4;
  size_t index = 0;
  for (const auto& column : undo.columns) {
    for (int32_t entry : column) {
      uint32_t expected = 0;
      if (index < whole && read == files::UndoRead::Unstamped)
        for (int byte = 3; byte >= 0; --byte) expected = (expected << 8) | data[index * 4 + byte];
      if (read != files::UndoRead::Matched)
        fuzz::Check(static_cast<uint32_t>(entry) == expected, "an undo entry is not the one the file holds");
      ++index;
    }
  }
  if (files::UndoListHasEntries(undo)) {
    // Saved with the plan, and kept for it while another version is saved.
    const std::string copy = fuzz::ScratchFile("copy.undo");
    static auto& reread = *new model::UndoList();
    const files::PlanStamp next = files::StampOfPlanImage("the next version");
    for (const std::string& image : {files::UndoSideFileImage(undo, plan, std::nullopt),
                                     files::UndoSideFileImage({}, next, files::StampedUndoList{plan, undo})}) {
      fuzz::Check(files::WriteFileAtomically(copy, image), "an undo list cannot be written");
      fuzz::Check(files::ReadUndoSideFile(copy, plan, reread) == files::UndoRead::Matched,
                  "an undo list is not found for its plan");
      fuzz::Check(reread == undo, "an undo list reads back differently");
    }
  }
  return 0;
}
