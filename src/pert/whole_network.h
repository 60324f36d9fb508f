#pragma once
#include "pert/box_positions.h"
#include "pert/network_layout.h"

namespace pert {

// Pictures are never larger than this across or down, however far the boxes reach.
constexpr int MaxPictureSide = 200000;

// The whole diagram for copying as a picture: unit 13 whatever the window's scale, the
// boxes from row 2 and column 2 in the first cell, and the legend under the last row
// so that it covers no box.
NetworkView WholeNetworkView(const Placement& placement);

}  // namespace pert
