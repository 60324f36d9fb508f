#pragma once
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "dates/day_number.h"
#include "exchange/mspdi_format.h"
#include "model/link_rules.h"

// What a Microsoft Project XML document brings, already in the plan's terms, before
// anything of it goes into the plan. Rows count from 1 in document order.
namespace exchange::mspdi {

struct ImportedLink {
  long long predecessorUid = 0;
  int type = LinkFinishStart;
  int32_t lag = 0;  // as the plan stores it
};

struct ImportedTask {
  long long uid = 0;
  std::string name;
  int outlineLevel = 1;
  bool summary = false;
  int headerLevel = 0;  // 1..3 for a group row
  int32_t duration = 0;
  bool allDays = false;
  int8_t percent = 0;
  std::string notes;
  int32_t eventCost = 0;
  uint32_t constraint = 0;  // FlagStartNotBefore or FlagFixedFinish
  dates::DayNumber fixedDate = 0;
  std::optional<DateTime> start;
  std::optional<DateTime> finish;
  // The document's baseline 0, in the plan's terms; all 0 without one.
  dates::DayNumber baselineStart = 0;
  dates::DayNumber baselineFinish = 0;
  int32_t baselineDuration = 0;
  int32_t baselineCost = 0;
  pugi::xml_node node;  // read for the duration once it is known not to be a group row
  std::vector<ImportedLink> links;
};

struct PlannedLink {
  int precedent = 0;
  int dependent = 0;
  int32_t lagFS = model::LagUnused;
  int32_t lagSS = model::LagUnused;
  int32_t lagFF = model::LagUnused;
};

struct ImportedResource {
  long long uid = 0;
  std::string name;
  int32_t costPerDay = 0;
  int32_t limit = 0;
};

struct ImportedAssignment {
  int task = 0;
  int resource = 0;
  int32_t amount = 0;
};

}  // namespace exchange::mspdi
