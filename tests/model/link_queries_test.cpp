#include "model/link_queries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using model::LagUnused;

struct Links {
  std::unique_ptr<model::ProjectData> plan = std::make_unique<model::ProjectData>();
  Links(int tasks, std::initializer_list<std::array<int, 3>> links) {  // precedent, dependent, class
    plan->taskCount = tasks;
    for (const auto& l : links) {
      const int i = ++plan->linkCount;
      plan->links.precedent[i] = l[0];
      plan->links.dependent[i] = l[1];
      plan->links.linkClass[i] = static_cast<uint32_t>(l[2]);
      plan->links.lagFS[i] = 0;
      plan->links.lagSS[i] = plan->links.lagFF[i] = LagUnused;
    }
  }
};

using List = std::vector<int>;

TEST(LinkQueries, DirectQueriesFollowActiveLinksInLinkOrder) {
  Links l(7, {{5, 7, 1}, {6, 7, 0}, {4, 7, 2}, {5, 6, 1}});
  auto& p = *l.plan;
  p.linkSelectMask = 0x01;
  EXPECT_EQ(model::PrecedentLinks(p, 7), (List{1, 2}));  // class 0 counts as regular
  EXPECT_EQ(model::PrecedentLinks(p, 7, true), (List{1, 2, 3}));
  EXPECT_EQ(model::DirectDependents(p, 5), (List{7, 6}));
  EXPECT_TRUE(model::DirectDependents(p, 4).empty());
  EXPECT_EQ(model::FindLink(p, 7, 6), 2);
  EXPECT_EQ(model::FindLink(p, 7, 4), 0);
}

TEST(LinkQueries, FinishDependentsNeedAFinishRelation) {
  Links l(4, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
  auto& p = *l.plan;
  p.links.lagFS[2] = LagUnused;
  p.links.lagSS[2] = 0;  // start to start only
  p.links.lagFS[3] = LagUnused;
  p.links.lagFF[3] = -65534;  // still in use
  EXPECT_EQ(model::FinishDependents(p, 1), (List{2, 4}));
}

TEST(LinkQueries, FindLinkReturnsTheFirstActiveLinkOfAPair) {
  Links l(2, {{1, 2, 2}, {1, 2, 1}, {1, 2, 1}});
  auto& p = *l.plan;
  EXPECT_EQ(model::FindLink(p, 2, 1), 1);
  p.linkSelectMask = 0x01;
  EXPECT_EQ(model::FindLink(p, 2, 1), 2);
}

TEST(LinkQueries, TransitiveQueries) {
  Links l(5, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}, {3, 4, 1}});
  auto& p = *l.plan;
  EXPECT_EQ(model::AllSuccessors(p, 1), (List{2, 3, 4}));
  const List predecessors = model::AllPredecessors(p, 4);
  EXPECT_EQ(predecessors, (List{3, 2, 1}));
  EXPECT_TRUE(model::ListContains(predecessors, 1));
  EXPECT_FALSE(model::ListContains(predecessors, 5));
  EXPECT_TRUE(model::AllPredecessors(p, 5).empty());
}

TEST(LinkQueries, SeedKeepsDuplicatesAndATaskOnACircleListsItself) {
  Links l(3, {{1, 3, 1}, {1, 3, 1}, {3, 2, 1}, {2, 1, 1}});
  auto& p = *l.plan;
  EXPECT_EQ(model::AllPredecessors(p, 3), (List{1, 1, 2, 3}));
  EXPECT_EQ(model::AllSuccessors(p, 1), (List{3, 3, 2, 1}));
}

TEST(LinkQueries, CircularityTestFollowsEveryClass) {
  // 1 -> 2 regular, 2 -> 3 Special A, with Special A switched off.
  Links l(4, {{1, 2, 1}, {2, 3, 2}});
  l.plan->linkSelectMask = 0x01;
  const auto& p = *l.plan;
  const struct {
    int precedent, dependent;
    bool closes;
  } cases[] = {{1, 1, true}, {2, 1, true}, {3, 1, true}, {1, 3, false}, {4, 1, false}, {3, 2, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(model::WouldCloseCircle(p, c.precedent, c.dependent), c.closes) << c.precedent << "->" << c.dependent;
    EXPECT_EQ(model::WouldCloseCircleFromPrecedent(p, c.precedent, c.dependent), c.closes)
        << c.precedent << "->" << c.dependent;
  }
  EXPECT_EQ(model::AllSuccessors(p, 1), (List{2}));  // without every class
}

TEST(LinkQueries, DamagedLinksCannotRunAway) {
  Links l(2, {{-5, -5, 1}, {1, -5, 1}, {-5, 2, 1}, {1, 5000, 1}});
  auto& p = *l.plan;
  EXPECT_LE(model::AllSuccessors(p, 1).size(), size_t{model::MaxTasks});
  EXPECT_LE(model::AllPredecessors(p, 2).size(), size_t{model::MaxTasks});
}

}  // namespace
