#pragma once
#include <string>

#include "model/outcome.h"
#include "model/project_data.h"

namespace files {

// Not ok: the refusal ("INVALID FILE") says why.
struct ResourceListOutcome : model::Outcome {
  bool ok = true;
};

// Writes resourceCount and the names and daily costs of rows 0..resourceCount.
bool SaveResourceListFile(const std::string& path, const model::ProjectData& plan);

// Replaces the names and daily costs of rows 0..count and resourceCount; limits are
// kept. A file that cannot be opened, claims more than 499 resources or fewer than
// none, or holds fewer rows than it claims changes nothing.
ResourceListOutcome LoadResourceListFile(const std::string& path, model::ProjectData& plan);

}  // namespace files
