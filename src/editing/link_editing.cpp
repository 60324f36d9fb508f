/*
 * Turns what is typed, ticked or drawn into precedence links and back, and decides which links the
 * plan may take. For an edit, PrecedentChoicesFor lists the precedents on offer, InputForLink
 * fills the inputs, ShowOverlap and StartToStartClicked settle the boxes, and ApplyLinkEdit checks
 * the choice against that same list before writing the fields LinkFromInput builds. Link rows
 * count from 1, which leaves 0 to stand for a link not yet in the plan. Adding, changing or
 * deleting a link here sets recalcNeeded.
 */
#include "editing/link_editing.h"

#include <algorithm>
#include <cstdlib>

#include "editing/integer_reader.h"

namespace editing {
namespace {

bool ValidTask(const model::ProjectData& plan, int task) { return task >= 1 && task <= plan.taskCount; }

bool ValidLink(const model::ProjectData& plan, int link) { return link >= 1 && link <= plan.linkCount; }

std::string RowAndName(const model::ProjectData& plan, int task) {
  return "[" + std::to_string(task) + "] " + plan.tasks.name[task];
}

// Widened to 64 bits first, because the absolute value of the smallest 32-bit number does not fit
// in 32 bits.
int32_t Magnitude(int32_t lag) { return static_cast<int32_t>(std::min<int64_t>(std::llabs(lag), MaxLag)); }

// A lag shown in an input: its absolute value, "0" for a relation not in use.
std::string LagInputText(int32_t lag) { return model::LagInUse(lag) ? std::to_string(Magnitude(lag)) : "0"; }

bool WorkingDayLag(int32_t lag) { return model::LagInUse(lag) && !model::LagIsCalendarDays(lag); }

// A shown input whose text sorts before "0" reads "0" again.
void ResetBelowZero(std::string& text) {
  // This compares characters, not numbers: "-5" is reset because the minus sign sorts before the
  // digit 0, and so is an empty input, while "12" stays.
  if (text < "0") text = "0";
}

int32_t TypedLag(const std::string& text, bool workingDays) {
  const int64_t value = std::clamp<int64_t>(ReadInteger(text), -MaxLag, MaxLag);
  // The sign carries the unit: a typed 5 is stored as -5 for working days and as 5 for calendar
  // days. A typed 0 is stored as 0 either way.
  return static_cast<int32_t>(workingDays ? -value : value);
}

}  // namespace

PrecedentChoices PrecedentChoicesFor(const model::ProjectData& plan, const EditedLink& edited) {
  PrecedentChoices choices;
  const int t = edited.dependent;
  if (!ValidTask(plan, t)) return choices;
  // Indexed by task number, so slot 0 is spare and the size is one more than the task count.
  std::vector<uint8_t> excluded(plan.taskCount + 1, 0);
  excluded[t] = 1;
  const int links = std::clamp<int32_t>(plan.linkCount, 0, model::MaxLinks);
  for (int i = 1; i <= links; ++i) {
    const int p = plan.links.precedent[i];
    // The edited link itself is passed over, so its present precedent is not excluded as a
    // duplicate and can be offered and preselected.
    if (i != edited.link && plan.links.dependent[i] == t && ValidTask(plan, p)) excluded[p] = 1;
  }
  // A task that already follows this one would close a circle if it also became its precedent.
  for (const int s : model::AllSuccessors(plan, t, true)) {
    if (ValidTask(plan, s)) excluded[s] = 1;
  }
  const int current = ValidLink(plan, edited.link) ? plan.links.precedent[edited.link] : 0;
  for (int j = 1; j <= plan.taskCount; ++j) {
    if (excluded[j] || model::IsHeader(plan.tasks.flags[j])) continue;
    if (j == current) choices.preselected = static_cast<int>(choices.items.size());
    choices.items.push_back({j, std::to_string(j) + " " + plan.tasks.name[j]});
  }
  return choices;
}

LinkEditInput InputForLink(const model::ProjectData& plan, int link) {
  LinkEditInput input;
  if (!ValidLink(plan, link)) return input;
  const auto& l = plan.links;
  input.precedent = l.precedent[link];
  input.classIndex = model::LinkClassIndex(l.linkClass[link]);
  // One unit serves all three inputs, so a single lag in working days is enough to show the whole
  // link in working days.
  input.workingDays = WorkingDayLag(l.lagFS[link]) || WorkingDayLag(l.lagSS[link]) || WorkingDayLag(l.lagFF[link]);
  input.finishToStart = LagInputText(l.lagFS[link]);
  input.startToStart = LagInputText(l.lagSS[link]);
  input.finishToFinish = LagInputText(l.lagFF[link]);
  input.overlap = !model::LagInUse(l.lagFS[link]);
  input.startToStartBox = model::LagInUse(l.lagSS[link]);
  input.finishToFinishBox = model::LagInUse(l.lagFF[link]);
  return input;
}

OverlapDisplay ShowOverlap(LinkEditInput& input) {
  OverlapDisplay display;
  if (!input.overlap) {
    display.finishToStart = true;
    ResetBelowZero(input.finishToStart);
    return display;
  }
  display.startToStartBox = display.finishToFinishBox = true;
  // An overlap needs at least one of its two relations; with neither ticked, start-to-start is the
  // default.
  if (!input.startToStartBox && !input.finishToFinishBox) input.startToStartBox = true;
  display.startToStartInput = input.startToStartBox;
  display.finishToFinishInput = input.finishToFinishBox;
  if (input.startToStartBox) ResetBelowZero(input.startToStart);
  if (input.finishToFinishBox) ResetBelowZero(input.finishToFinish);
  return display;
}

OverlapDisplay StartToStartClicked(LinkEditInput& input) {
  // Unticking the only ticked box moves the tick to finish-to-finish. This must come before
  // ShowOverlap, which would otherwise tick start-to-start again and undo the click.
  if (!input.startToStartBox && !input.finishToFinishBox) input.finishToFinishBox = true;
  return ShowOverlap(input);
}

LinkFields LinkFromInput(int dependent, uint32_t oldClass, const LinkEditInput& input) {
  LinkFields link;
  link.dependent = dependent;
  link.precedent = input.precedent;
  link.lagSS = TypedLag(input.startToStart, input.workingDays);
  link.lagFF = TypedLag(input.finishToFinish, input.workingDays);
  link.lagFS = TypedLag(input.finishToStart, input.workingDays);
  if (!input.finishToFinishBox) link.lagFF = model::LagUnused;
  if (!input.startToStartBox) link.lagSS = model::LagUnused;
  // Finish-to-start and the two overlap relations exclude each other, so the side not chosen is
  // marked unused whatever its inputs still hold.
  if (input.overlap) {
    link.lagFS = model::LagUnused;
  } else {
    link.lagSS = link.lagFF = model::LagUnused;
  }
  const int index = std::clamp(input.classIndex, 0, LinkClassCount - 1);
  // Exactly one class bit is set, for example 4 for index 2, and bits outside the class mask are
  // carried over from the old value.
  link.linkClass = (oldClass & ~model::LinkClassAll) | (1u << index);
  return link;
}

std::optional<model::Refusal> AddPrecedentRefusal(const model::ProjectData& plan) {
  if (plan.LinkTableFull()) return LinkTableFullRefusal();
  return std::nullopt;
}

std::optional<model::Refusal> DrawnLinkRefusal(const model::ProjectData& plan, int precedent, int dependent) {
  const auto& l = plan.links;
  const int linkCount = std::clamp(plan.linkCount, 0, model::MaxLinks);
  for (int n = 1; n <= linkCount; ++n) {
    // Either direction counts as already linked. Testing this before the circle gives a reversed
    // pair the more specific message.
    if ((l.precedent[n] == precedent && l.dependent[n] == dependent) ||
        (l.precedent[n] == dependent && l.dependent[n] == precedent)) {
      return model::Refusal{AlreadyLinkedText, model::Caption::Sorry};
    }
  }
  if (precedent == dependent || model::WouldCloseCircle(plan, precedent, dependent))
    return model::Refusal{CircularLinkText, model::Caption::Sorry};
  return std::nullopt;
}

LinkEditOutcome AddDrawnLink(model::ProjectData& plan, int precedent, int dependent) {
  LinkEditOutcome outcome;
  for (const int task : {precedent, dependent})
    if (!ValidTask(plan, task) || model::IsHeader(plan.tasks.flags[task])) return outcome;
  // A fault in the link itself is reported ahead of a full table.
  std::optional<model::Refusal> refusal = DrawnLinkRefusal(plan, precedent, dependent);
  if (!refusal) refusal = AddPrecedentRefusal(plan);
  if (refusal) return model::Refused<LinkEditOutcome>(std::move(*refusal));
  const int n = ++plan.linkCount;
  plan.links.dependent[n] = dependent;
  plan.links.precedent[n] = precedent;
  // A finish-to-start lag of 0 with the other two unused makes a plain link: the dependent may
  // start once the precedent finishes.
  plan.links.lagFS[n] = 0;
  plan.links.lagSS[n] = plan.links.lagFF[n] = model::LagUnused;
  plan.links.linkClass[n] = model::LinkClassRegular;
  plan.recalcNeeded = 1;
  outcome.done = true;
  outcome.link = n;
  return outcome;
}

LinkEditOutcome ApplyLinkEdit(model::ProjectData& plan, const EditedLink& edited, const LinkEditInput& input) {
  LinkEditOutcome outcome;
  const int t = edited.dependent;
  if (!ValidTask(plan, t) || model::IsHeader(plan.tasks.flags[t])) return outcome;
  const int p = input.precedent;
  if (!ValidTask(plan, p) || model::IsHeader(plan.tasks.flags[p])) return outcome;
  int link = edited.link;
  // An existing link must still belong to the edited task, since deleting another link can shift
  // the numbers.
  if (link != 0 && (!ValidLink(plan, link) || plan.links.dependent[link] != t)) return outcome;
  const PrecedentChoices choices = PrecedentChoicesFor(plan, edited);
  // Rebuilding the list from the plan as it is now turns away duplicates, followers and the task
  // itself, even if the input was filled earlier.
  if (std::none_of(choices.items.begin(), choices.items.end(), [p](const auto& item) { return item.task == p; }))
    return outcome;
  if (link == 0) {
    // Only a new link needs a free row, and the refusal must come before linkCount grows so that
    // the plan stays unchanged.
    if (auto refusal = AddPrecedentRefusal(plan)) return model::Refused<LinkEditOutcome>(std::move(*refusal));
    link = ++plan.linkCount;
    // LinkFromInput reads this as the old class and keeps its other bits, so a new row needs a
    // defined value first.
    plan.links.linkClass[link] = model::LinkClassRegular;
  }
  const LinkFields fields = LinkFromInput(t, plan.links.linkClass[link], input);
  auto& l = plan.links;
  l.dependent[link] = fields.dependent;
  l.precedent[link] = fields.precedent;
  l.lagFS[link] = fields.lagFS;
  l.lagSS[link] = fields.lagSS;
  l.lagFF[link] = fields.lagFF;
  l.linkClass[link] = fields.linkClass;
  // Set when a class other than the first is chosen, and not cleared when a link returns to the
  // first.
  if (input.classIndex > 0) plan.specialLinksPresent = true;
  plan.recalcNeeded = 1;
  outcome.done = true;
  outcome.link = link;
  return outcome;
}

std::optional<std::string> DeletePrecedentQuestion(const model::ProjectData& plan, int link) {
  if (!ValidLink(plan, link)) return std::nullopt;
  const int p = plan.links.precedent[link];
  if (!ValidTask(plan, p) || plan.tasks.name[p].empty()) return std::nullopt;
  return "Sure you want to delete as precedent: " + plan.tasks.name[p] + "?";
}

bool DeletePrecedentLink(model::ProjectData& plan, int link, int dependent) {
  if (!ValidLink(plan, link) || plan.links.dependent[link] != dependent) return false;
  plan.recalcNeeded = 1;
  // Row 0 receives a copy of the deleted link before the shift below overwrites it.
  plan.links.CopyRow(link, 0);
  // Closes the gap and keeps the order: deleting link 3 of 5 moves 4 to 3 and 5 to 4, then clears
  // 5. Link numbers held elsewhere above the deleted one are therefore out of date.
  for (int i = link; i < plan.linkCount; ++i) plan.links.CopyRow(i + 1, i);
  plan.links.ClearRow(plan.linkCount);
  --plan.linkCount;
  return true;
}

void AddPendingLinkRow(PrecedenceView& view) {
  std::array<std::string, LagGridColumns> row = {AddingRowNumberText, "", "0", "", ""};
  // Rows without any links behind them mean the first row is only a filler, so the pending row
  // replaces it and rows and rowLinks stay in step.
  if (view.rowLinks.empty() && !view.rows.empty()) {
    view.rows[0] = row;
  } else {
    view.rows.push_back(row);
  }
  // The 0 matches the value ApplyLinkEdit takes as a request for a new link.
  view.rowLinks.push_back(0);
  view.editEnabled = true;
}

LinkClassBoxes BoxesFromMasks(uint32_t linkSelectMask, uint32_t linkShowMask) {
  LinkClassBoxes boxes;
  for (int k = 0; k < LinkClassCount; ++k) {
    // Class 0 is in use whatever the mask says, and MasksFromBoxes likewise sets its bit
    // regardless of the box.
    boxes.use[k] = k == 0 || (linkSelectMask & (1u << k)) != 0;
    boxes.hide[k] = (linkShowMask & (1u << k)) == 0;
  }
  return boxes;
}

LinkMasks MasksFromBoxes(const LinkClassBoxes& boxes, const LinkMasks& before) {
  // Bits outside the link classes pass through untouched; the class bits start at zero and are
  // rebuilt from the boxes.
  LinkMasks masks{before.select & ~model::LinkClassAll, before.show & ~model::LinkClassAll};
  for (int k = 0; k < LinkClassCount; ++k) {
    if (k == 0 || boxes.use[k]) masks.select |= 1u << k;
    if (!boxes.hide[k]) masks.show |= 1u << k;
  }
  return masks;
}

CircleQuestion CircleQuestionFor(const model::ProjectData& plan, const model::Circle& circle) {
  constexpr size_t ListedRows = 12;
  CircleQuestion question;
  if (circle.empty()) return question;
  question.task = circle.rows.front();
  question.link = circle.links.back();
  // A row outside the plan is shown by number alone, as it has no name to look up.
  auto named = [&](int row) { return ValidTask(plan, row) ? RowAndName(plan, row) : "[" + std::to_string(row) + "]"; };
  std::string text =
      "The schedule cannot be calculated: these tasks form a circle, each one waiting for the one before it:\n";
  // Long circles are cut short: with 15 rows, 12 are listed and the text adds "... and 3 more".
  const size_t shown = std::min(circle.rows.size(), ListedRows);
  for (size_t k = 0; k < shown; ++k) text += "    " + named(circle.rows[k]) + "\n";
  if (shown < circle.rows.size()) text += "    ... and " + std::to_string(circle.rows.size() - shown) + " more\n";
  text += "and " + named(question.task) + " waits for the last of them.\n\n";
  text += "The times shown are those of the last calculation. Do you want to edit the precedents of " +
          named(question.task) + " now to break the circle?";
  question.text = text;
  return question;
}

}  // namespace editing
