/*
 * Saves the working-day store as one packed block through an atomic write, and loads it by reading
 * that block back.
 */
#include "files/calendar_file.h"

#include "files/atomic_file.h"

namespace files {

bool SaveCalendarFile(const std::string& path, const dates::WorkingDayStore& store) {
  const auto packed = store.Pack();
  return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(packed.data()), packed.size()));
}

CalendarLoad LoadCalendarFile(const std::string& path, dates::WorkingDayStore& store) {
  std::string bytes;
  if (!ReadFilePrefix(path, dates::WorkingDayStore::PackedSize, bytes)) return CalendarLoad::CannotOpen;
  // Must come before Unpack, which gets a bare pointer and no length. Reading stops at PackedSize,
  // so a longer file loads too.
  if (bytes.size() < static_cast<size_t>(dates::WorkingDayStore::PackedSize)) return CalendarLoad::TooShort;
  store.Unpack(reinterpret_cast<const uint8_t*>(bytes.data()));
  return CalendarLoad::Loaded;
}

}  // namespace files
