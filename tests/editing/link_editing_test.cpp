/*
 * Checks how the links between tasks are chosen, shown, edited, deleted and drawn.
 * PrecedentChoicesFor offers the tasks a link may come from, InputForLink and ShowOverlap fill and
 * tidy the panel's inputs, and LinkFromInput and ApplyLinkEdit turn those inputs back into lags
 * and a class in the plan. Links and tasks are numbered from 1, and link 0 stands for one not yet
 * added. A lag is positive for calendar days, negative for working days and LagUnused where the
 * relation is absent. Refused edits must leave the plan unchanged.
 */
#include "editing/link_editing.h"

#include <gtest/gtest.h>

#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;
using model::LagUnused;
using Tasks = std::vector<int>;

// Reduces the choices to their task numbers, in the order offered, so that a case can state them
// as a plain list.
Tasks ChoiceTasks(const PrecedentChoices& choices) {
  Tasks tasks;
  for (const auto& item : choices.items) tasks.push_back(item.task);
  return tasks;
}

TEST(LinkEditing, ChoiceListLeavesOutTheTaskItsPrecedentsHeadersAndCircles) {
  struct Link {
    int precedent, dependent;
    uint32_t linkClass = 1;
  };
  // With 1>2>3, tasks 2 and 3 already wait for 1, so neither may become its precedent. Task 3 can
  // still take 1, because waiting for it through 2 is no direct link. In the fourth case the link
  // 2>3 is of a class switched off by the mask and yet blocks the choice. The preselected value is
  // a position in the list, not a task number: in {1, 2, 4, 6}, task 2 is at 1.
  const struct {
    const char* name;
    std::vector<Link> links;
    uint32_t selectMask;
    int dependent, editedLink;
    Tasks offered;
    int preselected;
  } cases[] = {
      {"successors of the task close a circle", {{1, 2}, {2, 3}}, 0x7F, 1, 0, {4, 6}, -1},
      {"a listed precedent is not offered twice", {{1, 2}, {2, 3}}, 0x7F, 3, 0, {1, 4, 6}, -1},
      {"the edited link's precedent is offered and chosen", {{1, 2}, {2, 3}}, 0x7F, 3, 2, {1, 2, 4, 6}, 1},
      {"circles through a switched-off class", {{1, 2, 1}, {2, 3, 2}}, 0x01, 1, 0, {4, 6}, -1},
      {"a task with nothing to wait for", {{1, 2}, {3, 2}, {4, 2}, {6, 2}}, 0x7F, 2, 0, {}, -1},
      {"the precedent of a circle-closing link is left out", {{1, 2}, {2, 1}}, 0x7F, 1, 2, {3, 4, 6}, -1},
  };
  for (const auto& c : cases) {
    auto plan = MakePlan(6);
    // Row 5 is a header in all the cases, which is why 5 is missing from each offered list.
    plan->tasks.flags[5] = model::FlagHeader1;
    plan->linkSelectMask = c.selectMask;
    for (const Link& l : c.links) AddLink(*plan, l.precedent, l.dependent, 0, LagUnused, LagUnused, l.linkClass);
    const PrecedentChoices choices = PrecedentChoicesFor(*plan, {c.dependent, c.editedLink});
    EXPECT_EQ(ChoiceTasks(choices), c.offered) << c.name;
    EXPECT_EQ(choices.preselected, c.preselected) << c.name;
  }
  auto plan = MakePlan(3);
  // Task 2 leaves itself out, so the list is 1 and 3 and its second item shows the row number
  // followed by the name.
  EXPECT_EQ(PrecedentChoicesFor(*plan, {2, 0}).items[1].text, "3 T3");
  // Task 4 does not exist in this plan of three, which gives an empty list.
  EXPECT_TRUE(PrecedentChoicesFor(*plan, {4, 0}).items.empty());
}

TEST(LinkEditing, InputsLoadFromTheLinkAndShowWhatTheOverlapChoiceNeeds) {
  const struct {
    const char* name;
    int32_t fs, ss, ff;
    uint32_t linkClass;
    // The precedent in these expected inputs is a filler 0 and is not compared. The loaded one is
    // checked against 1 on its own.
    LinkEditInput input;  // after the overlap rules
    // An unused lag is shown as "0" with its box clear, and the sign of a lag moves into the
    // working-days box, so -2 shows as "2". One negative lag is enough to tick that box, as with 1
    // and -65534. Of the class bits 0x1FA, the highest among the seven classes is bit 6, which
    // gives index 6; bits 7 and 8 do not count.
    OverlapDisplay display;
  } cases[] = {
      {"plain precedence", 0, LagUnused, LagUnused, 1, {0, "0", "0", "0", false, false, false, false, 0}, {true}},
      {"working-day finish to start",
       -2,
       LagUnused,
       LagUnused,
       1,
       {0, "2", "0", "0", true, false, false, false, 0},
       {true}},
      {"calendar start to start",
       LagUnused,
       3,
       LagUnused,
       1,
       {0, "0", "3", "0", false, true, true, false, 0},
       {false, true, true, true, false}},
      {"working-day finish to finish",
       LagUnused,
       LagUnused,
       -4,
       1,
       {0, "0", "0", "4", true, true, false, true, 0},
       {false, true, false, true, true}},
      {"both overlap relations",
       LagUnused,
       1,
       -65534,
       1,
       {0, "0", "1", "65534", true, true, true, true, 0},
       {false, true, true, true, true}},
      {"overlap without a relation ticks start to start",
       LagUnused,
       LagUnused,
       LagUnused,
       1,
       {0, "0", "0", "0", false, true, true, false, 0},
       {false, true, true, true, false}},
      {"the highest special class",
       0,
       LagUnused,
       LagUnused,
       0x1FA,
       {0, "0", "0", "0", false, false, false, false, 6},
       {true}},
  };
  for (const auto& c : cases) {
    auto plan = MakePlan(2);
    const int link = AddLink(*plan, 1, 2, c.fs, c.ss, c.ff, c.linkClass);
    LinkEditInput input = InputForLink(*plan, link);
    EXPECT_EQ(input.precedent, 1) << c.name;
    // ShowOverlap changes the input it is given as well as returning what to show. The comparisons
    // have to come after it, or the case without a relation would find no box ticked.
    const OverlapDisplay display = ShowOverlap(input);
    const LinkEditInput& e = c.input;
    EXPECT_EQ(input.finishToStart, e.finishToStart) << c.name;
    EXPECT_EQ(input.startToStart, e.startToStart) << c.name;
    EXPECT_EQ(input.finishToFinish, e.finishToFinish) << c.name;
    EXPECT_EQ(input.workingDays, e.workingDays) << c.name;
    EXPECT_EQ(input.overlap, e.overlap) << c.name;
    EXPECT_EQ(input.startToStartBox, e.startToStartBox) << c.name;
    EXPECT_EQ(input.finishToFinishBox, e.finishToFinishBox) << c.name;
    EXPECT_EQ(input.classIndex, e.classIndex) << c.name;
    const OverlapDisplay& d = c.display;
    EXPECT_EQ(display.finishToStart, d.finishToStart) << c.name;
    EXPECT_EQ(display.startToStartBox, d.startToStartBox) << c.name;
    EXPECT_EQ(display.startToStartInput, d.startToStartInput) << c.name;
    EXPECT_EQ(display.finishToFinishBox, d.finishToFinishBox) << c.name;
    EXPECT_EQ(display.finishToFinishInput, d.finishToFinishInput) << c.name;
  }
  auto plan = MakePlan(2);
  // Link 0 asks for the inputs of a new link: no precedent chosen, no overlap and a lag of "0".
  const LinkEditInput fresh = InputForLink(*plan, 0);
  EXPECT_EQ(fresh.precedent, 0);
  EXPECT_FALSE(fresh.overlap);
  EXPECT_EQ(fresh.finishToStart, "0");
}

TEST(LinkEditing, ShownInputsThatSortBeforeZeroReadZeroAgain) {
  const struct {
    const char* typed;
    // The comparison is by text, not by number. A space, "+" and "-" come before "0" in the
    // character order, and so does empty text, while "x" comes after it and is left alone.
    const char* shown;
  } cases[] = {{"", "0"}, {" 3", "0"}, {"+3", "0"}, {"-3", "0"}, {"12", "12"}, {"0", "0"}, {"x", "x"}};
  for (const auto& c : cases) {
    LinkEditInput plain;
    plain.finishToStart = c.typed;
    plain.startToStart = c.typed;  // hidden: left as typed
    // Without overlap the finish-to-start input is the one in view, so that one alone is
    // corrected.
    ShowOverlap(plain);
    EXPECT_EQ(plain.finishToStart, c.shown) << '"' << c.typed << '"';
    EXPECT_EQ(plain.startToStart, c.typed) << '"' << c.typed << '"';

    LinkEditInput overlap;
    // Here the finish-to-finish input is the one in view, and the start-to-start text stays as
    // typed because its box is clear.
    overlap.overlap = overlap.finishToFinishBox = true;
    overlap.finishToFinish = c.typed;
    overlap.startToStart = c.typed;  // its box is not ticked
    ShowOverlap(overlap);
    EXPECT_EQ(overlap.finishToFinish, c.shown) << '"' << c.typed << '"';
    EXPECT_EQ(overlap.startToStart, c.typed) << '"' << c.typed << '"';
  }
}

TEST(LinkEditing, OneOverlapRelationStaysTicked) {
  LinkEditInput input;
  input.overlap = true;
  input.startToStartBox = true;
  input.finishToFinishBox = false;
  input.startToStartBox = false;  // the user unticked start to start
  // A click on start to start needs its own call. It moves the tick to finish to finish, whereas
  // ShowOverlap would answer two clear boxes by ticking start to start again and undo the user's
  // click.
  OverlapDisplay display = StartToStartClicked(input);
  EXPECT_TRUE(input.finishToFinishBox);
  EXPECT_FALSE(input.startToStartBox);
  EXPECT_TRUE(display.finishToFinishInput);
  EXPECT_FALSE(display.startToStartInput);

  input.finishToFinishBox = false;  // and then finish to finish
  // With both boxes clear, ShowOverlap falls back to start to start, so an overlap is never left
  // without a relation.
  display = ShowOverlap(input);
  EXPECT_TRUE(input.startToStartBox);
  EXPECT_TRUE(display.startToStartInput);
}

TEST(LinkEditing, InputsBecomeTheLinksLagsAndClass) {
  constexpr int32_t U = LagUnused;
  // Working days turn the sign of the typed number, so "2" becomes -2 and "-3" becomes 3. Lags are
  // held within 65534 either way: 70000 in working days gives -65534, and the smallest 32-bit
  // number, which has no positive counterpart, gives 65534. Text in an input whose relation is not
  // in use is ignored. Class index 3 sets bit 0x08 and keeps the old bits 0x180, which makes
  // 0x188, while the old class bit 0x02 goes.
  const struct {
    const char* name;
    LinkEditInput input;
    uint32_t oldClass;
    int32_t fs, ss, ff;
    uint32_t linkClass;
  } cases[] = {
      {"finish to start in calendar days", {4, "2", "7", "9", false, false, true, true, 0}, 1, 2, U, U, 0x01},
      {"finish to start in working days", {4, "2", "0", "0", true, false, false, false, 0}, 1, -2, U, U, 0x01},
      {"a negative lag typed", {4, "-3", "0", "0", false, false, false, false, 0}, 1, -3, U, U, 0x01},
      {"a negative lag in working days", {4, "-3", "0", "0", true, false, false, false, 0}, 1, 3, U, U, 0x01},
      {"both overlap relations", {4, "5", "1", "2", false, true, true, true, 0}, 1, U, 1, 2, 0x01},
      {"finish to finish only", {4, "5", "1", "2", true, true, false, true, 0}, 1, U, U, -2, 0x01},
      {"start to start only", {4, "5", " 6 days", "2", false, true, true, false, 0}, 1, U, 6, U, 0x01},
      {"no digits read as 0", {4, "abc", "0", "0", false, false, false, false, 0}, 1, 0, U, U, 0x01},
      {"a huge lag stays a lag", {4, "70000", "0", "0", true, false, false, false, 0}, 1, -65534, U, U, 0x01},
      {"the smallest number", {4, "-2147483648", "0", "0", true, false, false, false, 0}, 1, 65534, U, U, 0x01},
      {"a special class keeps the bits above the classes",
       {4, "0", "0", "0", false, false, false, false, 3},
       0x182,
       0,
       U,
       U,
       0x188},
      {"back to regular", {4, "0", "0", "0", false, false, false, false, 0}, 0x40, 0, U, U, 0x01},
  };
  for (const auto& c : cases) {
    // The dependent comes from the first argument and not from the input, because the panel lets
    // the user change just the precedent.
    const LinkFields link = LinkFromInput(7, c.oldClass, c.input);
    EXPECT_EQ(link.dependent, 7) << c.name;
    EXPECT_EQ(link.precedent, 4) << c.name;
    EXPECT_EQ(link.lagFS, c.fs) << c.name;
    EXPECT_EQ(link.lagSS, c.ss) << c.name;
    EXPECT_EQ(link.lagFF, c.ff) << c.name;
    EXPECT_EQ(link.linkClass, c.linkClass) << c.name;
  }
}

TEST(LinkEditing, OkAppendsANewLinkOrRewritesTheEditedOne) {
  auto plan = MakePlan(4);
  const int existing = AddLink(*plan, 1, 3);
  LinkEditInput input;
  input.precedent = 2;
  input.finishToStart = "3";
  input.classIndex = 2;
  // A link number of 0 appends. The new link takes number 2, after the existing one, and class
  // index 2 is stored as bit 0x04.
  const LinkEditOutcome added = ApplyLinkEdit(*plan, {3, 0}, input);
  ASSERT_TRUE(added.done);
  EXPECT_EQ(added.link, 2);
  EXPECT_EQ(plan->linkCount, 2);
  EXPECT_EQ(LinkText(*plan, 2), "2>3");
  EXPECT_EQ(plan->links.lagFS[2], 3);
  EXPECT_EQ(plan->links.lagSS[2], LagUnused);
  EXPECT_EQ(plan->links.linkClass[2], 0x04u);
  // The class is not the regular one, so the plan must also note that special links are present.
  EXPECT_TRUE(plan->specialLinksPresent);
  EXPECT_EQ(plan->recalcNeeded, 1);

  input.precedent = 4;
  // The input still holds "3" for finish to start from the first edit. Ticking overlap makes that
  // text count for nothing, and the lag is stored as unused.
  input.overlap = input.finishToFinishBox = true;
  input.finishToFinish = "1";
  input.classIndex = 0;
  const LinkEditOutcome edited = ApplyLinkEdit(*plan, {3, existing}, input);
  ASSERT_TRUE(edited.done);
  EXPECT_EQ(edited.link, existing);
  // Rewriting happens in place: the count stays at 2 and the link keeps its number, although its
  // precedent changes from 1 to 4.
  EXPECT_EQ(plan->linkCount, 2);
  EXPECT_EQ(LinkText(*plan, existing), "4>3");
  EXPECT_EQ(plan->links.lagFS[existing], LagUnused);
  EXPECT_EQ(plan->links.lagFF[existing], 1);
}

TEST(LinkEditing, OkIsRefusedWithoutTouchingThePlan) {
  // Just the full table gives the user a message. The other refusals are silent. The plan holds
  // one link, 1>3, so a precedent 3 for task 1 would close a circle, link 9 is past the end, and
  // link 1 does not belong to task 2.
  const struct {
    const char* name;
    int dependent, link, precedent;
    bool full;
    bool message;
  } cases[] = {
      {"a full table", 3, 0, 2, true, true},
      {"a precedent that closes a circle", 1, 0, 3, false, false},
      {"the task itself", 3, 0, 3, false, false},
      {"a precedent listed in another row", 3, 0, 1, false, false},
      {"a header precedent", 3, 0, 4, false, false},
      {"a header dependent", 4, 0, 1, false, false},
      {"a link that joins another task now", 2, 1, 1, false, false},
      {"a link gone", 3, 9, 2, false, false},
      {"no precedent chosen", 3, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    auto plan = MakePlan(4);
    plan->tasks.flags[4] = model::FlagHeader2;
    AddLink(*plan, 1, 3);
    if (c.full) {
      while (plan->linkCount < model::MaxLinks) AddLink(*plan, 1, 2);
    }
    const auto before = std::make_unique<model::ProjectData>(*plan);
    LinkEditInput input;
    input.precedent = c.precedent;
    const LinkEditOutcome outcome = ApplyLinkEdit(*plan, {c.dependent, c.link}, input);
    EXPECT_FALSE(outcome.done) << c.name;
    EXPECT_EQ(outcome.refusal.has_value(), c.message) << c.name;
    // The whole plan is compared, so a refusal that came after some field had been changed would
    // show here.
    EXPECT_TRUE(*plan == *before) << c.name;
  }
  auto plan = MakePlan(2);
  // This asks about room before any input is made. It must give the same text as a refusal by
  // ApplyLinkEdit, whose check comes later.
  EXPECT_FALSE(AddPrecedentRefusal(*plan));
  while (plan->linkCount < model::MaxLinks) AddLink(*plan, 1, 2);
  const auto refusal = AddPrecedentRefusal(*plan);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, LinkTableFullRefusal().text);
  EXPECT_EQ(refusal->ShownCaption(), "Sorry");
}

TEST(LinkEditing, DeleteAsksForANamedPrecedentAndMovesTheLaterLinksUp) {
  auto plan = MakePlan(4);
  plan->tasks.name[2].clear();
  AddLink(*plan, 1, 3, 5);
  // Task 2 has lost its name, so the question would have nothing to name and is left out. The same
  // holds for the next link, which has no precedent yet.
  const int unnamed = AddLink(*plan, 2, 3);
  const int unfinished = AddLink(*plan, 0, 3);
  AddLink(*plan, 1, 4);
  EXPECT_EQ(DeletePrecedentQuestion(*plan, 1), "Sure you want to delete as precedent: T1?");
  EXPECT_FALSE(DeletePrecedentQuestion(*plan, unnamed));
  EXPECT_FALSE(DeletePrecedentQuestion(*plan, unfinished));
  EXPECT_FALSE(DeletePrecedentQuestion(*plan, 9));

  // The dependent is passed along as a cross-check. Link 1 leads to task 3, so a call that expects
  // task 4 must not delete it.
  EXPECT_FALSE(DeletePrecedentLink(*plan, 1, 4));  // not a precedent of task 4
  EXPECT_EQ(plan->linkCount, 4);
  // The flag is cleared so that the check below sees it set by the deletion itself.
  plan->recalcNeeded = 0;
  ASSERT_TRUE(DeletePrecedentLink(*plan, 1, 3));
  EXPECT_EQ(plan->recalcNeeded, 1);
  EXPECT_EQ(plan->linkCount, 3);
  // Slot 0 lies outside the numbered links. The deleted link ends up there with its lag, the later
  // ones each move down by one number, and the slot freed at the end is cleared.
  EXPECT_EQ(LinkText(*plan, 0), "1>3");
  EXPECT_EQ(plan->links.lagFS[0], 5);
  EXPECT_EQ(LinkText(*plan, 1), "2>3");
  EXPECT_EQ(LinkText(*plan, 2), "0>3");
  EXPECT_EQ(LinkText(*plan, 3), "1>4");
  EXPECT_EQ(LinkText(*plan, 4), "0>0");
  // Link 4 is now past the count of 3. Its cleared dependent 0 would match the 0 passed in, so the
  // count has to be what refuses it.
  EXPECT_FALSE(DeletePrecedentLink(*plan, 4, 0));
}

TEST(LinkEditing, TheNewLinkShowsAsAddingWhileThePanelIsOpen) {
  auto plan = MakePlan(3);
  PrecedenceView empty = BuildPrecedenceView(*plan, 3);
  // The pending row is added to the view alone, not to the plan. Its link number of 0 marks it,
  // and a row to edit makes the edit button available.
  AddPendingLinkRow(empty);
  ASSERT_EQ(empty.rows.size(), 1u);
  EXPECT_EQ(empty.rows[0][0], AddingRowNumberText);
  EXPECT_EQ(empty.rowLinks, (std::vector<int>{0}));
  EXPECT_TRUE(empty.editEnabled);

  AddLink(*plan, 1, 3, -2);
  PrecedenceView listed = BuildPrecedenceView(*plan, 3);
  AddPendingLinkRow(listed);
  ASSERT_EQ(listed.rows.size(), 2u);
  EXPECT_EQ(listed.rows[0][1], "T1");
  // The real link keeps its number 1, and the pending row follows it at the end.
  EXPECT_EQ(listed.rowLinks, (std::vector<int>{1, 0}));

  LagCellContext context;
  context.currentTask = 3;
  context.panelOpen = true;
  const style::ColourTable colours;
  // The grid counts its rows from 1 below a header, while the view's rows count from 0, so grid
  // row 2 takes its text from rows[1]. The column comes before the row in the call.
  EXPECT_EQ(LagGridCellStyle(*plan, listed.rowLinks, colours, 0, 2, listed.rows[1][0], context).text, "Adding");
  EXPECT_EQ(LagGridCellStyle(*plan, listed.rowLinks, colours, 0, 1, listed.rows[0][0], context).text, "1");
  // The lag of -2 is shown without its sign.
  EXPECT_EQ(LagGridCellStyle(*plan, listed.rowLinks, colours, 2, 1, listed.rows[0][2], context).text, "2");
}

TEST(LinkEditing, ClassBoxesAndMasks) {
  const struct {
    uint32_t select, show;
    std::array<bool, LinkClassCount> use, hide;
  } cases[] = {
      {0x7F, 0x7F, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}},
      {0x01, 0x7F, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
      {0x45, 0x3C, {1, 0, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const LinkClassBoxes boxes = BoxesFromMasks(c.select, c.show);
    EXPECT_EQ(boxes.use, c.use) << c.select;
    EXPECT_EQ(boxes.hide, c.hide) << c.show;
    // The old masks are passed in as well, since the boxes alone cannot carry bits beyond the
    // seven classes.
    const LinkMasks masks = MasksFromBoxes(boxes, {c.select, c.show});
    EXPECT_EQ(masks.select, c.select);
    EXPECT_EQ(masks.show, c.show);
  }
  // Regular links are always used; bits beyond the classes are kept.
  LinkClassBoxes boxes = BoxesFromMasks(0x100, 0x200);
  EXPECT_TRUE(boxes.use[0]);
  // This clears the box for regular links too, and bit 0 must still come back.
  boxes.use = {};
  boxes.use[2] = true;
  boxes.hide = {};
  boxes.hide[2] = true;
  const LinkMasks masks = MasksFromBoxes(boxes, {0x100, 0x200});
  // The kept 0x100, bit 0 for regular links and bit 2 for the ticked class add up to 0x105.
  EXPECT_EQ(masks.select, 0x105u);
  // Hiding class 2 takes 0x04 from 0x7F and leaves 0x7B, to which the kept 0x200 is added.
  EXPECT_EQ(masks.show, 0x27Bu);
}

TEST(LinkEditing, TheCircleQuestionNamesItsTasksAndOffersTheLastLink) {
  auto plan = MakePlan(4);
  AddLink(*plan, 1, 2);
  AddLink(*plan, 2, 3);
  AddLink(*plan, 3, 1);
  // The question is built from the circle that FindCircle returns. Link 3, from task 3 back to
  // task 1, closes it, so task 1 is the one whose precedents are offered for editing.
  const CircleQuestion question = CircleQuestionFor(*plan, model::FindCircle(*plan));
  EXPECT_STREQ(model::CaptionText(question.caption), "Sorry");
  EXPECT_EQ(question.task, 1);
  EXPECT_EQ(question.link, 3);
  EXPECT_EQ(question.text,
            "The schedule cannot be calculated: these tasks form a circle, each one waiting for the one before it:\n"
            "    [1] T1\n    [2] T2\n    [3] T3\n"
            "and [1] T1 waits for the last of them.\n\n"
            "The times shown are those of the last calculation. Do you want to edit the precedents of [1] T1 now to "
            "break the circle?");

  auto big = MakePlan(30);
  for (int r = 1; r < 30; ++r) AddLink(*big, r, r + 1);
  AddLink(*big, 30, 1);
  const CircleQuestion longOne = CircleQuestionFor(*big, model::FindCircle(*big));
  // The list stops after 12 tasks and counts the rest: 30 - 12 = 18.
  EXPECT_NE(longOne.text.find("    [12] T12\n    ... and 18 more\n"), std::string::npos);
  EXPECT_EQ(longOne.text.find("[13] T13"), std::string::npos);
}

// A link drawn on a chart from one task to another, refused where it would repeat a link,
// close a circle, not fit the table or join a header row.
TEST(LinkEditing, ADrawnLinkIsFinishToStartUnlessItRepeatsALinkOrClosesACircle) {
  // A pair that is already linked is reported as such in either direction, even where the reverse
  // link would also close a circle, so 2 to 1 gives the first text and 3 to 1 the second. Links of
  // a class not in use count for both tests. A link from 1 to 3 is allowed beside the path through
  // 2.
  struct Case {
    const char* name;
    int precedent, dependent;
    std::optional<std::string> refusal;
  };
  // 1 -> 2 -> 3, and 4 -> 5 -> 6 in a class that is not in use; 7 is a header.
  const Case cases[] = {
      {"new link", 1, 4, std::nullopt},
      {"same direction again", 1, 2, AlreadyLinkedText},
      {"opposite direction of a link", 2, 1, AlreadyLinkedText},
      {"closes a circle through another task", 3, 1, CircularLinkText},
      {"closes a circle through a class not in use", 5, 4, AlreadyLinkedText},
      {"circle through a class not in use", 6, 4, CircularLinkText},
      {"a task to itself", 2, 2, CircularLinkText},
      {"forward past a task", 1, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plans::PlanBuilder builder(plans::Mon);
    for (int i = 0; i < 6; ++i) builder.Task(1);
    builder.Header(1);
    builder.Link(1, 2);
    builder.Link(2, 3);
    builder.Link(4, 5, 0, plans::NoLag, plans::NoLag, 0x02);
    builder.Link(5, 6, 0, plans::NoLag, plans::NoLag, 0x02);
    model::ProjectData& plan = builder.Plan();
    // Leaves just the regular class in use, so the links 4>5 and 5>6 of class 0x02 play no part in
    // the schedule but remain in the table.
    plan.linkSelectMask = model::LinkClassRegular;
    // The refusal is asked for before the link is added, because a successful AddDrawnLink changes
    // the plan. Both calls must agree.
    const auto refusal = DrawnLinkRefusal(plan, c.precedent, c.dependent);
    EXPECT_EQ(refusal ? std::optional(refusal->text) : std::nullopt, c.refusal);
    const LinkEditOutcome outcome = AddDrawnLink(plan, c.precedent, c.dependent);
    EXPECT_EQ(outcome.done, !c.refusal);
    // The plan starts with four links, so a new one takes number 5, which the checks below read.
    EXPECT_EQ(plan.linkCount, c.refusal ? 4 : 5);
    if (outcome.done) {
      EXPECT_EQ(LinkText(plan, 5), std::to_string(c.precedent) + ">" + std::to_string(c.dependent));
      EXPECT_EQ(plan.links.lagFS[5], 0);
      EXPECT_EQ(plan.links.lagSS[5], LagUnused);
      EXPECT_EQ(plan.links.lagFF[5], LagUnused);
      EXPECT_EQ(plan.links.linkClass[5], model::LinkClassRegular);
    }
  }
  plans::PlanBuilder builder(plans::Mon);
  for (int i = 0; i < 3; ++i) builder.Task(1);
  builder.Header(1);
  model::ProjectData& plan = builder.Plan();
  // A header at either end stops the link without a message, unlike a repeated link or a circle.
  EXPECT_FALSE(AddDrawnLink(plan, 1, 4).done);
  EXPECT_FALSE(AddDrawnLink(plan, 4, 1).refusal);
  while (plan.linkCount < model::MaxLinks) AddLink(plan, 1, 2);
  const LinkEditOutcome full = AddDrawnLink(plan, 1, 3);
  // Tasks 1 and 3 are not linked and would form no circle, so the full table is the one reason
  // left for refusing, with the same text as in the panel.
  ASSERT_TRUE(full.refusal);
  EXPECT_EQ(full.refusal->text, LinkTableFullRefusal().text);
  EXPECT_EQ(plan.linkCount, model::MaxLinks);
}

}  // namespace
}  // namespace editing
