/*
 * Checks that BuildRelationLists follows selected links outward from a row both ways, returning
 * link numbers for direct precedents and row numbers for the other relations.
 */
#include "editing/relation_lists.h"

#include <gtest/gtest.h>

#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;
using List = std::vector<int>;

TEST(BuildRelationLists, ListsTheRelationsThatColourTheGrid) {
  // 1 > 2 > 3 > 4, plus 5 > 3 by a switched-off Special A link.
  auto plan = MakePlan(5);
  AddLink(*plan, 1, 2);
  AddLink(*plan, 2, 3);
  AddLink(*plan, 3, 4);
  const int special = AddLink(*plan, 5, 3);
  // Class 0x02 misses mask 0x01, so row 5 must appear in neither precedent list.
  plan->links.linkClass[special] = 0x02;
  plan->linkSelectMask = 0x01;
  const RelationLists lists = BuildRelationLists(*plan, 3);
  EXPECT_EQ(lists.precedentLinks, (List{2}));
  EXPECT_EQ(lists.allPredecessors, (List{2, 1}));
  EXPECT_EQ(lists.directDependents, (List{4}));
  EXPECT_EQ(lists.allSuccessors, (List{4}));
}

}  // namespace
}  // namespace editing
