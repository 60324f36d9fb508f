#include "editing/grid_keys.h"

#include "model/link_queries.h"

namespace editing {

namespace {
RowOutcome Refused(model::Refusal refusal) { return model::Refused<RowOutcome>(std::move(refusal)); }
}  // namespace

GridKeyDecision DecideGridKey(const GridKeyState& s) {
  GridKeyDecision d;
  switch (s.key) {
    // Tab moves on in the grid; it opens nothing, so a first Tab never puts help over the grid.
    case GridKey::Tab: break;
    case GridKey::Insert:
      d.consumed = true;
      if (s.assistanceChecked && !s.shift && !s.alt) {
        d.action = GridKeyAction::OpenInsertPanelSmall;
      } else {
        d.action = GridKeyAction::InsertRow;
        d.linkBelow = s.shift;
        d.linkAbove = s.alt;
      }
      break;
    case GridKey::Delete:
      if (s.ctrl) {
        d.consumed = true;
        d.action = GridKeyAction::DeleteRow;
      }
      break;
    case GridKey::Down:
      if (s.currentRow == s.taskCount && s.taskCount >= 1) {
        d.consumed = true;
        d.askLastRow = !s.shift;
        if (!s.assistanceChecked || s.shift || s.alt) {
          d.action = GridKeyAction::AppendRow;
          d.linkAbove = s.shift || s.alt;
        } else {
          d.action = GridKeyAction::OpenInsertPanelBelow;
        }
      }
      break;
    case GridKey::Return:
      // Return on the last row goes on to a new row: straight away, or through
      // the insert panel while the assistance asks for the new row's details.
      if (s.currentRow == s.taskCount && s.taskCount >= 1 && !s.shift && !s.alt && !s.ctrl) {
        d.consumed = true;
        d.action = s.assistanceChecked ? GridKeyAction::OpenInsertPanelBelow : GridKeyAction::AppendRow;
      }
      break;
    case GridKey::Other: break;
  }
  return d;
}

RowOutcome InsertRowByKey(model::ProjectData& plan, int row, bool linkBelow, bool linkAbove,
                          const NewRowOptions& options) {
  if (row < 1 || row > plan.taskCount) return {};
  const auto& flags = plan.tasks.flags;
  // Decided on the rows as they are now: `row` is pushed down, `row - 1` stays.
  const bool wantBelow = linkBelow && !model::IsHeader(flags[row]);
  const bool wantAbove = linkAbove && row > 1 && !model::IsHeader(flags[row - 1]);
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  if (plan.linkCount + int(wantBelow) + int(wantAbove) > model::MaxLinks) return Refused(LinkTableFullRefusal());

  RowOutcome outcome = InsertTask(plan, row, options);
  if (!outcome.done) return outcome;
  if (wantBelow) {
    // The pushed-down task now sits at row + 1; the dependent is passed first, the precedent
    // second.
    AppendPlainLink(plan, row + 1, row);
    outcome.refreshDelay = 10;
  }
  // Tested after the link below is in, so a circle through it is seen: if the new row is 5 and
  // task 6 leads to 4, linking 4 to 5 would close 4, 5, 6, 4.
  if (wantAbove && !model::WouldCloseCircleFromPrecedent(plan, row - 1, row)) {
    AppendPlainLink(plan, row, row - 1);
    outcome.refreshDelay = 10;
  }
  return outcome;
}

RowOutcome AppendRowByKey(model::ProjectData& plan, bool linkAbove, std::optional<int32_t> pertPosition) {
  // Read before AddTask, so it still names the old last row when the link is made.
  const int last = plan.taskCount;
  // A header row never takes links, so nothing leads from one.
  const bool wantLink = linkAbove && last >= 1 && !model::IsHeader(plan.tasks.flags[last]);
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  if (wantLink && plan.LinkTableFull()) return Refused(LinkTableFullRefusal());
  RowOutcome outcome = AddTask(plan, pertPosition);
  if (outcome.done && wantLink) {
    AppendPlainLink(plan, outcome.currentRow, last);
    outcome.refreshDelay = 10;
  }
  return outcome;
}

}  // namespace editing
