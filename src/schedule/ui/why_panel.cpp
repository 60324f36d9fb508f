/*
 * Explains the current task's start and finish by listing, under a heading for each, the steps of
 * the chain that led to it. The radio buttons choose between early and late dates, and the check
 * box asks the session to highlight the matching chain. Changes of the task, the plan, the dates
 * or the date format pass through queueFill(), which merges them into one deferred fill(). Showing
 * the panel fills it directly, and both showing and hiding it update the highlight.
 */
#include "schedule/ui/why_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "schedule/driving_chain.h"
#include "schedule/ui/task_link_line.h"

namespace schedule::ui {
namespace {

QString TaskText(const model::ProjectData& plan, int row) {
  return QString("%1 %2").arg(row).arg(QString::fromStdString(plan.tasks.name[row]));
}

}  // namespace

WhyPanel::WhyPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("WhyPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Why These Dates"), "CloseWhy");
  auto* choices = new QHBoxLayout;
  early_ = new QRadioButton(tr("Ea&rly dates"), this);
  early_->setObjectName("WhyEarly");
  // Checked before the group's signal is connected, so this first choice triggers neither a fill
  // nor a highlight.
  early_->setChecked(true);
  late_ = new QRadioButton(tr("&Late dates"), this);
  late_->setObjectName("WhyLate");
  auto* group = new QButtonGroup(this);
  group->addButton(early_);
  group->addButton(late_);
  highlight_ = new QCheckBox(tr("Highlight on the &Gantt chart"), this);
  highlight_->setObjectName("WhyHighlight");
  choices->addWidget(early_);
  choices->addWidget(late_);
  choices->addWidget(highlight_);
  choices->addStretch();
  layout->addLayout(choices);

  steps_ = new QTreeWidget(this);
  steps_->setObjectName("WhySteps");
  steps_->setAccessibleName(tr("Why These Dates"));
  steps_->setHeaderLabels({tr("Task"), tr("Date"), tr("Day"), tr("Because")});
  steps_->setRootIsDecorated(false);
  steps_->setItemsExpandable(false);
  steps_->setUniformRowHeights(true);
  steps_->header()->setStretchLastSection(true);
  steps_->setToolTip(tr("Click a task, or press Return on it, to make it the current task"));
  layout->addWidget(steps_, 1);

  connect(close, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // The list is filled again after the click that chose (queueFill), never under it.
  connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
    // Switching the choice toggles two buttons, one off and one on. Acting only on the one turned
    // on handles each switch once.
    if (!on) return;
    tellHighlight();
    queueFill();
  });
  connect(highlight_, &QCheckBox::toggled, this, &WhyPanel::tellHighlight);
  GoToTasksFrom(*steps_, session_);
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &WhyPanel::queueFill);
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this, &WhyPanel::queueFill);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &WhyPanel::queueFill);
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, &WhyPanel::queueFill);
  hide();
}

void WhyPanel::open() {
  // showEvent() does the filling, so open() needs no fill of its own. On a panel that is already
  // visible, show() has no effect and the list stays as it is.
  show();
  raise();
}

void WhyPanel::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // queueFill() ignores changes while the panel is not visible, so the list may be out of date
  // whenever it appears again.
  fill();
  tellHighlight();
}

void WhyPanel::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  // After an explicit hide(), isHidden() is true and tellHighlight() sends None, although the box
  // stays ticked for the next time.
  tellHighlight();
}

void WhyPanel::tellHighlight() {
  using Highlight = app::ui::PlanSession::ChainHighlight;
  // Open behind another tab of its group, the panel still asks for the chain.
  const bool on = highlight_->isChecked() && !isHidden();
  session_.setChainHighlight(!on ? Highlight::None : late_->isChecked() ? Highlight::Late : Highlight::Early);
}

void WhyPanel::queueFill() {
  if (fillQueued_ || !isVisible()) return;
  fillQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    fillQueued_ = false;
    // The panel may have been hidden since the call was queued. Skipping the fill then loses
    // nothing, because showEvent() fills the list.
    if (isVisible()) fill();
  });
}

void WhyPanel::fill() {
  const model::ProjectData& plan = session_.plan();
  const int task = session_.currentTask();
  // This deletes every item, including one whose click may have changed the task, which is why
  // signals reach fill() only through the queue. Clearing before the range check leaves the list
  // empty when no valid task is current.
  steps_->clear();
  if (task < 1 || task > plan.taskCount) return;
  const bool late = late_->isChecked();
  // The start comes first: dates[0] is compared below to pick the row that becomes current.
  const DateKind dates[2] = {late ? DateKind::LateStart : DateKind::EarlyStart,
                             late ? DateKind::LateFinish : DateKind::EarlyFinish};
  auto dayText = [&](dates::DayNumber day) {
    // Reserved day values and days of 0 or less are not formatted as dates but shown as "none".
    return dates::IsReservedDay(day) || day <= 0 ? tr("none")
                                                 : QString::fromStdString(session_.display().dateFormat().Format(day));
  };
  QTreeWidgetItem* walkBack = nullptr;
  for (const DateKind date : dates) {
    const QString kind = QString::fromLatin1(DateKindName(date));
    // All four texts go into one arg() call, so a "%1" inside a task name is not replaced by a
    // later argument. Only the first letter of the kind is raised to upper case.
    auto* heading = new QTreeWidgetItem(steps_, {QString("%1%2 of %3: %4")
                                                     .arg(kind.left(1).toUpper(), kind.mid(1), TaskText(plan, task),
                                                          dayText(RecordedDate(plan, task, date)))});
    heading->setFirstColumnSpanned(true);
    QFont bold = steps_->font();
    bold.setBold(true);
    heading->setFont(0, bold);
    const std::vector<ChainStep> chain = DrivingChain(plan, task, date);
    if (chain.empty()) new QTreeWidgetItem(heading, {QString(), QString(), QString(), tr("the record holds no step")});
    for (const ChainStep& step : chain) {
      auto* item =
          new QTreeWidgetItem(heading, {TaskText(plan, step.task), QString::fromLatin1(DateKindName(step.date)),
                                        dayText(step.day), QString::fromStdString(StepText(step))});
      // The task's own steps get no link, since it is already current, and they don't count for
      // walkBack either.
      if (step.task == task) continue;
      // Every step on another task is a link to it.
      MakeTaskLink(*item, step.task, *steps_);
      // Each pass overwrites the last, so the final step on another task wins. For task 7 with
      // start steps on tasks 2, 5 and 7, walkBack ends on 5. Steps of the finish chain never
      // change it.
      if (date == dates[0]) walkBack = item;
    }
  }
  steps_->expandAll();
  for (int column = 0; column < 3; ++column) steps_->resizeColumnToContents(column);
  // If the start chain names no other task, the start heading becomes the current item instead.
  steps_->setCurrentItem(walkBack ? walkBack : steps_->topLevelItem(0));
}

}  // namespace schedule::ui
