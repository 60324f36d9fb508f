/*
 * Derives a picture view, with its size and legend position, from the largest row and column of a
 * placement.
 */
#include "pert/whole_network.h"

#include <algorithm>
#include <cstdint>

namespace pert {

NetworkView WholeNetworkView(const Placement& placement) {
  NetworkView view;
  view.unit = PictureUnit;
  view.output = Output::Picture;
  view.rowOffset = 1;
  view.columnOffset = 1;
  const int s = view.unit;
  const BoxGeometry geometry(s);
  const int legendRow = std::clamp(placement.largestRow, 1, MaxGridIndex);
  view.legendAt = geometry.BoxAt({legendRow, 1});
  // At unit 13 with largest column 4 this is 15 x 13 x 3 + 39 = 624. The 64-bit sums keep a far
  // column from overflowing before the clamp below.
  const int64_t right = std::max<int64_t>(15 * s, int64_t{15} * s * (placement.largestColumn - 1)) + 3 * s;
  const int64_t bottom = int64_t{6} * s * legendRow + s + 2 + s;
  view.width = static_cast<int>(std::clamp<int64_t>(right, 1, MaxPictureSide));
  view.height = static_cast<int>(std::clamp<int64_t>(bottom, 1, MaxPictureSide));
  return view;
}

}  // namespace pert
