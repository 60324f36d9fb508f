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

template <size_t N>
std::vector<int> Entries(const std::array<int32_t, N>& list) {
  return std::vector<int>(list.begin() + 1, list.begin() + 1 + list[0]);
}

TEST(LinkQueries, DirectQueriesFollowActiveLinksInLinkOrder) {
  Links l(7, {{5, 7, 1}, {6, 7, 0}, {4, 7, 2}, {5, 6, 1}});
  auto& p = *l.plan;
  p.linkSelectMask = 0x01;
  model::QueryPrecedentLinks(p, 7);
  EXPECT_EQ(Entries(p.precedentLinks), (std::vector<int>{1, 2}));  // class 0 counts as regular
  model::QueryPrecedentLinks(p, 7, true);
  EXPECT_EQ(Entries(p.precedentLinks), (std::vector<int>{1, 2, 3}));
  model::QueryDependents(p, 5);
  EXPECT_EQ(Entries(p.directDependents), (std::vector<int>{7, 6}));
  model::QueryDependents(p, 4);
  EXPECT_EQ(p.directDependents[0], 0);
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
  model::QueryFinishDependents(p, 1);
  EXPECT_EQ(Entries(p.finishDependents), (std::vector<int>{2, 4}));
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
  model::QueryAllSuccessors(p, 1);
  EXPECT_EQ(Entries(p.allSuccessors), (std::vector<int>{2, 3, 4}));
  model::QueryAllPredecessors(p, 4);
  EXPECT_EQ(Entries(p.allPredecessors), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(model::InAllPredecessors(p, 1));
  EXPECT_FALSE(model::InAllPredecessors(p, 5));
  model::QueryAllPredecessors(p, 5);
  EXPECT_EQ(p.allPredecessors[0], 0);
}

TEST(LinkQueries, SeedKeepsDuplicatesAndATaskOnACircleListsItself) {
  Links l(3, {{1, 3, 1}, {1, 3, 1}, {3, 2, 1}, {2, 1, 1}});
  auto& p = *l.plan;
  model::QueryAllPredecessors(p, 3);
  EXPECT_EQ(Entries(p.allPredecessors), (std::vector<int>{1, 1, 2, 3}));
  model::QueryAllSuccessors(p, 1);
  EXPECT_EQ(Entries(p.allSuccessors), (std::vector<int>{3, 3, 2, 1}));
}

TEST(LinkQueries, CircularityTestFollowsEveryClass) {
  // 1 -> 2 regular, 2 -> 3 Special A, with Special A switched off.
  Links l(4, {{1, 2, 1}, {2, 3, 2}});
  auto& p = *l.plan;
  p.linkSelectMask = 0x01;
  const struct {
    int precedent, dependent;
    bool closes;
  } cases[] = {{1, 1, true}, {2, 1, true}, {3, 1, true}, {1, 3, false}, {4, 1, false}, {3, 2, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(model::WouldCloseCircle(p, c.precedent, c.dependent), c.closes) << c.precedent << "->" << c.dependent;
    EXPECT_EQ(model::WouldCloseCircleFromPrecedent(p, c.precedent, c.dependent), c.closes)
        << c.precedent << "->" << c.dependent;
  }
  model::QueryAllSuccessors(p, 1);
  EXPECT_EQ(Entries(p.allSuccessors), (std::vector<int>{2}));  // without every class
}

TEST(LinkQueries, DamagedLinksCannotRunAway) {
  Links l(2, {{-5, -5, 1}, {1, -5, 1}, {-5, 2, 1}, {1, 5000, 1}});
  auto& p = *l.plan;
  model::QueryAllSuccessors(p, 1);
  EXPECT_LE(p.allSuccessors[0], model::MaxTasks);
  model::QueryAllPredecessors(p, 2);
  EXPECT_LE(p.allPredecessors[0], model::MaxTasks);
}

}  // namespace
