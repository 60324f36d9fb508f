#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/outcome.h"
#include "model/project_data.h"

namespace files {

// What an open or save tells the window: on failure the refusal ("INVALID FILE",
// "UNABLE TO SAVE" or "ACCESS IS READ-ONLY").
struct FileOutcome : model::Outcome {
  bool ok = true;
  // Opened, but the file ends inside a section: it is open read-only, and the refusal
  // ("DAMAGED FILE") warns of it.
  bool damaged = false;
  // Opened, but values outside what a plan holds were brought within bounds; the refusal
  // ("VALUES OUT OF RANGE", or "DAMAGED FILE" when both) names each field and row.
  bool adjusted = false;
  bool Warned() const { return damaged || adjusted; }
  // Opened, with something to say beside: the undo list beside the plan was saved with
  // another version of it and has been left out, or the baseline beside it was (kept) or
  // cannot be read (left out).
  std::optional<model::Refusal> notice;
};

constexpr const char* UnableToSaveMessage =
    "Please check validity of file name (you might have characters in your project title which "
    "are not legal in a file name), disk space and access permission.";
constexpr const char* ClearedTaskName = "TASK ONE (you may edit)";

// Byte size of a complete project file with these counts (a new plan: 37210).
long long ProjectFileSize(int taskCount, int linkCount, int resourceCount, int assignmentCount);

// Empties the plan before an open: one task row "TASK ONE (you may edit)", no links,
// resources, assignments, options, web texts or undo entries. The working-day marks and the project
// start stay until a file supplies its own.
void ClearPlanForOpen(model::ProjectData& plan);

// Clears the plan, reads the project file and the undo list that belongs to it, sets projectStart,
// unpacks percents, converts amounts and limits of files older than the hundredths
// marker, sets projectFileName and recalcNeeded. Applying the saved window options is
// left to the caller (SettingsBlock::OptionsApplyOnOpen tells whether they apply).
// A file that cannot be opened or that is refused leaves the plan cleared. An empty file
// and one longer than the largest plan are refused ("INVALID FILE") and leave no file
// name, so a later Save cannot overwrite them. Temporaries that killed saves left in the
// plan's folder are removed.
FileOutcome OpenProject(const std::string& path, model::ProjectData& plan);
// A file that ends inside a section opens read-only (plan.readOnlyFileName = path) with
// `damaged` set and the warning of DamagedFileMessage.
std::string DamagedFileMessage(const std::string& path);
// The same from a file image already in memory; `path` names the plan and its side file.
FileOutcome OpenProjectImage(std::string_view image, const std::string& path, model::ProjectData& plan);

// Refuses the plan's read-only file ("ACCESS IS READ-ONLY"). Otherwise saves the plan
// (percents packed into the flags, hundredths marker set, the project start in task
// record 0) and its undo list as one: both are written in full to temporaries beside
// them and put in place, the side file first and the plan last, so that a failure
// leaves both files as they were and a kill leaves the old pair or the new one. A plan
// whose list holds no entry has no side file. A symbolic link is followed to the file
// it names (a dangling one: that file is made) and stays a link. The plan itself is
// not changed. A failure says why: "disk full", a missing folder, or UnableToSaveMessage.
FileOutcome SaveProject(const std::string& path, const model::ProjectData& plan);
// The bytes SaveProject writes for the plan; false when a count lies outside its table.
bool ProjectFileImage(const model::ProjectData& plan, std::string& image);

// The undo side file of a project file: the path less its last 3 characters + "undo".
std::string UndoSideFileName(const std::string& projectPath);
// The side file a plan opened or saved as `projectPath` uses: named after the file the
// path reaches (RealFilePath), whatever links lead there.
std::string UndoSideFileOf(const std::string& projectPath);

// A file name from the project name: every character that is not a letter or digit
// becomes "_".
std::string DefaultProjectFileName(const std::string& projectName);

}  // namespace files
