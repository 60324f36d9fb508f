#pragma once
#include <string>

#include "files/undo_side_file.h"
#include "model/project_data.h"

namespace files {

// The baseline beside a plan file, so that the plan file keeps its layout: the path less
// its last 3 characters + "baseline", named after the file the path reaches. Text, one
// line a row, so it reads and compares well beside a plan kept under version control.
std::string BaselineSideFileOf(const std::string& projectPath);
std::string BaselineSideFileName(const std::string& realProjectPath);

// True when any row has a baseline.
bool PlanHasBaseline(const model::ProjectData& plan);

// The side file's text for the plan's baseline, marked with the stamp of the plan file
// it is saved with.
std::string BaselineSideFileImage(const model::ProjectData& plan, const PlanStamp& stamp);

enum class BaselineRead {
  Missing,  // no side file: no baseline
  Matched,  // saved with this plan file
  Other,    // saved with another version of the plan file: kept, the rows may have moved since
  Damaged,  // not a baseline the program wrote: left out
};
// Fills the baseline columns of rows 1..taskCount from the side file at `path`.
BaselineRead ReadBaselineSideFile(const std::string& path, const PlanStamp& stamp, model::ProjectData& plan);

}  // namespace files
