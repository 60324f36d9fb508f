#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/outcome.h"
#include "model/project_data.h"

namespace exchange {

// Larger documents are refused before they are read.
constexpr size_t MspdiMaxBytes = size_t{64} * 1024 * 1024;
// Deeper nesting than any document of the format has is refused.
constexpr int MspdiMaxDepth = 64;

// Refused: the refusal says why ("INVALID FILE", or "Sorry" for a document too large).
struct MspdiImportOutcome : model::Outcome {
  bool done = false;
  // What was changed or not carried over, one line each, for the user to read.
  std::vector<std::string> report;
  // The document came from this program and brought the plan's options block
  // (into plan.settings), so the choices it was calculated with apply.
  bool optionsCarried = false;
};

// Whether the text starts as a Microsoft Project XML document does: a Project
// element in the format's namespace near the start. Only a guess; the import
// decides.
bool LooksLikeMspdi(std::string_view bytes);

// Reads a Microsoft Project XML (MSPDI) document into `plan`, which holds a new,
// cleared plan: its rows are replaced by the document's tasks, added with the
// row and link operations. Every limit of the plan is checked before anything
// changes; a document over one, malformed, or not of the format, is refused
// whole and leaves the plan as it was. The calculation is left to the caller
// (recalcNeeded is set).
MspdiImportOutcome ImportMspdi(std::string_view bytes, model::ProjectData& plan);

}  // namespace exchange
