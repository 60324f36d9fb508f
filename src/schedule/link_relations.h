#pragma once
#include <cstdint>
#include <type_traits>

#include "model/link_rules.h"
#include "model/project_data.h"

namespace schedule {

enum class Side { Start, Finish };
// Sides are passed as types so that each relation compiles to its own straight code.
template <Side S>
using SideIs = std::integral_constant<Side, S>;

// The one statement of what a link demands: each relation in use ties a side of the
// dependent to a side of the precedent plus the lag. Finish-to-start and start-to-start
// hold the dependent's start back, finish-to-finish its finish. f(precedentSide,
// dependentSide, lag) is called for each relation in use, in that order; f takes the sides
// as `auto`. Inline because the calculation's inner loops run through it.
template <typename F>
inline void ForEachRelation(const model::LinkTable& links, int link, F&& f) {
  if (model::LagInUse(links.lagFS[link])) f(SideIs<Side::Finish>{}, SideIs<Side::Start>{}, links.lagFS[link]);
  if (model::LagInUse(links.lagSS[link])) f(SideIs<Side::Start>{}, SideIs<Side::Start>{}, links.lagSS[link]);
  if (model::LagInUse(links.lagFF[link])) f(SideIs<Side::Finish>{}, SideIs<Side::Finish>{}, links.lagFF[link]);
}

}  // namespace schedule
