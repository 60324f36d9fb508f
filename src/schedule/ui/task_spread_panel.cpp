/*
 * Lets the user change the current task's duration, by typing a number or by taking one of three
 * durations worked out from its floats. prepare() reads the plan through the session, fills the
 * labels and stores the three proposed durations. A proposal is written into the edit box and then
 * takes the same path as a typed number: apply() edits the plan through the session and queues a
 * recalculation. The session's signals lead back to prepare() or updateButtons(), so a visible
 * panel follows the current task and the plan.
 */
#include "schedule/ui/task_spread_panel.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/ui/floating_panel.h"
#include "app/ui/help_context.h"
#include "app/ui/keep_place.h"
#include "app/ui/number_input.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "dates/date_format.h"
#include "editing/integer_reader.h"
#include "model/task_flags.h"
#include "schedule/task_spread.h"

namespace schedule::ui {
namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  // An empty name leaves the widget without an object name, as the fixed captions below do.
  if (*name) label->setObjectName(name);
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

TaskSpreadPanel::TaskSpreadPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("TaskSpreadPanel");
  const auto [layout, close] =
      app::ui::SetUpFloatingPanel(*this, "Adjust Task Duration and Resources", "TaskSpreadClose");
  app::ui::AddHelpButton(*this, session_, app::help::TaskSpread, "TaskSpreadHelp");
  close_ = close;
  taskName_ = NewLabel(this, "TaskSpreadName");
  layout->addWidget(taskName_);
  layout->addWidget(NewLabel(this, "", "If you adjust the duration of this  task  using this panel,"));
  layout->addWidget(NewLabel(this, "", "resource use will be adjusted for constant resource-days."));
  oldDuration_ = NewLabel(this, "OldDurationLabel");
  layout->addWidget(oldDuration_);

  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  change_ = NewButton(this, "TaskSpreadOK", "Change the duration to:");
  newDuration_ = new QLineEdit(this);
  newDuration_->setObjectName("NewDurationEditBox");
  app::ui::AcceptNumbers(*newDuration_, {});
  newDuration_->setMaximumWidth(60);
  grid->addWidget(NewLabel(this, "", "New Duration"), 0, 1);
  grid->addWidget(change_, 1, 0);
  grid->addWidget(newDuration_, 1, 1);
  grid->addWidget(NewLabel(this, "", "Days"), 1, 2);
  frontLabel_ = NewLabel(this, "FrontFloatLabel");
  front_ = NewButton(this, "UseFrontFloat", "Start it early");
  grid->addWidget(frontLabel_, 2, 0);
  grid->addWidget(front_, 2, 1, 1, 2);
  freeLabel_ = NewLabel(this, "FreeFloatLabel");
  free_ = NewButton(this, "UseFreeFloat", "Spread task");
  grid->addWidget(freeLabel_, 3, 0);
  grid->addWidget(free_, 3, 1, 1, 2);
  totalLabel_ = NewLabel(this, "TotalFloatLabel");
  total_ = NewButton(this, "UseTotalFloat", "Spread task");
  grid->addWidget(totalLabel_, 4, 0);
  grid->addWidget(total_, 4, 1, 1, 2);
  noTotalFloat_ = NewLabel(this, "NoTotalFloatLabel", "Any delay to the finish will affect the projectfinish");
  noFreeFloat_ = NewLabel(this, "NoFreeFloatLabel", "Any delay to the finish will affect other tasks");
  layout->addWidget(noTotalFloat_);
  layout->addWidget(noFreeFloat_);
  // The offers and warnings follow the current task; their places stay, so the buttons do not move.
  for (QWidget* offer : std::initializer_list<QWidget*>{frontLabel_, front_, freeLabel_, free_, totalLabel_, total_,
                                                        noTotalFloat_, noFreeFloat_})
    app::ui::KeepPlaceWhenHidden(*offer);
  takeBack_ = NewButton(this, "CancelTaskSpread", "Undo Prev. Change");
  layout->addWidget(takeBack_);

  connect(change_, &QPushButton::clicked, this, &TaskSpreadPanel::apply);
  // The three proposal lambdas read the stored duration when clicked, not when connected, so they
  // use what the latest prepare() put there.
  connect(front_, &QPushButton::clicked, this, [this] { propose(frontDuration_); });
  connect(free_, &QPushButton::clicked, this, [this] { propose(freeDuration_); });
  connect(total_, &QPushButton::clicked, this, [this] { propose(totalDuration_); });
  connect(takeBack_, &QPushButton::clicked, this, &TaskSpreadPanel::takeBack);
  connect(close_, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // The refill waits for the event loop, so it runs after the handlers of the signal that caused
  // it. A hidden panel is skipped because open() prepares it before showing it. With the panel as
  // the timer's context, the call is dropped if the panel is destroyed first.
  const auto follow = [this] {
    if (isVisible()) QTimer::singleShot(0, this, [this] { prepare(); });
  };
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, follow);
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this, follow);
  // An assignment removed or an amount set to 0 takes the spread away at once.
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] {
    // Only the buttons are refreshed here. prepare() would also reset the duration box and so
    // overwrite a number the user is still typing.
    if (isVisible()) QTimer::singleShot(0, this, [this] { updateButtons(); });
  });
  hide();
}

void TaskSpreadPanel::open() {
  // Filling comes before show(), so the panel doesn't appear with the texts of an earlier task.
  prepare();
  show();
  raise();
}

QString TaskSpreadPanel::dayText(int day) const {
  const dates::DateFormat& format = session_.display().dateFormat();
  return QString::fromStdString(dates::FormatDayNumber(day, format.dateType, format.names));
}

void TaskSpreadPanel::prepare() {
  const model::ProjectData& plan = session_.plan();
  const int t = session_.currentTask();
  // Task rows count from 1, so taskCount itself is a valid row. For a row outside the plan the
  // panel keeps its earlier texts, proposals and button states.
  if (t < 1 || t > plan.taskCount) return;
  const SpreadChoices c = PrepareSpread(plan, t);
  // The task name goes in with the last arg() call, so a percent sign followed by a digit in the
  // name is not taken for a placeholder.
  taskName_->setText(QString("for [%1] %2").arg(t).arg(QString::fromStdString(plan.tasks.name[t])));
  oldDuration_->setText(QString("Old duration was %1 days").arg(plan.tasks.duration[t]));
  frontLabel_->setText(QString("Can start earlier than %1 ").arg(dayText(c.frontDay)));
  freeLabel_->setText(QString("Can finish %1 without affecting other tasks").arg(dayText(c.freeDay)));
  totalLabel_->setText(QString("Can finish %1 without affecting project finish").arg(dayText(c.totalDay)));
  frontLabel_->setVisible(c.frontFloat);
  front_->setVisible(c.frontFloat);
  freeLabel_->setVisible(c.freeFloat);
  free_->setVisible(c.freeFloat);
  totalLabel_->setVisible(c.totalFloat);
  total_->setVisible(c.totalFloat);
  noTotalFloat_->setVisible(c.warnProjectFinish);
  noFreeFloat_->setVisible(c.warnOtherTasks);
  // Kept for propose(): the labels show days, while the buttons need the durations that belong to
  // them. All three are stored even when their offer is hidden.
  frontDuration_ = c.frontDuration;
  freeDuration_ = c.freeDuration;
  totalDuration_ = c.totalDuration;
  // The box starts from the present duration, which also discards whatever was typed for the
  // previous task.
  newDuration_->setText(QString::number(plan.tasks.duration[t]));
  updateButtons();
}

void TaskSpreadPanel::updateButtons() {
  const model::ProjectData& plan = session_.plan();
  const int t = session_.currentTask();
  if (t < 1 || t > plan.taskCount) return;
  const bool group = model::IsHeader(plan.tasks.flags[t]);
  // Spreading needs resources to spread: an assignment with an amount, on a task
  // that lasts.
  bool resources = false;
  // Assignments count from 1 as well. One assignment of this task with a nonzero amount is enough:
  // amounts 0 and 2 give true, a single amount of 0 gives false.
  for (int a = 1; a <= plan.assignmentCount; ++a)
    resources = resources || (plan.assignments.task[a] == t && plan.assignments.amount[a] != 0);
  // One condition serves the typed change and all three proposals, so none of them can be clicked
  // for a header, a task without resources or a task of zero duration.
  const bool spreadable = !group && resources && plan.tasks.duration[t] != 0;
  for (QPushButton* button : {change_, front_, free_, total_}) button->setEnabled(spreadable);
  // Exactly when there is a change of this task to take back.
  takeBack_->setEnabled(NewestUndoEntry(plan.undoList, t) >= 0);
}

void TaskSpreadPanel::propose(int duration) {
  // The number passes through the edit box because apply() reads its input from there. The user
  // also sees which duration was used.
  newDuration_->setText(QString::number(duration));
  apply();
}

void TaskSpreadPanel::apply() {
  const int t = session_.currentTask();
  const int duration = editing::ReadInteger(newDuration_->text().toStdString());
  // Declared outside the edit because the callback returns only whether the plan changed. The
  // refusal has to reach the code after the edit by this variable.
  SpreadOutcome outcome;
  const int64_t now = QDateTime::currentSecsSinceEpoch();
  session_.edit("Change Duration and Adjust Resources", [&](model::ProjectData& plan) {
    outcome = ApplySpread(plan, t, duration, now);
    return outcome.changed;
  });
  // The refusal is shown once the edit has returned, so no prompt opens while the plan is being
  // edited. Nothing is recalculated in this case.
  if (outcome.refusal) {
    app::ui::ShowRefusal(session_.prompter(), *outcome.refusal);
    return;
  }
  // Queued so that the click handler finishes first. An outcome without a change needs no new
  // dates. When the session then signals datesRecalculated, prepare() fetches new floats and
  // proposals.
  if (outcome.changed) QTimer::singleShot(0, &session_, [this] { session_.recalculate(); });
}

void TaskSpreadPanel::takeBack() {
  const int t = session_.currentTask();
  // The task number is captured by value. When the edit reports that nothing was taken back, the
  // dates still hold and the recalculation is skipped.
  if (!session_.edit("Undo Prev. Change", [t](model::ProjectData& plan) { return TakeBackSpread(plan, t); })) return;
  QTimer::singleShot(0, &session_, [this] { session_.recalculate(); });
}

}  // namespace schedule::ui
