#pragma once
#include <string>

#include "model/project_data.h"

namespace files {

constexpr size_t UndoSideFileSize = size_t{model::UndoList::Columns} * model::UndoList::Entries * 4;  // 12000

// True when the undo list has an entry worth keeping: a non-zero value among
// entries 0..498 of its fourth column.
bool UndoListHasEntries(const model::UndoList& undo);

// Reads the six columns; a missing file clears the list, a short one fills what it
// holds and leaves the rest zero.
void ReadUndoSideFile(const std::string& path, model::UndoList& undo);
bool WriteUndoSideFile(const std::string& path, const model::UndoList& undo);
// Removes a side file (or a link in its place); anything else of that name stays.
void RemoveUndoSideFile(const std::string& path);

}  // namespace files
