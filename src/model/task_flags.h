#pragma once
#include <cstdint>

namespace model {

// Bits of TaskTable::flags. Bits 24..31 carry percentComplete in the file only.
constexpr uint32_t FlagHeader1 = 0x01;
constexpr uint32_t FlagHeader2 = 0x02;
constexpr uint32_t FlagHeader3 = 0x04;
constexpr uint32_t FlagAllDays = 0x08;
constexpr uint32_t FlagFixedFinish = 0x10;
constexpr uint32_t FlagEmphasized = 0x20;
constexpr uint32_t FlagNoFloat = 0x40;
constexpr uint32_t FlagCritical = 0x80;
constexpr uint32_t FlagStartNotBefore = 0x200;

constexpr uint32_t FlagHeaderMask = FlagHeader1 | FlagHeader2 | FlagHeader3;
// Fixed Finish and "Can't start before" exclude each other.
constexpr uint32_t FlagConstraintMask = FlagFixedFinish | FlagStartNotBefore;
constexpr uint32_t FlagPercentMask = 0xFF000000u;

inline bool IsHeader(uint32_t flags) { return (flags & FlagHeaderMask) != 0; }

// Header level 1..3 of a group row, 0 for a task.
inline int HeaderLevel(uint32_t flags) {
  if (flags & FlagHeader1) return 1;
  if (flags & FlagHeader2) return 2;
  if (flags & FlagHeader3) return 3;
  return 0;
}

// Sets one date constraint, clearing the other first.
inline uint32_t WithConstraint(uint32_t flags, uint32_t constraint) {
  return (flags & ~FlagConstraintMask) | constraint;
}

}  // namespace model
