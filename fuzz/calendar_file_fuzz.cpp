// The calendar file: only a whole packed block replaces the store, and a store read
// from a file packs to a block that reads back as the same store.
#include <memory>

#include "dates/working_day_store.h"
#include "files/calendar_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFile("calendar.QVC");
  static const auto initial = std::make_unique<dates::WorkingDayStore>();
  static auto& store = *new dates::WorkingDayStore();
  static auto& reread = *new dates::WorkingDayStore();
  fuzz::WriteScratchFile(path, fuzz::AsText(data, size));
  store = *initial;
  const auto load = files::LoadCalendarFile(path, store);
  if (size < static_cast<size_t>(dates::WorkingDayStore::PackedSize)) {
    fuzz::Check(load == files::CalendarLoad::TooShort, "a short calendar file is not refused");
    fuzz::Check(store.Pack() == initial->Pack(), "a short calendar file changed the store");
    return 0;
  }
  fuzz::Check(load == files::CalendarLoad::Loaded, "a whole calendar file is not read");
  const auto packed = store.Pack();
  reread.Unpack(packed.data());
  fuzz::Check(reread.Pack() == packed, "a calendar packs differently after reading it back");
  return 0;
}
