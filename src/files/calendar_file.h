#pragma once
#include <string>

#include "dates/working_day_store.h"

namespace files {

enum class CalendarLoad {
  Loaded,      // the store was replaced
  CannotOpen,  // nothing changed
  TooShort,    // the file holds less than a whole packed block; nothing changed
};

// Writes the 9137-byte packed form; false when the file could not be written (any
// previous file is then left as it was).
bool SaveCalendarFile(const std::string& path, const dates::WorkingDayStore& store);
// Replaces the store only from a complete packed block.
CalendarLoad LoadCalendarFile(const std::string& path, dates::WorkingDayStore& store);

}  // namespace files
