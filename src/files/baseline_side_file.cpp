#include "files/baseline_side_file.h"

#include <sstream>

#include "files/atomic_file.h"
#include "files/file_identity.h"
#include "files/project_file.h"

namespace files {
namespace {

constexpr const char* Heading = "Quorvel baseline 1";
constexpr size_t LargestBaselineFile = 64 * 1024 * 1024;

}  // namespace

std::string BaselineSideFileName(const std::string& realProjectPath) {
  const std::string undo = UndoSideFileName(realProjectPath);
  return undo.substr(0, undo.size() - 4) + "baseline";
}

std::string BaselineSideFileOf(const std::string& projectPath) {
  const std::string real = RealFilePath(projectPath);
  return BaselineSideFileName(real.empty() ? projectPath : real);
}

bool PlanHasBaseline(const model::ProjectData& plan) {
  const auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount && i < model::TaskTable::Rows; ++i) {
    if (t.HasBaseline(i)) return true;
  }
  return false;
}

std::string BaselineSideFileImage(const model::ProjectData& plan, const PlanStamp& stamp) {
  std::ostringstream out;
  out << Heading << "\nplan\t" << stamp.size << '\t' << stamp.hash << "\nrow\tstart\tfinish\tduration\tcost\n";
  const auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount && i < model::TaskTable::Rows; ++i) {
    if (!t.HasBaseline(i)) continue;
    out << i << '\t' << t.baselineStart[i] << '\t' << t.baselineFinish[i] << '\t' << t.baselineDuration[i] << '\t'
        << t.baselineCost[i] << '\n';
  }
  return out.str();
}

BaselineRead ReadBaselineSideFile(const std::string& path, const PlanStamp& stamp, model::ProjectData& plan) {
  std::string bytes;
  if (!ReadFilePrefix(path, LargestBaselineFile, bytes)) return BaselineRead::Missing;
  std::istringstream in(bytes);
  std::string line, word;
  PlanStamp saved;
  if (!std::getline(in, line) || line != Heading) return BaselineRead::Damaged;
  if (!(in >> word >> saved.size >> saved.hash) || word != "plan") return BaselineRead::Damaged;
  std::getline(in, line);
  if (!std::getline(in, line) || line != "row\tstart\tfinish\tduration\tcost") return BaselineRead::Damaged;
  model::TaskTable::Column<dates::DayNumber> start{}, finish{};
  model::TaskTable::Column<int32_t> duration{}, cost{};
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    int row = 0;
    int64_t s = 0, f = 0, d = 0, c = 0;
    if (!(fields >> row >> s >> f >> d >> c) || row < 1 || row >= model::TaskTable::Rows || s < 0 || f < 0 ||
        s > dates::OpenDate || f > dates::OpenDate || d < INT32_MIN || d > INT32_MAX || c < INT32_MIN ||
        c > INT32_MAX) {
      return BaselineRead::Damaged;
    }
    start[row] = static_cast<dates::DayNumber>(s);
    finish[row] = static_cast<dates::DayNumber>(f);
    duration[row] = static_cast<int32_t>(d);
    cost[row] = static_cast<int32_t>(c);
  }
  auto& t = plan.tasks;
  for (int i = 1; i < model::TaskTable::Rows; ++i) {
    const bool used = i <= plan.taskCount;
    t.baselineStart[i] = used ? start[i] : 0;
    t.baselineFinish[i] = used ? finish[i] : 0;
    t.baselineDuration[i] = used ? duration[i] : 0;
    t.baselineCost[i] = used ? cost[i] : 0;
  }
  return saved == stamp ? BaselineRead::Matched : BaselineRead::Other;
}

}  // namespace files
