#pragma once
#include <cstdint>

namespace model {

// How near a task is to holding up the finish, as the report marks it and the task
// grid shows it beside the float: a cue that needs no colour.
enum class FloatMark { None, Critical, Marginal };

constexpr const char* CriticalMarkText = "Crit.";
constexpr const char* MarginalMarkText = "Marg.";

constexpr FloatMark FloatMarkOf(int32_t totalFloat, int32_t criticalThreshold) {
  if (totalFloat <= 0) return FloatMark::Critical;
  if (totalFloat <= criticalThreshold) return FloatMark::Marginal;
  return FloatMark::None;
}

}  // namespace model
