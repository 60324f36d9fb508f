#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "dates/day_number.h"

namespace dates {

// One working/non-working mark per day from 24 December 1899 (index 0).
// Days outside the store count as working days.
class WorkingDayStore {
 public:
  static constexpr DayNumber CalendarBaseDay = 2415013;   // Sunday 24 December 1899
  static constexpr DayNumber LastConsultedDay = 2488076;  // Thursday 7 January 2100
  static constexpr int Size = 73096;
  static constexpr int PackedSize = 9137;
  static constexpr int ConsultedCount = LastConsultedDay - CalendarBaseDay + 1;  // 73064

  WorkingDayStore() { SetDefault(); }

  // Saturdays and Sundays non-working, every other consulted day working.
  void SetDefault();

  bool IsWorkingDay(DayNumber d) const {
    if (d < CalendarBaseDay || d > LastConsultedDay) return true;
    return marks_[d - CalendarBaseDay] != 0;
  }
  DayNumber AddWorkingDays(DayNumber d, int n, bool allDays) const;
  DayNumber SubtractWorkingDays(DayNumber d, int n, bool allDays) const;
  int CountWorkingDays(DayNumber a, DayNumber b) const;

  // True when d lies inside the consulted range (so it can be toggled).
  static bool InStore(DayNumber d) { return d >= CalendarBaseDay && d <= LastConsultedDay; }
  void SetWorkingDay(DayNumber d, bool working);
  void Toggle(DayNumber d);

  uint8_t MarkAt(int index) const { return marks_[index]; }
  void SetMarkAt(int index, uint8_t value) { marks_[index] = value; }

  std::array<uint8_t, PackedSize> Pack() const;
  void Unpack(const uint8_t* packed);  // reads exactly PackedSize bytes

  bool operator==(const WorkingDayStore&) const = default;

 private:
  std::array<uint8_t, Size> marks_{};
};

}  // namespace dates
