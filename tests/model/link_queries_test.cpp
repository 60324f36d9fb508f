/*
 * Builds small plans from lists of links and checks what the queries read out of them: direct
 * neighbours, whole chains, and circles. Links are numbered from 1 in the order they are listed,
 * and most expected values are task rows or link numbers in an exact order, so a query that finds
 * the right set in another order fails. The plan's select mask decides which link classes count,
 * except where a query is asked for every class or tests whether a new link would close a circle.
 */
#include "model/link_queries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using model::LagUnused;

// Makes every link a plain finish-to-start one with no lag; tests that need another relation
// overwrite the lags afterwards. Rows are stored unchecked, so a test can name row 0, a negative
// row or one beyond the task count.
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

// Mask 0x01 keeps class 1 and switches off class 2, so link 3 from task 4 appears only when every
// class is asked for. Dependents of 5 come as 7, 6 because link 1 precedes link 4.
TEST(LinkQueries, DirectQueriesFollowActiveLinksInLinkOrder) {
  Links l(7, {{5, 7, 1}, {6, 7, 0}, {4, 7, 2}, {5, 6, 1}});
  auto& p = *l.plan;
  p.linkSelectMask = 0x01;
  EXPECT_EQ(model::PrecedentLinks(p, 7), (List{1, 2}));  // class 0 counts as regular
  EXPECT_EQ(model::PrecedentLinks(p, 7, true), (List{1, 2, 3}));
  EXPECT_EQ(model::DirectDependents(p, 5), (List{7, 6}));
  EXPECT_TRUE(model::DirectDependents(p, 4).empty());
  // The dependent is passed first, then the precedent; 0 means that no active link joins the pair.
  EXPECT_EQ(model::FindLink(p, 7, 6), 2);
  EXPECT_EQ(model::FindLink(p, 7, 4), 0);
}

// Task 3 drops out because only its start depends on task 1. Task 4 stays through its
// finish-to-finish lag: a large negative lag is still a lag, and only LagUnused switches the
// relation off.
TEST(LinkQueries, FinishDependentsNeedAFinishRelation) {
  Links l(4, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
  auto& p = *l.plan;
  p.links.lagFS[2] = LagUnused;
  p.links.lagSS[2] = 0;  // start to start only
  p.links.lagFS[3] = LagUnused;
  p.links.lagFF[3] = -65534;  // still in use
  EXPECT_EQ(model::FinishDependents(p, 1), (List{2, 4}));
}

// Until the mask is narrowed the class 2 link counts and wins as number 1; afterwards link 2 is
// the first active one, and its twin, link 3, is not reported.
TEST(LinkQueries, FindLinkReturnsTheFirstActiveLinkOfAPair) {
  Links l(2, {{1, 2, 2}, {1, 2, 1}, {1, 2, 1}});
  auto& p = *l.plan;
  EXPECT_EQ(model::FindLink(p, 2, 1), 1);
  p.linkSelectMask = 0x01;
  EXPECT_EQ(model::FindLink(p, 2, 1), 2);
}

// Task 1 is reached from 3 directly and again through 2, yet is listed once.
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

// The list is worked through task by task. From 1 come 4 and 2; then 4 adds 6 and 3 before 2 adds
// 5, although the link to 5 has a lower number than the link to 3.
TEST(LinkQueries, EachRoundListsInTheOrderOfTheLinksNotOfTheRows) {
  Links l(6, {{1, 4, 1}, {4, 6, 1}, {1, 2, 1}, {2, 5, 1}, {4, 3, 1}, {2, 6, 1}});
  auto& p = *l.plan;
  EXPECT_EQ(model::AllSuccessors(p, 1), (List{4, 2, 6, 3, 5}));
  EXPECT_EQ(model::AllPredecessors(p, 6), (List{4, 2, 1}));
}

// The direct neighbours are taken as they come, so two links from 1 give 1 twice. Later rounds add
// only tasks not yet listed, and the starting task is not held back: 3 leads to 1, 1 to 2, and 2
// to 3 itself.
TEST(LinkQueries, SeedKeepsDuplicatesAndATaskOnACircleListsItself) {
  Links l(3, {{1, 3, 1}, {1, 3, 1}, {3, 2, 1}, {2, 1, 1}});
  auto& p = *l.plan;
  EXPECT_EQ(model::AllPredecessors(p, 3), (List{1, 1, 2, 3}));
  EXPECT_EQ(model::AllSuccessors(p, 1), (List{3, 3, 2, 1}));
}

// Linking 3 to 1 closes a circle through 1 -> 2 -> 3 even though the second link is switched off.
// Both functions must give the same answer for each pair.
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

// Only the bound on the length is checked, not which tasks are listed for such rows.
TEST(LinkQueries, DamagedLinksCannotRunAway) {
  Links l(2, {{-5, -5, 1}, {1, -5, 1}, {-5, 2, 1}, {1, 5000, 1}});
  auto& p = *l.plan;
  EXPECT_LE(model::AllSuccessors(p, 1).size(), size_t{model::MaxTasks});
  EXPECT_LE(model::AllPredecessors(p, 2).size(), size_t{model::MaxTasks});
}

// Circles of the links the calculation follows, turned so that the highest
// link number closes them.
TEST(LinkQueries, FindCircleNamesTheRowsAndLinksOfOneCircle) {
  // The rows begin at the task the highest link leads to. With links 3 -> 1, 1 -> 2 and 2 -> 3,
  // link 3 is the closing one, so the rows read 3, 1, 2. A task that merely leads into the circle,
  // like 1 in the case closed by the last link, is left out.
  const struct {
    const char* name;
    int tasks;
    std::initializer_list<std::array<int, 3>> links;  // precedent, dependent, class
    uint32_t selectMask;
    List rows, links_;
  } cases[] = {
      {"no links", 3, {}, 0x7F, {}, {}},
      {"a chain", 4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}, 0x7F, {}, {}},
      {"a diamond", 4, {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}}, 0x7F, {}, {}},
      {"a task its own precedent", 3, {{1, 2, 1}, {2, 2, 1}}, 0x7F, {2}, {2}},
      {"two tasks", 3, {{1, 2, 1}, {2, 1, 1}}, 0x7F, {1, 2}, {1, 2}},
      {"the last link closes it", 5, {{2, 3, 1}, {3, 4, 1}, {1, 2, 1}, {4, 2, 1}}, 0x7F, {2, 3, 4}, {1, 2, 4}},
      {"closed in the middle", 4, {{3, 1, 1}, {1, 2, 1}, {2, 3, 1}}, 0x7F, {3, 1, 2}, {1, 2, 3}},
      {"through a switched-off class", 3, {{1, 2, 1}, {2, 1, 2}}, 0x01, {}, {}},
      {"class 0 always counts", 3, {{1, 2, 0}, {2, 1, 0}}, 0x01, {1, 2}, {1, 2}},
      {"a link to a row beyond the plan", 2, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}, 0x7F, {}, {}},
      {"an unfinished link", 2, {{1, 2, 1}, {0, 1, 1}, {2, 0, 1}}, 0x7F, {}, {}},
  };
  for (const auto& c : cases) {
    Links l(c.tasks, c.links);
    l.plan->linkSelectMask = c.selectMask;
    const model::Circle circle = model::FindCircle(*l.plan);
    EXPECT_EQ(circle.rows, c.rows) << c.name;
    EXPECT_EQ(circle.links, c.links_) << c.name;
    // Each link leads from its row to the next, the last one back to the first.
    for (size_t k = 0; k < circle.links.size(); ++k) {
      EXPECT_EQ(l.plan->links.precedent[circle.links[k]], circle.rows[k]) << c.name;
      // The remainder wraps the index: with three rows, k = 2 gives row 0 of the list.
      EXPECT_EQ(l.plan->links.dependent[circle.links[k]], circle.rows[(k + 1) % circle.rows.size()]) << c.name;
    }
  }
}

// The chain runs through every row a plan can hold, so a search that called itself once per task
// would go MaxTasks levels deep.
TEST(LinkQueries, FindCircleOnALongChainNeedsNoDeepRecursion) {
  Links l(model::MaxTasks, {});
  auto& p = *l.plan;
  for (int r = 1; r < model::MaxTasks; ++r) {
    const int i = ++p.linkCount;
    p.links.precedent[i] = r;
    p.links.dependent[i] = r + 1;
    p.links.linkClass[i] = 1;
  }
  EXPECT_TRUE(model::FindCircle(p).empty());
  // Closes the chain from its last row to row 1. Being the highest link, it must end the circle's
  // list, which puts row 1 in front.
  const int i = ++p.linkCount;
  p.links.precedent[i] = model::MaxTasks;
  p.links.dependent[i] = 1;
  p.links.linkClass[i] = 1;
  const model::Circle circle = model::FindCircle(p);
  EXPECT_EQ(circle.rows.size(), size_t{model::MaxTasks});
  EXPECT_EQ(circle.rows.front(), 1);
  EXPECT_EQ(circle.links.back(), i);
}

}  // namespace
