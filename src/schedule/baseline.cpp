/*
 * Copies each row's calculated early dates, duration and cost into its baseline columns, and later
 * measures how far the current early dates have moved from that copy. The grid texts are built
 * from the variance, so a row that yields no variance yields no texts either.
 */
#include "schedule/baseline.h"

#include "model/shown_text.h"
#include "schedule/day_ranks.h"

namespace schedule {

void TakeBaseline(model::ProjectData& plan) {
  auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount; ++i) {
    t.baselineStart[i] = t.earlyStart[i];
    t.baselineFinish[i] = t.earlyFinish[i];
    t.baselineDuration[i] = t.duration[i];
    t.baselineCost[i] = t.cost[i];
  }
}

std::optional<BaselineVariance> VarianceFromBaseline(const model::ProjectData& plan, int row) {
  const auto& t = plan.tasks;
  // The range test stands first, so HasBaseline is asked about rows 1 to taskCount and no others.
  if (row < 1 || row > plan.taskCount || !t.HasBaseline(row)) {
    return std::nullopt;
  }
  const DayRanks& days = DayRanks::For(plan.workingDays);
  // CountWorkingDays gives 0 when its first day is the later one, hence the swap and the sign. If
  // all days between work, a baseline of Monday and a start of Wednesday give 2, the reverse -2.
  auto between = [&](dates::DayNumber from, dates::DayNumber to) {
    return from <= to ? days.CountWorkingDays(from, to) : -days.CountWorkingDays(to, from);
  };
  return BaselineVariance{between(t.baselineStart[row], t.earlyStart[row]),
                          between(t.baselineFinish[row], t.earlyFinish[row])};
}

const std::array<const char*, BaselineColumns> BaselineColumnTitles = {
    QUORVEL_SHOWN_TEXT("schedule::BaselineColumnTitles", "Baseline Start"),
    QUORVEL_SHOWN_TEXT("schedule::BaselineColumnTitles", "Baseline Finish"),
    QUORVEL_SHOWN_TEXT("schedule::BaselineColumnTitles", "Start Variance"),
    QUORVEL_SHOWN_TEXT("schedule::BaselineColumnTitles", "Finish Variance")};

std::array<std::string, BaselineColumns> BaselineColumnTexts(const model::ProjectData& plan, int row,
                                                             const dates::DateFormat& format) {
  const auto variance = VarianceFromBaseline(plan, row);
  // The empty braces give four empty strings, so callers can still index each column.
  if (!variance) return {};
  const auto& t = plan.tasks;
  return {format.Format(t.baselineStart[row]), format.Format(t.baselineFinish[row]), std::to_string(variance->start),
          std::to_string(variance->finish)};
}

}  // namespace schedule
