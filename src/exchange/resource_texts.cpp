/*
 * Writes a plan's daily resource use and daily costs as tab-separated text, a heading line and
 * then one line per day. The figures come through the callbacks in DailyFigures, which FiguresOf
 * binds to a usage store, so the two text builders do not depend on that store. Both take their
 * number of days from DaysToList and turn day index d into the date projectStart + d.
 */
#include "exchange/resource_texts.h"

#include <algorithm>
#include <cstdio>

namespace exchange {
namespace {

std::string Units(int32_t hundredths) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100.0);
  return buf;
}

// Day indexes 0..n-1 to list: the plan's span, bounded by the days that are counted.
int DaysToList(const model::ProjectData& plan, dates::DayNumber latestFinish) {
  if (dates::IsReservedDay(latestFinish) || latestFinish < plan.projectStart) return 0;
  const long long span = static_cast<long long>(latestFinish) - plan.projectStart + 1;
  return static_cast<int>(std::min<long long>(span, FigureDays));
}

}  // namespace

// The callbacks hold a reference to the usage store, so it must outlive the returned figures.
DailyFigures FiguresOf(const resources::ResourceUsage& usage) {
  DailyFigures figures;
  figures.use = [&usage](int resource, int day) { return usage.Use(resource, day); };
  figures.dailyCost = [&usage](int day) { return usage.DailyCost(day); };
  figures.cumulativeCost = [&usage](int day) { return usage.CumulativeCost(day); };
  return figures;
}

std::string ResourceUseMatrixText(const model::ProjectData& plan, dates::DayNumber latestFinish,
                                  const DailyFigures& figures, const dates::DateFormat& format) {
  const int resources = std::clamp(plan.resourceCount, 0, model::MaxResources);
  std::string text = "Date";
  // Resources are numbered from 1 and days from 0. A limit of 0 means none and is left out of the
  // heading; 250 shows as "(Limit 2.50)".
  for (int r = 1; r <= resources; ++r) {
    text += "\t" + plan.resources.name[r];
    if (plan.resources.limit[r] != 0) text += " (Limit " + Units(plan.resources.limit[r]) + ")";
  }
  text += "\n";
  const int days = DaysToList(plan, latestFinish);
  for (int d = 0; d < days; ++d) {
    text += format.Format(plan.projectStart + d);
    for (int r = 1; r <= resources; ++r) text += "\t" + Units(figures.use ? figures.use(r, d) : 0);
    text += "\n";
  }
  return text;
}

std::string CostCalendarText(const model::ProjectData& plan, dates::DayNumber latestFinish, const DailyFigures& figures,
                             const dates::DateFormat& format) {
  std::string text = "Date\tDay's cost\tCumulative Cost\n";
  const int days = DaysToList(plan, latestFinish);
  for (int d = 0; d < days; ++d) {
    // A callback that is not set counts as 0, so the columns stay complete.
    text += format.Format(plan.projectStart + d) + "\t" + std::to_string(figures.dailyCost ? figures.dailyCost(d) : 0) +
            "\t" + std::to_string(figures.cumulativeCost ? figures.cumulativeCost(d) : 0) + "\n";
  }
  return text;
}

}  // namespace exchange
