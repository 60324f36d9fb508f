/*
 * Turns mouse events on the chart into a preview and, at the end, one edit of the plan. gripAt
 * names what lies under the pointer, press stores that grip with its row and point, and move
 * records the current point. From these landing derives the resulting days, columns and link
 * target, for the tooltip, the outline and the release alike. The plan's dates and links stay
 * untouched until release hands its landing to commit through the event loop. A drag is in
 * progress exactly while grip_ is not None.
 */
#include "gantt/ui/gantt_bar_drag.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "editing/cell_edit.h"
#include "editing/link_editing.h"
#include "editing/task_details.h"
#include "gantt/chart_layout.h"
#include "gantt/ui/gantt_window.h"
#include "gfx/link_arrow.h"
#include "model/task_flags.h"
#include "model/value_limits.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(GanttBarDrag)
};

constexpr int EndReach = 4;  // pixels either side of a bar's right end that take its duration

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool AllDays(const model::ProjectData& plan, int row) { return (plan.tasks.flags[row] & model::FlagAllDays) != 0; }

QString TaskText(const model::ProjectData& plan, int row) {
  // The name goes in last, so a "%1" within it is not taken for a placeholder.
  return QString("[%1] %2").arg(row).arg(Q(plan.tasks.name[row]));
}

}  // namespace

GanttBarDrag::GanttBarDrag(GanttWindow& window, app::ui::PlanSession& session, QWidget& chart)
    : window_(window), session_(session), chart_(chart) {}

// Finds the row, then tests x against its bar. For a task with a duration, left 52 and right 93
// make x from 52 to 88 Start, 89 to 97 Finish, and 98 off the bar; a bar too short to reach past
// EndReach offers only Finish. Ctrl gives Link anywhere on the bar. `row` is filled in even when
// the answer is None.
GanttBarDrag::Grip GanttBarDrag::gripAt(QPoint at, Qt::KeyboardModifiers modifiers, int* row) const {
  const model::ProjectData& plan = session_.plan();
  const gantt::ChartView view = window_.view();
  const int r = gantt::RowAtY(at.y(), view.firstRow, plan.taskCount, view.rowHeight, view.rowsTop);
  if (row) *row = r;
  // The row test comes first, because the flags may only be indexed with a real task row.
  if (r < 1 || model::IsHeader(plan.tasks.flags[r]) || at.y() >= view.height - 18) return Grip::None;
  const int left = gantt::ColumnOfDay(plan, view, plan.tasks.startFromFinish[r]) + 2;
  const int right = gantt::ColumnOfDay(plan, view, plan.tasks.earlyFinish[r]) + 3;
  // A milestone's diamond reaches half its size either side of its day.
  const int reach = plan.tasks.duration[r] == 0 ? gantt::DiamondSize / 2 : 0;
  if (at.x() < left - reach || at.x() > right + std::max(reach, EndReach)) return Grip::None;
  if (modifiers & Qt::ControlModifier) return Grip::Link;
  return at.x() >= right - EndReach ? Grip::Finish : Grip::Start;
}

bool GanttBarDrag::press(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || session_.session().insertPanelShowing) return false;
  // Even a press that takes no grip overwrites row_, so it has meaning only while dragging.
  const Grip grip = gripAt(window_.chartPoint(event.position()), event.modifiers(), &row_);
  if (grip == Grip::None) return false;
  grip_ = grip;
  moved_ = false;
  pressed_ = now_ = window_.chartPoint(event.position());
  // The keys come here, for Esc, while the button is held.
  chart_.setFocus(Qt::MouseFocusReason);
  if (grip_ == Grip::Start) chart_.setCursor(Qt::ClosedHandCursor);
  return true;
}

void GanttBarDrag::move(const QMouseEvent& event) {
  const QPoint at = window_.chartPoint(event.position());
  // The chart tracks the mouse, so moves also arrive with no button held; these only set the
  // cursor.
  if (!dragging()) {
    switch (gripAt(at, event.modifiers())) {
      case Grip::Finish: chart_.setCursor(Qt::SizeHorCursor); break;
      case Grip::Start: chart_.setCursor(Qt::OpenHandCursor); break;
      case Grip::Link: chart_.setCursor(Qt::CrossCursor); break;
      case Grip::None: chart_.unsetCursor(); break;
    }
    return;
  }
  now_ = at;
  // Once set, moved_ stays set, so coming back near the press point does not turn the drag into a
  // click.
  if (!moved_ && (now_ - pressed_).manhattanLength() < QApplication::startDragDistance()) return;
  moved_ = true;
  showTip(event.globalPosition().toPoint());
  chart_.update();
}

bool GanttBarDrag::release(const QMouseEvent& event) {
  if (!dragging() || event.button() != Qt::LeftButton) return false;
  now_ = window_.chartPoint(event.position());
  const Grip grip = grip_;
  const int row = row_;
  const bool moved = moved_;
  // landing() reads the grip, so it must run before cancel() clears it; the copies above are taken
  // for the same reason.
  const Landing where = landing();
  cancel();
  // The change, and any message it brings, once the release has returned.
  if (moved)
    QTimer::singleShot(0, &chart_, [this, grip, row, where] { commit(grip, row, where); });
  return true;
}

bool GanttBarDrag::key(const QKeyEvent& event) {
  if (!dragging() || event.key() != Qt::Key_Escape) return false;
  cancel();
  return true;
}

// No modifiers are passed on, so Ctrl makes no difference here. The panel is asked for with the
// first link that has this task as its dependent, or 0 when there is none.
bool GanttBarDrag::doubleClick(const QMouseEvent& event) {
  int row = 0;
  if (event.button() != Qt::LeftButton || session_.session().insertPanelShowing ||
      gripAt(window_.chartPoint(event.position()), {}, &row) == Grip::None)
    return false;
  const model::ProjectData& plan = session_.plan();
  int link = 0;
  for (int n = 1; n <= plan.linkCount && link == 0; ++n)
    if (plan.links.dependent[n] == row) link = n;
  session_.goToTask(row);
  QTimer::singleShot(0, &chart_, [this, row, link] { session_.requestPrecedentEdit(row, link); });
  return true;
}

// Ends a completed drag as well as a dropped one. row_ and the points keep their old values, which
// nothing reads while grip_ is None.
void GanttBarDrag::cancel() {
  grip_ = Grip::None;
  moved_ = false;
  QToolTip::hideText();
  chart_.unsetCursor();
  chart_.update();
}

// Starts from the task's own dates and changes just what the grip governs. The pointer's travel is
// added to the column of the original day, so it does not matter where on the bar it was taken
// hold of.
GanttBarDrag::Landing GanttBarDrag::landing() const {
  const model::ProjectData& plan = session_.plan();
  const gantt::ChartView view = window_.view();
  const auto& t = plan.tasks;
  Landing l;
  l.start = t.startFromFinish[row_];
  l.duration = t.duration[row_];
  const bool allDays = AllDays(plan, row_);
  const int dx = now_.x() - pressed_.x();
  if (grip_ == Grip::Finish) {
    const int end = gantt::ColumnOfDay(plan, view, t.earlyFinish[row_]) + dx;
    const dates::DayNumber day = gantt::DayNearColumn(plan, view, end);
    // With the start on day 100 and the end dropped nearest day 107, a task in calendar days gets
    // 7; others get the working days counted from the same two days. A negative result, from a
    // drop left of the start, becomes 0.
    const int64_t days = allDays ? int64_t{day} - l.start : plan.workingDays.CountWorkingDays(l.start, day);
    l.duration = static_cast<int>(std::clamp<int64_t>(days, 0, model::MaxDuration));
  } else if (grip_ == Grip::Start) {
    const int from = gantt::ColumnOfDay(plan, view, l.start) + dx;
    l.start = gantt::DayNearColumn(plan, view, from);
  } else if (grip_ == Grip::Link) {
    const int target = gantt::RowAtY(now_.y(), view.firstRow, plan.taskCount, view.rowHeight, view.rowsTop);
    // The task's own row, a group row or no row leaves the target at 0, and commit then makes no
    // edit.
    if (target >= 1 && target != row_ && !model::IsHeader(t.flags[target])) l.target = target;
  }
  // Worked out from the whole, clamped duration, so the outline ends where the task would and not
  // where the pointer is.
  l.finish = plan.workingDays.AddWorkingDays(l.start, l.duration, allDays);
  // Drawing a link moves no dates, so the arrow leaves from the stored finish.
  if (grip_ == Grip::Link) l.finish = t.earlyFinish[row_];
  l.left = gantt::ColumnOfDay(plan, view, l.start) + 2;
  l.right = gantt::ColumnOfDay(plan, view, l.finish) + 3;
  return l;
}

QString GanttBarDrag::tip(const Landing& l) const {
  const model::ProjectData& plan = session_.plan();
  const dates::DateFormat& format = session_.display().dateFormat();
  switch (grip_) {
    case Grip::Finish:
      return (AllDays(plan, row_) ? Text::tr("Duration %1 calendar days, finishing %2")
                                  : Text::tr("Duration %1 working days, finishing %2"))
          .arg(l.duration)
          .arg(Q(format.Format(l.finish)));
    case Grip::Start: return Text::tr("Can't start before %1").arg(Q(format.Format(l.start)));
    case Grip::Link:
      if (l.target == 0) return Text::tr("Link %1 to the task that follows it").arg(TaskText(plan, row_));
      // Both texts go into one arg call, which replaces in a single pass; chained calls would take
      // a "%2" inside the first task's name for a placeholder.
      return Text::tr("%1 finishes before %2 starts").arg(TaskText(plan, row_), TaskText(plan, l.target));
    case Grip::None: break;
  }
  return {};
}

void GanttBarDrag::showTip(QPoint at) { QToolTip::showText(at + QPoint(12, 16), tip(landing()), &chart_); }

void GanttBarDrag::paint(QPainter& painter) const {
  if (!dragging() || !moved_) return;
  const gantt::ChartView view = window_.view();
  const Landing l = landing();
  const int y0 = gantt::BaseLine(row_ - view.firstRow, view.rowHeight, view.rowsTop);
  painter.save();
  painter.setPen(QPen(Qt::blue, 2, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  if (grip_ == Grip::Link) {
    // From the bar's finish to the pointer, with the task it would go to outlined.
    const gfx::Arrow arrow = gfx::ArrowBetween({l.right - 1, y0 - 3}, {now_.x(), now_.y()});
    painter.drawLine(arrow.tail.x, arrow.tail.y, arrow.tip.x, arrow.tip.y);
    for (const gfx::Point& barb : arrow.barbs) painter.drawLine(arrow.tip.x, arrow.tip.y, barb.x, barb.y);
    if (l.target != 0) {
      const model::ProjectData& plan = session_.plan();
      const int ty = gantt::BaseLine(l.target - view.firstRow, view.rowHeight, view.rowsTop);
      const int left = gantt::ColumnOfDay(plan, view, plan.tasks.startFromFinish[l.target]) + 2;
      const int right = gantt::ColumnOfDay(plan, view, plan.tasks.earlyFinish[l.target]) + 3;
      painter.drawRect(QRect(QPoint(left - 2, ty - 12), QPoint(right + 1, ty + 5)));
    }
  } else {
    // The max keeps the right edge from falling left of the left one on the shortest bars.
    painter.drawRect(QRect(QPoint(l.left, y0 - 11), QPoint(std::max(l.left, l.right - 1), y0 + 4)));
  }
  painter.restore();
}

// Runs after release has returned, when the plan may have changed, so the row is checked again. An
// unchanged duration or start returns before any edit and leaves no undo step. The endMerge calls
// on both sides keep the edit a step of its own.
void GanttBarDrag::commit(Grip grip, int row, const Landing& l) {
  const model::ProjectData& now = session_.plan();
  if (row > now.taskCount || model::IsHeader(now.tasks.flags[row])) return;
  std::optional<model::Refusal> refusal;
  const app::ui::EditPolicy policy{.recalc = app::ui::Recalc::Committed};
  session_.endMerge();
  switch (grip) {
    case Grip::Finish:
      if (l.duration == now.tasks.duration[row]) return;
      // As if typed into the grid's duration cell, so it is held and stored the same way.
      session_.edit(
          QT_TRANSLATE_NOOP("app::ui::EditSteps", "Drag Duration"),
          [&](model::ProjectData& plan) {
            return editing::ApplyCellEdit(plan, row, 2, plan.tasks.name[row], std::to_string(l.duration)).stored;
          },
          policy);
      break;
    case Grip::Start:
      if (l.start == now.tasks.startFromFinish[row]) return;
      session_.edit(
          QT_TRANSLATE_NOOP("app::ui::EditSteps", "Drag Start"),
          [&](model::ProjectData& plan) {
            const editing::TaskDateOutcome outcome = editing::ConstrainStartTo(plan, row, l.start);
            // Carried out of the lambda so that the message is shown only after the edit is over.
            refusal = outcome.refusal;
            return outcome.stored;
          },
          policy);
      break;
    case Grip::Link:
      if (l.target == 0) return;
      session_.edit(
          QT_TRANSLATE_NOOP("app::ui::EditSteps", "Add Precedent Link"),
          [&](model::ProjectData& plan) {
            const editing::LinkEditOutcome outcome = editing::AddDrawnLink(plan, row, l.target);
            refusal = outcome.refusal;
            return outcome.done;
          },
          policy);
      break;
    case Grip::None: return;
  }
  session_.endMerge();
  if (refusal) app::ui::ShowRefusal(session_.prompter(), *refusal);
}
