#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A precedents cell as spreadsheets and other planners write it: row numbers, each
// with an optional relation (FS, SS, FF) and lag, separated by commas or
// semicolons: "3FS+2d", "5SS-1", "4", "2;7FF+1ed".
namespace exchange {

enum class Relation { FinishStart, StartStart, FinishFinish };

struct PrecedentReference {
  int row = 0;  // the source's own row number, from 1
  Relation relation = Relation::FinishStart;
  // As a link stores it: 0 or more calendar days, below 0 that many working days.
  int32_t lag = 0;
  bool lead = false;  // a negative lag was written, which a link cannot hold; lag is 0
};

struct PrecedentList {
  std::vector<PrecedentReference> references;
  std::vector<std::string> unreadable;  // the items that are not of the form, as written
};

// Lags count working days ("+2", "+2d", "+1w" of five days) or, with an "e" for
// elapsed, calendar days ("+3ed", "+1ew"). Blank items are passed over.
PrecedentList ReadPrecedentList(const std::string& text);

}  // namespace exchange
