#pragma once
#include <optional>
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

// The plan's baseline as the side file's rows, one line a row that has one; and those rows
// back into rows 1..taskCount, every other row left without (false, leaving the plan
// alone, when a line is not a row).
std::string BaselineRowsImage(const model::ProjectData& plan);
bool ReadBaselineRows(const std::string& rows, model::ProjectData& plan);

// The rows of a baseline as the side file holds them, and the plan file they belong to.
struct StampedBaseline {
  PlanStamp plan;
  std::string rows;
};

// The side file's text: the plan's baseline, marked with the stamp of the plan file it is
// saved with, and, while a save replaces both files, the baseline of the plan file it
// replaces, so that a save killed before the plan is in place leaves the old pair.
std::string BaselineSideFileImage(const model::ProjectData& plan, const PlanStamp& stamp,
                                  const std::optional<StampedBaseline>& replaced);

// The rows in the side file at `path` that belong to the plan file stamped `plan`.
std::optional<StampedBaseline> BaselineOfPlan(const std::string& path, const PlanStamp& plan);

enum class BaselineRead {
  Missing,  // no side file, or an empty baseline: none
  Matched,  // saved with this plan file
  Other,    // saved with another version of the plan file: kept, the rows may have moved since
  Damaged,  // not a baseline the program wrote: left out
};
// Fills the baseline columns of rows 1..taskCount from the side file at `path`.
BaselineRead ReadBaselineSideFile(const std::string& path, const PlanStamp& stamp, model::ProjectData& plan);

}  // namespace files
