#pragma once
#include <cstdint>

namespace model {

// A relation that is not in use holds LagUnused; anything at or below -65535 counts as unused.
constexpr int32_t LagUnused = -65536;

inline bool LagInUse(int32_t lag) { return lag > -65535; }
// A lag of 0 or more counts calendar days; a negative lag counts |lag| working days.
inline bool LagIsCalendarDays(int32_t lag) { return lag >= 0; }

// Link classes: bit 0 regular, bits 1..6 Special A..F.
constexpr uint32_t LinkClassRegular = 0x01;
constexpr uint32_t LinkClassSpecialMask = 0x7E;
constexpr uint32_t LinkClassAll = 0x7F;

// 6 for bit 6 down to 1 for bit 1, else 0; the highest bit wins.
inline int LinkClassIndex(uint32_t linkClass) {
  for (int bit = 6; bit >= 1; --bit) {
    if (linkClass & (1u << bit)) return bit;
  }
  return 0;
}

// Class 0 counts as regular and so is always active.
inline bool LinkIsActive(uint32_t linkClass, uint32_t linkSelectMask) {
  return linkClass == 0 || (linkClass & linkSelectMask) != 0;
}

}  // namespace model
