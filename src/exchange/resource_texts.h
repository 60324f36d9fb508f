#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "dates/date_format.h"
#include "model/project_data.h"
#include "resources/resource_usage.h"

namespace exchange {

// The daily figures the calculation leaves behind; day index d is projectStart + d.
struct DailyFigures {
  std::function<int32_t(int resource, int day)> use;  // hundredths of a unit
  std::function<int64_t(int day)> dailyCost;
  std::function<int64_t(int day)> cumulativeCost;
};

// The figures of a calculation's resource usage store.
DailyFigures FiguresOf(const resources::ResourceUsage& usage);

// Days the figures cover; later days are never counted, so the texts stop there.
constexpr int FigureDays = 3000;

// "Date", a column per resource (with its limit when it has one), then one line
// per day from projectStart to latestFinish with each resource's use.
std::string ResourceUseMatrixText(const model::ProjectData& plan, dates::DayNumber latestFinish,
                                  const DailyFigures& figures, const dates::DateFormat& format);

// "Date\tDay's cost\tCumulative Cost", then one line per day.
std::string CostCalendarText(const model::ProjectData& plan, dates::DayNumber latestFinish, const DailyFigures& figures,
                             const dates::DateFormat& format);

}  // namespace exchange
