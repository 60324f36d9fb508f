#include "files/project_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "files/atomic_file.h"
#include "files/baseline_side_file.h"
#include "files/binary_io.h"
#include "files/file_identity.h"
#include "files/undo_side_file.h"
#include "model/resource_name.h"
#include "model/text_encoding.h"
#include "model/value_limits.h"

namespace files {
namespace {

using model::ProjectData;
using model::SettingsBlock;

constexpr size_t CalendarBytes = dates::WorkingDayStore::PackedSize;
constexpr int WebTextSlots = 100;

FileOutcome Refused(const std::string& message, model::Caption caption) {
  FileOutcome outcome = model::Refused<FileOutcome>({message, caption});
  outcome.ok = false;
  return outcome;
}

std::string CountRefusal(const std::string& path, const char* what, int32_t count, int capacity) {
  return "The file " + path + " is damaged or is not a project file: it claims " + std::to_string(count) + " " + what +
         ", but a plan holds from 0 to " + std::to_string(capacity) + ".";
}

// Scales a whole-unit value read from an old file to hundredths, saturating.
int32_t TimesHundred(int32_t value) {
  const int64_t scaled = static_cast<int64_t>(value) * 100;
  return static_cast<int32_t>(
      std::clamp<int64_t>(scaled, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsUnnamed(const std::string& name) { return name.empty() || name == " "; }

std::string UnnamedResourceName(int row) {
  char text[48];
  std::snprintf(text, sizeof text, "~UN-NAMED RESOURCE # %d", row);
  return text;
}

// Reads the whole file image into the cleared plan. Returns a refusal message when a
// count or a stored row reference lies outside the tables, else an empty string.
// `wholeUpTo` is where the last section read whole ends.
std::string ReadSections(ByteReader& in, const std::string& path, ProjectData& plan, size_t& wholeUpTo) {
  const auto sectionEnd = [&] {
    if (!in.AtEnd()) wholeUpTo = in.Position();
  };
  auto& t = plan.tasks;
  auto& l = plan.links;
  auto& r = plan.resources;
  auto& a = plan.assignments;

  // 1: counts.
  in.Int(plan.taskCount);
  in.Int(plan.linkCount);
  if (plan.taskCount < 0 || plan.taskCount > model::MaxTasks)
    return CountRefusal(path, "tasks", plan.taskCount, model::MaxTasks);
  if (plan.linkCount < 0 || plan.linkCount > model::MaxLinks)
    return CountRefusal(path, "links", plan.linkCount, model::MaxLinks);
  sectionEnd();

  // 2: project details.
  in.Text(model::ProjectDetailWidth, plan.companyName);
  in.Text(model::ProjectDetailWidth, plan.projectName);
  in.Text(model::ProjectDetailWidth, plan.projectAuthor);
  in.Text(model::ProjectDetailWidth, plan.projectAccount);
  sectionEnd();

  // 3: tasks.
  for (int i = 0; i <= plan.taskCount; ++i) {
    in.Text(model::TaskNameWidth, t.name[i]);
    in.Int(t.duration[i]);
    in.UInt(t.flags[i]);
    in.Int(t.fixedDate[i]);
    in.Int(t.pertPosition[i]);
  }
  t.pertPosition[0] = 0;
  sectionEnd();

  // 4: links.
  for (int i = 0; i <= plan.linkCount; ++i) {
    in.Int(l.dependent[i]);
    in.Int(l.precedent[i]);
    in.Int(l.lagFS[i]);
    in.Int(l.lagSS[i]);
    in.Int(l.lagFF[i]);
  }
  sectionEnd();
  // A link that names a row the plan does not have is as damaged as one naming row -3.
  const int lastRow = std::max(plan.taskCount, 1);
  for (int i = 1; i <= plan.linkCount; ++i) {
    for (int32_t end : {l.dependent[i], l.precedent[i]}) {
      if (end < 0 || end > lastRow)
        return "The file " + path + " is damaged: link " + std::to_string(i) + " refers to task row " +
               std::to_string(end) + ", but the plan has task rows 1 to " + std::to_string(lastRow) + ".";
    }
  }

  // 5: working calendar, replaced only from a complete block.
  const uint8_t* packed = nullptr;
  if (in.Block(CalendarBytes, packed)) plan.workingDays.Unpack(packed);
  sectionEnd();

  // 6-9: resources and assignments.
  if (in.AtEnd()) return {};
  in.Int(plan.resourceCount);
  if (plan.resourceCount < 0 || plan.resourceCount > model::MaxResources)
    return CountRefusal(path, "resources", plan.resourceCount, model::MaxResources);
  sectionEnd();
  for (int i = 0; i <= plan.resourceCount; ++i) {
    in.Text(model::ResourceNameWidth, r.name[i]);
    r.name[i] = model::ResourceNameFromText(r.name[i]);
    in.Int(r.costPerDay[i]);
  }
  sectionEnd();
  for (int i = 1; i <= plan.resourceCount; ++i)
    if (IsUnnamed(r.name[i])) r.name[i] = UnnamedResourceName(i);

  in.Int(plan.assignmentCount);
  if (plan.assignmentCount < 0 || plan.assignmentCount > model::MaxAssignments)
    return CountRefusal(path, "assignments", plan.assignmentCount, model::MaxAssignments);
  sectionEnd();
  for (int i = 0; i <= plan.assignmentCount; ++i) {
    in.Int(a.task[i]);
    in.Int(a.resource[i]);
    in.Int(a.amount[i]);
  }
  sectionEnd();
  for (int i = 1; i <= plan.assignmentCount; ++i) {
    if (a.task[i] < 0 || a.task[i] > model::MaxTasks || a.resource[i] > model::MaxResources)
      return "The file " + path + " is damaged: assignment " + std::to_string(i) + " refers to task row " +
             std::to_string(a.task[i]) + " and resource " + std::to_string(a.resource[i]) + ".";
  }
  // An assignment without a resource is dropped; the rows below close the gap.
  int kept = 0;
  for (int i = 1; i <= plan.assignmentCount; ++i) {
    if (a.resource[i] < 1) continue;
    if (++kept != i) a.CopyRow(i, kept);
  }
  for (int i = kept + 1; i <= plan.assignmentCount; ++i) a.ClearRow(i);
  plan.assignmentCount = kept;

  // 10-11: options and web page texts.
  if (in.AtEnd()) return {};
  for (int i = 0; i < SettingsBlock::Size; ++i) in.Int(plan.settings[i]);
  sectionEnd();
  if (in.AtEnd()) return {};
  for (int i = 0; i < WebTextSlots; ++i) in.Text(model::WebTextWidth, plan.webPageTexts[i]);
  sectionEnd();

  // 12: resource limits.
  if (in.AtEnd()) return {};
  for (int i = 0; i <= plan.resourceCount; ++i) in.Int(r.limit[i]);
  sectionEnd();

  // 13: link classes (the caller turns classes left at 0 into 1).
  if (in.AtEnd()) return {};
  for (int i = 0; i <= plan.linkCount; ++i) in.UInt(l.linkClass[i]);
  sectionEnd();

  // 14-17: administrative texts.
  const auto readTexts = [&](auto& column, size_t width) {
    if (in.AtEnd()) return;
    for (int i = 0; i <= plan.taskCount; ++i) in.Text(width, column[i]);
    sectionEnd();
  };
  readTexts(t.costCode, model::AdminTextWidth);
  readTexts(t.manager, model::AdminTextWidth);
  readTexts(t.uniqueKey, model::AdminTextWidth);
  readTexts(t.notes, model::NotesWidth);

  // 18-19: event costs and descriptions.
  if (!in.AtEnd())
    for (int i = 0; i <= plan.taskCount; ++i) in.Int(t.eventCost[i]);
  sectionEnd();
  readTexts(t.eventDescription, model::AdminTextWidth);
  return {};
}

constexpr int UndoResourceColumn = 1;

// Row 0 holds the name of the last resource moved by drag and drop. When it names one
// of the plan's resources, resource numbers 0 are taken as the first resource.
void RestoreResourceLink(ProjectData& plan) {
  const auto& names = plan.resources.name;
  bool moved = false;
  for (int i = 1; i <= plan.resourceCount && !moved; ++i) moved = names[i] == names[0];
  if (!moved) return;
  for (int i = 1; i <= plan.assignmentCount; ++i)
    if (plan.assignments.resource[i] == 0) plan.assignments.resource[i] = 1;
  for (int32_t& resource : plan.undoList.columns[UndoResourceColumn])
    if (resource == 0) resource = 1;
}

// The list saved with a plan file and the list of another version do not mix: an
// outside program (or an older version) saved the plan without touching the side file.
std::optional<model::Refusal> ReadUndoList(const std::string& path, const PlanStamp& stamp, ProjectData& plan) {
  const std::string side = UndoSideFileOf(path);
  if (ReadUndoSideFile(side, stamp, plan.undoList) != UndoRead::Stale) return std::nullopt;
  return model::Refusal{"The undo list in " + side + " was saved with another version of " + path +
                            " and does not belong to it, so it has been left out. The plan itself is complete.",
                        model::Caption::Caution};
}

// A baseline is the user's own record, so one saved with another version of the plan
// file is kept, with a word that its rows may no longer match.
std::optional<model::Refusal> ReadBaseline(const std::string& path, const PlanStamp& stamp, ProjectData& plan) {
  const std::string side = BaselineSideFileOf(path);
  switch (ReadBaselineSideFile(side, stamp, plan)) {
    case BaselineRead::Missing:
    case BaselineRead::Matched: return std::nullopt;
    case BaselineRead::Other:
      return model::Refusal{"The baseline in " + side + " was saved with another version of " + path +
                                ". It has been kept, but rows added, removed or moved since then no longer match it.",
                            model::Caption::Caution};
    case BaselineRead::Damaged: break;
  }
  return model::Refusal{
      "The baseline in " + side + " cannot be read, so it has been left out. The plan itself is complete.",
      model::Caption::Caution};
}

// What Open does after the sections are read, apart from the window's part.
std::optional<model::Refusal> FinishOpen(const std::string& path, const PlanStamp& stamp, ProjectData& plan) {
  auto& l = plan.links;
  plan.specialLinksPresent = false;
  for (int i = 0; i <= plan.linkCount; ++i) {
    if (l.linkClass[i] == 0) l.linkClass[i] = model::LinkClassRegular;
    if (i > 0 && (l.linkClass[i] & model::LinkClassSpecialMask) != 0) plan.specialLinksPresent = true;
  }
  // A plan always has a task row: a file that claims none shows the cleared row 1.
  if (plan.taskCount < 1) plan.taskCount = 1;

  std::optional<model::Refusal> notice = ReadUndoList(path, stamp, plan);
  if (auto baseline = ReadBaseline(path, stamp, plan)) {
    if (notice) notice->text += "\n\n" + baseline->text;
    else notice = baseline;
  }
  RestoreResourceLink(plan);
  plan.projectStart = plan.tasks.fixedDate[0];
  plan.UnpackPercentFromFlags();

  if (plan.settings[SettingsBlock::HundredthsMarker] == 0) {
    for (int i = 0; i <= plan.assignmentCount; ++i)
      plan.assignments.amount[i] = TimesHundred(plan.assignments.amount[i]);
    for (int i = 1; i <= plan.resourceCount; ++i) plan.resources.limit[i] = TimesHundred(plan.resources.limit[i]);
  }
  plan.recalcNeeded = 1;
  return notice;
}

size_t LargestPlanFile() {
  return static_cast<size_t>(
      ProjectFileSize(model::MaxTasks, model::MaxLinks, model::MaxResources, model::MaxAssignments));
}

// The plan file now at `real` and the list that belongs to it, kept in the new side file
// until the new plan is in place.
std::optional<StampedUndoList> PairOnDisk(const std::string& real, const std::string& side) {
  std::string bytes;
  if (!ReadFilePrefix(real, LargestPlanFile() + 1, bytes)) return std::nullopt;
  StampedUndoList pair;
  pair.plan = StampOfPlanImage(bytes);
  ReadUndoSideFile(side, pair.plan, pair.list);
  return pair;
}

std::string Folder(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// Why a save failed, from the error of the step that failed.
FileOutcome SaveFailed(const std::string& path, const std::string& real, int error) {
  std::string text;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      text = "Unable to save " + path + ": disk full. The file on disk is as it was; free some space and save again.";
      break;
    case EFBIG:
      text = "Unable to save " + path +
             ": the file would be larger than this program may write (a file size limit). The file on disk is as "
             "it was.";
      break;
    case ENOENT:
    case ENOTDIR:
      text = "Unable to save " + path + ": the folder " + Folder(real.empty() ? path : real) +
             " does not exist (it may have been moved or removed). Save the plan under another name or folder.";
      break;
    case ELOOP: text = "Unable to save " + path + ": its symbolic links lead round in a circle."; break;
    default: text = UnableToSaveMessage;
  }
  return Refused(text, model::Caption::UnableToSave);
}

std::string OutOfRangeMessage(const std::string& path, const std::vector<std::string>& notes) {
  return model::BoundsMessage(
      "The file " + path + " holds values outside what a plan can hold; they were brought within bounds:", notes);
}

}  // namespace

long long ProjectFileSize(int taskCount, int linkCount, int resourceCount, int assignmentCount) {
  return 36177LL + 469LL * (taskCount + 1) + 24LL * (linkCount + 1) + 59LL * (resourceCount + 1) +
         12LL * (assignmentCount + 1);
}

void ClearPlanForOpen(ProjectData& plan) {
  // Every row of every table is cleared, not only those below the old counts, so
  // nothing of the previous plan can surface through a short or damaged file.
  for (int i = 0; i < model::TaskTable::Rows; ++i) plan.tasks.ClearRow(i);
  for (int i = 0; i < model::AssignmentTable::Rows; ++i) plan.assignments.ClearRow(i);
  plan.resourceCount = model::MaxResources;
  plan.Reset();  // counts, links, resources, lists, options, web texts, percents
  plan.projectFileName.clear();
  plan.specialLinksPresent = false;
  plan.undoList.Clear();  // nor do its undo entries, even when the open then fails
  plan.companyName.clear();
  plan.projectName.clear();
  plan.projectAuthor.clear();
  plan.projectAccount.clear();
  plan.recalcNeeded = 1;
  plan.taskCount = 1;
  plan.linkCount = 0;
  plan.tasks.name[1] = ClearedTaskName;
  // Record 0 carries the project start; a file too short to hold it keeps the one in force.
  plan.tasks.fixedDate[0] = plan.projectStart;
  // As an open leaves it, so a cleared plan saved and read again is unchanged.
  plan.links.linkClass[0] = model::LinkClassRegular;
}

FileOutcome OpenProject(const std::string& path, ProjectData& plan) {
  ClearPlanForOpen(plan);
  plan.projectFileName = path;

  const size_t largest = LargestPlanFile();
  // One byte more than a plan can hold tells a file that is too long from the largest plan.
  std::string bytes;
  const bool read = ReadFilePrefix(path, largest + 1, bytes);
  if (const std::string real = RealFilePath(path); !real.empty()) RemoveDeadTemporaries(Folder(real));
  if (!read) return Refused("Unable to open file: " + path, model::Caption::InvalidFile);
  // Opened as an empty plan, either would be overwritten by the next Save.
  std::string refusal;
  if (bytes.empty()) refusal = "The file " + path + " is empty: it is not a project file.";
  if (bytes.size() > largest)
    refusal = "The file " + path + " is not a project file: it is longer than the largest plan (" +
              std::to_string(largest) + " bytes).";
  if (!refusal.empty()) {
    plan.projectFileName.clear();
    return Refused(refusal, model::Caption::InvalidFile);
  }
  return OpenProjectImage(bytes, path, plan);
}

FileOutcome OpenProjectImage(std::string_view image, const std::string& path, ProjectData& plan) {
  ClearPlanForOpen(plan);
  plan.projectFileName = path;
  const dates::WorkingDayStore calendarBefore = plan.workingDays;
  ByteReader reader(image);
  size_t wholeUpTo = 0;
  const std::string refusal = ReadSections(reader, path, plan, wholeUpTo);
  if (!refusal.empty()) {
    // Nothing of a refused file stays, and with no file name a later save cannot
    // overwrite the damaged file with the empty plan.
    ClearPlanForOpen(plan);
    plan.workingDays = calendarBefore;
    plan.undoList.Clear();
    return Refused(refusal, model::Caption::InvalidFile);
  }
  FileOutcome outcome;
  outcome.notice = FinishOpen(path, StampOfPlanImage(image), plan);
  // Kept as read, such values would wrap the day arithmetic of the calculation and charts.
  const std::vector<std::string> outOfRange = model::BringIntoBounds(plan);
  plan.tasks.fixedDate[0] = plan.projectStart;  // record 0 carries it, as a save writes it
  if (!outOfRange.empty()) {
    outcome.adjusted = true;
    outcome.refusal = model::Refusal{OutOfRangeMessage(path, outOfRange), model::Caption::OutOfRange};
  }
  // Older versions stop after a section; a file that stops inside one lost part of the
  // plan, and saving it back would make that loss permanent.
  if (reader.AtEnd() && wholeUpTo != image.size()) {
    plan.readOnlyFileName = path;
    outcome.damaged = true;
    std::string text = DamagedFileMessage(path);
    if (outcome.adjusted) text += "\n\n" + outcome.refusal->text;
    outcome.refusal = model::Refusal{text, model::Caption::DamagedFile};
  }
  return outcome;
}

std::string DamagedFileMessage(const std::string& path) {
  return "The file " + path +
         " is damaged: it ends part way through the plan, so some of its contents are missing. It is open "
         "read-only; save it under a new name to keep what could be read.";
}

bool ProjectFileImage(const ProjectData& plan, std::string& image) {
  if (plan.taskCount < 0 || plan.taskCount > model::MaxTasks || plan.linkCount < 0 ||
      plan.linkCount > model::MaxLinks || plan.resourceCount < 0 || plan.resourceCount > model::MaxResources ||
      plan.assignmentCount < 0 || plan.assignmentCount > model::MaxAssignments)
    return false;

  const auto& t = plan.tasks;
  const auto& l = plan.links;
  const auto& r = plan.resources;
  const auto& a = plan.assignments;
  ByteWriter out;
  out.Int(plan.taskCount);
  out.Int(plan.linkCount);
  out.Text(plan.companyName, model::ProjectDetailWidth);
  out.Text(plan.projectName, model::ProjectDetailWidth);
  out.Text(plan.projectAuthor, model::ProjectDetailWidth);
  out.Text(plan.projectAccount, model::ProjectDetailWidth);
  for (int i = 0; i <= plan.taskCount; ++i) {
    out.Text(t.name[i], model::TaskNameWidth);
    out.Int(t.duration[i]);
    out.UInt(i == 0 ? t.flags[0] : plan.PackedFlags(i));
    out.Int(i == 0 ? plan.projectStart : t.fixedDate[i]);  // record 0 carries the project start
    out.Int(t.pertPosition[i]);
  }
  for (int i = 0; i <= plan.linkCount; ++i) {
    out.Int(l.dependent[i]);
    out.Int(l.precedent[i]);
    out.Int(l.lagFS[i]);
    out.Int(l.lagSS[i]);
    out.Int(l.lagFF[i]);
  }
  const auto packed = plan.workingDays.Pack();
  out.Bytes(packed.data(), packed.size());
  out.Int(plan.resourceCount);
  for (int i = 0; i <= plan.resourceCount; ++i) {
    out.Text(r.name[i], model::ResourceNameWidth);
    out.Int(r.costPerDay[i]);
  }
  out.Int(plan.assignmentCount);
  for (int i = 0; i <= plan.assignmentCount; ++i) {
    out.Int(a.task[i]);
    out.Int(a.resource[i]);
    out.Int(a.amount[i]);
  }
  // Amounts and limits are always written in hundredths, and the marker says so.
  for (int i = 0; i < SettingsBlock::Size; ++i) out.Int(i == SettingsBlock::HundredthsMarker ? 1 : plan.settings[i]);
  for (int i = 0; i < WebTextSlots; ++i) out.Text(plan.webPageTexts[i], model::WebTextWidth);
  for (int i = 0; i <= plan.resourceCount; ++i) out.Int(r.limit[i]);
  for (int i = 0; i <= plan.linkCount; ++i) out.UInt(l.linkClass[i]);
  for (int i = 0; i <= plan.taskCount; ++i) out.Text(t.costCode[i], model::AdminTextWidth);
  for (int i = 0; i <= plan.taskCount; ++i) out.Text(t.manager[i], model::AdminTextWidth);
  for (int i = 0; i <= plan.taskCount; ++i) out.Text(t.uniqueKey[i], model::AdminTextWidth);
  for (int i = 0; i <= plan.taskCount; ++i) out.Text(t.notes[i], model::NotesWidth);
  for (int i = 0; i <= plan.taskCount; ++i) out.Int(t.eventCost[i]);
  for (int i = 0; i <= plan.taskCount; ++i) out.Text(t.eventDescription[i], model::AdminTextWidth);
  image = out.Data();
  return true;
}

namespace {

// A side file, or a link in its place, is there; anything else of that name is not ours.
bool SideFileThere(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
}

}  // namespace

FileOutcome SaveProject(const std::string& path, const ProjectData& plan) {
  std::string image;
  if (!ProjectFileImage(plan, image)) return Refused(UnableToSaveMessage, model::Caption::UnableToSave);

  // The window's lock step refuses this first; the check here keeps every caller honest.
  if (!plan.readOnlyFileName.empty() && path == plan.readOnlyFileName)
    return Refused("You cannot save changes to " + path +
                       ", your access to it is READ-ONLY. You may save a changed version under another name or folder.",
                   model::Caption::ReadOnly);

  const std::string real = RealFilePath(path);
  if (real.empty()) return SaveFailed(path, real, path.empty() ? 0 : ELOOP);
  const std::string side = UndoSideFileName(real);
  const bool keepList = UndoListHasEntries(plan.undoList);
  const bool sideThere = SideFileThere(side);

  // A side file of another plan of the same name must not come back with this one: one
  // already there is replaced too, by an empty list, and removed once the plan is in place.
  const bool writeSide = keepList || sideThere;
  // The baseline goes into place with the list, before the plan, and keeps the old plan's
  // until the new plan is there; one of another plan of the same name is replaced too.
  const std::string baselinePath = BaselineSideFileName(real);
  const bool keepBaseline = PlanHasBaseline(plan);
  const bool writeBaseline = keepBaseline || SideFileThere(baselinePath);
  StagedFile baselineFile, sideFile, planFile;
  if (writeBaseline) {
    std::string onDisk;
    std::optional<StampedBaseline> replaced;
    if (ReadFilePrefix(real, LargestPlanFile() + 1, onDisk)) {
      replaced = BaselineOfPlan(baselinePath, StampOfPlanImage(onDisk));
    }
    if (!baselineFile.Write(baselinePath, BaselineSideFileImage(plan, StampOfPlanImage(image), replaced),
                            AtLink::Replace)) {
      return SaveFailed(path, real, baselineFile.error());
    }
  }
  if (writeSide) {
    const std::string sideImage = UndoSideFileImage(keepList ? plan.undoList : model::UndoList{},
                                                    StampOfPlanImage(image), PairOnDisk(real, side));
    if (!sideFile.Write(side, sideImage, AtLink::Replace)) return SaveFailed(path, real, sideFile.error());
  }
  if (!planFile.Write(real, image)) return SaveFailed(path, real, planFile.error());
  if (writeBaseline && !baselineFile.Commit()) return SaveFailed(path, real, baselineFile.error());
  if (writeSide && !sideFile.Commit()) return SaveFailed(path, real, sideFile.error());
  if (!planFile.Commit()) return SaveFailed(path, real, planFile.error());
  if (!keepList) RemoveUndoSideFile(side);
  if (!keepBaseline) RemoveUndoSideFile(baselinePath);
  return {};
}

std::string UndoSideFileName(const std::string& projectPath) {
  // Three characters, so a name ending in accented letters is never cut inside one.
  const bool utf8 = model::IsValidUtf8(projectPath);
  size_t keep = projectPath.size();
  for (int dropped = 0; dropped < 3 && keep > 0; ++dropped) {
    --keep;
    while (utf8 && keep > 0 && (static_cast<unsigned char>(projectPath[keep]) & 0xC0) == 0x80) --keep;
  }
  return projectPath.substr(0, keep) + "undo";
}

std::string UndoSideFileOf(const std::string& projectPath) {
  const std::string real = RealFilePath(projectPath);
  return UndoSideFileName(real.empty() ? projectPath : real);
}

std::string DefaultProjectFileName(const std::string& projectName) {
  std::string name;
  for (char32_t cp : model::Utf8ToCodePoints(projectName)) {
    const bool keep = (cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
    name += keep ? static_cast<char>(cp) : '_';
  }
  return name;
}

}  // namespace files
