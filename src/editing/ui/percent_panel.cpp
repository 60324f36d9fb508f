/*
 * Lets the user set a task's progress from 21 radio buttons in steps of 5, or change the whole
 * plan with two buttons. Clicks go to the detail commands, which do the editing. In the other
 * direction, changes of plan or current task run showPercent(), which reads the plan again and
 * checks the matching item, so the panel keeps no percent of its own.
 */
#include "editing/ui/percent_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "editing/ui/task_detail_commands.h"
#include "model/task_flags.h"

namespace editing::ui {
namespace {

// Items run down the columns, so 21 of them fill three columns of 7. The arrow keys rely on the
// same layout.
constexpr int ItemRows = 7;

}  // namespace

PercentPanel::PercentPanel(app::ui::PlanSession& session, TaskDetailCommands& details, QWidget* parent)
    : QFrame(parent), session_(session), details_(details) {
  setObjectName("PercentPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, QString(), "ClosePercent");
  close_ = close;
  box_ = new QGroupBox(this);
  box_->setObjectName("PercentComplete");
  auto* items = new QGridLayout(box_);
  items->setContentsMargins(4, 2, 4, 2);
  items->setVerticalSpacing(0);
  percents_ = new QButtonGroup(box_);
  for (int k = 0; k < Items; ++k) {
    // Padded to one width: "  0% Complete" .. "100% Complete".
    auto* item = new QRadioButton(tr("%1% Complete").arg(5 * k, 3), box_);
    percents_->addButton(item, k);
    item->installEventFilter(this);
    // Item 8 (40%) lands in row 8 % 7 = 1, column 8 / 7 = 1.
    items->addWidget(item, k % ItemRows, k / ItemRows);
  }
  layout->addWidget(box_);
  allOnTime_ = new QPushButton(tr("Mark all tasks as on time"), this);
  allOnTime_->setObjectName("AllOnTime");
  clearAll_ = new QPushButton(tr("Clear all percent completions"), this);
  clearAll_->setObjectName("ClearAllProgress");
  layout->addWidget(allOnTime_);
  layout->addWidget(clearAll_);

  // Passes the item number, 0 to 20, and not the percent. idClicked comes from clicks alone, so
  // the setChecked() calls in showPercent() do not write back to the plan.
  connect(percents_, &QButtonGroup::idClicked, this, [this](int k) { details_.setPercent(k); });
  connect(allOnTime_, &QPushButton::clicked, this, [this] { details_.markAllOnTime(); });
  connect(clearAll_, &QPushButton::clicked, this, [this] { details_.clearAllProgress(); });
  connect(close_, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &PercentPanel::showPercent);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &PercentPanel::showPercent);
  hide();
}

bool PercentPanel::eventFilter(QObject* watched, QEvent* event) {
  auto* item = qobject_cast<QAbstractButton*>(watched);
  if (event->type() != QEvent::KeyPress || !item || percents_->id(item) < 0) return QFrame::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const int at = percents_->id(item);
  int to = at;
  // With a modifier other than the keypad flag held, the switch sees 0 and takes the default
  // branch.
  switch (key->modifiers() & ~Qt::KeypadModifier ? 0 : key->key()) {
    case Qt::Key_Up: to = at % ItemRows > 0 ? at - 1 : at; break;
    // Moves stop at the edges without wrapping: item 6 is the bottom of its column (6 % 7 = 6) and
    // stays, though item 7 exists.
    case Qt::Key_Down: to = at % ItemRows < ItemRows - 1 && at + 1 < Items ? at + 1 : at; break;
    case Qt::Key_Left: to = at >= ItemRows ? at - ItemRows : at; break;
    case Qt::Key_Right: to = at + ItemRows < Items ? at + ItemRows : at; break;
    default: return QFrame::eventFilter(watched, event);
  }
  percents_->button(to)->setFocus(Qt::TabFocusReason);
  // The key is consumed even at an edge, since a radio button's own arrow handling would check the
  // neighbour.
  return true;
}

void PercentPanel::open() {
  showPercent();
  show();
  raise();
}

void PercentPanel::enableForTask(bool task) {
  box_->setEnabled(task);
  if (!task) showPercent();
}

void PercentPanel::showPercent() {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  // -1 is also what checkedId() returns when nothing is checked, so the comparison below covers
  // the empty case.
  int item = -1;
  if (row >= 1 && row <= plan.taskCount && !model::IsHeader(plan.tasks.flags[row])) {
    const int percent = plan.tasks.percentComplete[row];
    // Rounds down to the step below: 37 / 5 = 7, which is shown as 35%.
    if (percent >= 0 && percent <= 100) item = percent / 5;
  }
  if (percents_->checkedId() == item) return;
  // An exclusive group keeps one item checked: it lets go for a moment to show none.
  percents_->setExclusive(false);
  // Unchecking works only while the group is not exclusive, and with item -1 no id matches, so
  // every button is cleared.
  for (QAbstractButton* button : percents_->buttons()) button->setChecked(percents_->id(button) == item);
  percents_->setExclusive(true);
}

}  // namespace editing::ui
