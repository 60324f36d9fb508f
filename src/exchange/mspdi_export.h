#pragma once
#include <string>
#include <vector>

#include "model/project_data.h"

namespace exchange {

// The plan as a Microsoft Project XML (MSPDI) document, UTF-8. The plan should be
// freshly calculated: the computed dates, float and outline numbers are written as
// they stand.
//
// Rows become tasks in row order (UID and ID the row number), group rows summary
// tasks, zero-length tasks milestones. Working-day durations and lags are written
// as days of the calendar's working hours, calendar-day ones as elapsed days.
// Only the links the calculation follows are written, one PredecessorLink per pair
// of tasks: other readers keep one relation per pair, so a link with two or three
// relations keeps the one that holds the dependent's dates back most, and the
// others are listed in `dropped` and kept for this program's own import in a
// processing instruction. One base calendar carries the plan's working
// days: the week that holds on most days, and every day from the plan's earliest
// date to its latest that differs from it, both as exceptions of the week and in
// the later Exceptions form. Tasks carry their Work. The options block travels in
// a processing instruction that other readers pass over.
struct MspdiExport {
  std::string text;
  std::vector<std::string> dropped;  // one line for each relation left out
};
MspdiExport ExportMspdi(const model::ProjectData& plan);
std::string WriteMspdi(const model::ProjectData& plan);  // the text of ExportMspdi

// The processing instructions that carry the options block and the relations
// beyond the first of a pair ("2>6:0:1", precedent UID > dependent UID : Type : lag
// as the plan stores it).
constexpr const char* MspdiOptionsTarget = "quorvel-options";
constexpr const char* MspdiRelationsTarget = "quorvel-relations";

}  // namespace exchange
