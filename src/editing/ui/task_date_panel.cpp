/*
 * Connects the calendar page, the date entry and the progress box with the current task. Picked
 * and typed days pass through pickDay to the detail commands, which store them as undoable steps.
 * In the other direction the session's signals bring the task's date back: a new current task
 * turns the page, a changed plan only moves the mark.
 */
#include "editing/ui/task_date_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ui/calendar_page_widget.h"
#include "app/ui/date_entry.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "editing/ui/task_detail_commands.h"

namespace editing::ui {

TaskDatePanel::TaskDatePanel(app::ui::PlanSession& session, TaskDetailCommands& details, QWidget* parent)
    : QFrame(parent), session_(session), details_(details) {
  setObjectName("FixedFinish");
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  // Built before the date entry, which takes the calendar by reference. Both have this panel as
  // parent, so Qt deletes them with it.
  calendar_ = new app::ui::CalendarPageWidget(session_, this);
  calendar_->setObjectName("FinishCalendar");
  layout->addWidget(calendar_, 1);
  entry_ = new app::ui::DateEntry(session_, *calendar_, this);
  entry_->setObjectName("FixedDateEntry");
  entry_->setAccessibleName(tr("Date of the constraint"));
  layout->addWidget(entry_);
  auto* bottom = new QHBoxLayout;
  show_ = new QPushButton(tr("Show"), this);
  show_->setObjectName("Show");
  bottom->addWidget(show_);
  autoUpdate_ = new QCheckBox(tr("Automatically update progress"), this);
  autoUpdate_->setObjectName("AutoUpdate");
  bottom->addWidget(autoUpdate_, 1);
  layout->addLayout(bottom);

  connect(show_, &QPushButton::clicked, this, &TaskDatePanel::showTaskMonth);
  connect(calendar_, &app::ui::CalendarPageWidget::dayClicked, this, [this](dates::DayNumber day) {
    if (!window()->isEnabled()) return;
    // The row is noted at the click because the queued call runs later, when another task may be
    // current.
    const int row = session_.currentTask();
    QMetaObject::invokeMethod(
        this, [this, row, day] { pickDay(row, day); }, Qt::QueuedConnection);
  });
  // A typed date is entered after its key has returned, as a picked day is.
  connect(entry_, &app::ui::DateEntry::dateEntered, this, [this](dates::DayNumber day) {
    if (window()->isEnabled()) pickDay(session_.currentTask(), day);
  });
  // Listens to clicked, which setChecked does not emit, so mirrorAutoUpdate cannot start an
  // update.
  connect(autoUpdate_, &QCheckBox::clicked, this, [this](bool on) {
    // The update may calculate: it runs after the click has returned.
    QMetaObject::invokeMethod(
        this, [this, on] { details_.setAutoUpdate(on); }, Qt::QueuedConnection);
  });
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &TaskDatePanel::showTaskMonth);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &TaskDatePanel::markTaskDate);
  showTaskMonth();
}

// pickTaskDate works on whatever task is current, so a day clicked for row 5 is dropped when row 6
// has become current meanwhile.
void TaskDatePanel::pickDay(int row, int day) {
  if (session_.currentTask() != row) return;
  const auto refusal = details_.pickTaskDate(day);
  if (refusal) app::ui::ShowRefusal(session_.prompter(), *refusal);
}

void TaskDatePanel::markTaskDate() {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  // Task rows count from 1 to taskCount; outside that range there is no date to read, and 0 stands
  // for no marked day.
  calendar_->setMarkedDay(row >= 1 && row <= plan.taskCount ? plan.tasks.fixedDate[row] : 0);
}

void TaskDatePanel::showTaskMonth() {
  // Must run first, since the day to show is read back from the calendar's mark.
  markTaskDate();
  // A task without a date leaves the page as it was.
  calendar_->showDay(calendar_->markedDay());
}

void TaskDatePanel::mirrorAutoUpdate(bool on) {
  // Keeps setChecked from signalling anyone who listens to the box through autoUpdate(); signals
  // return when the function ends.
  const QSignalBlocker block(autoUpdate_);
  autoUpdate_->setChecked(on);
}

}  // namespace editing::ui
