#include "editing/ui/task_options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ui/flow_layout.h"
#include "app/ui/keep_place.h"
#include "app/ui/plan_session.h"
#include "app/ui/radio_group.h"
#include "app/ui/wide_caption_button.h"
#include "editing/precedence_view.h"
#include "editing/row_operations.h"
#include "editing/ui/row_commands.h"
#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_detail_commands.h"
#include "model/task_flags.h"

namespace editing::ui {
TaskOptionsPanel::TaskOptionsPanel(app::ui::PlanSession& session, RowCommands& rows, TaskDetailCommands& details,
                                   QWidget* parent)
    : QObject(parent), session_(session), rows_(rows), details_(details) {
  nextEmphFilter_.panel = this;
  box_ = new QWidget(parent);
  box_->setObjectName("TaskOptions");
  // Three columns, as narrow as their widest captions, so they fit beside the docks
  // of a small screen; a column too narrow even for them takes the date page into a
  // second line. Either way the place of each control follows the column's width alone.
  auto* layout = new app::ui::FlowLayout(box_, 6);

  // The caption, "Next Emph. Task" and the boxes that hold the row's options.
  auto* lead = new QWidget(box_);
  lead->setObjectName("RowOptionsLead");
  auto* left = new QVBoxLayout(lead);
  left->setContentsMargins(0, 0, 0, 0);
  buttonRow_ = new QHBoxLayout;
  buttonRow_->addStretch(1);
  left->addLayout(buttonRow_);
  rowOptions_ = new QLabel(tr("Row Options:"), lead);
  rowOptions_->setObjectName("RowOptions");
  left->addWidget(rowOptions_);
  nextEmph_ = new QPushButton(tr("Next Emph. Task"), lead);
  nextEmph_->setObjectName("NextEmphTask");
  app::ui::KeepPlaceWhenHidden(*nextEmph_);
  nextEmph_->setVisible(false);
  nextEmph_->installEventFilter(&nextEmphFilter_);
  left->addWidget(nextEmph_, 0, Qt::AlignLeft);
  constrainedStart_ = new QCheckBox(tr("Can't start before"), lead);
  constrainedStart_->setObjectName("ConstrainedStartCheckBox");
  fixedDate_ = new QCheckBox(tr("Fixed Finish"), lead);
  fixedDate_->setObjectName("FixedDate");
  autoUpdate_ = new QCheckBox(tr("Automatically update progress"), lead);
  autoUpdate_->setObjectName("AutomaticUpdate1");
  for (QCheckBox* box : {constrainedStart_, fixedDate_, autoUpdate_}) left->addWidget(box);
  left->addStretch(1);
  layout->addWidget(lead);

  // What the row is and how its duration counts.
  auto* kinds = new QWidget(box_);
  kinds->setObjectName("RowKinds");
  auto* middle = new QVBoxLayout(kinds);
  middle->setContentsMargins(0, 0, 0, 0);
  // Close together: this is the tallest of the three columns, and its height comes off the grid.
  middle->setSpacing(2);
  rowTypeBox_ = new QGroupBox(tr("Row Type"), kinds);
  rowTypeBox_->setObjectName("RowType");
  rowType_ = app::ui::FillRadioGroup(rowTypeBox_, {tr("Task"), tr("Group/Header level 1"), tr("Group/Header level 2"),
                                                   tr("Group/Header level 3 "), tr("Emphasized Task")});
  middle->addWidget(rowTypeBox_, 0, Qt::AlignLeft);
  dayTypeBox_ = new QGroupBox(tr("Duration uses:"), kinds);
  dayTypeBox_->setObjectName("DayType");
  dayType_ = app::ui::FillRadioGroup(dayTypeBox_, {tr("Working days"), tr("Calendar days")});
  middle->addWidget(dayTypeBox_, 0, Qt::AlignLeft);
  middle->addStretch(1);
  layout->addWidget(kinds);

  datePanel_ = new TaskDatePanel(session_, details_, box_);
  // Its place is kept for it, so moving onto a constrained task moves nothing.
  app::ui::KeepPlaceWhenHidden(*datePanel_);
  datePanel_->hide();
  layout->addWidget(datePanel_);
  fitCaptionWidths();
  box_->installEventFilter(this);

  // Only a user's click acts; showing a task's state from code does not. A refused
  // change shows the task's state again.
  connect(rowType_, &QButtonGroup::idClicked, this, [this](int id) {
    if (!box_->window()->isEnabled() || !rows_.setRowType(id))
      showRowType(session_.plan().tasks.flags[session_.currentTask()]);
  });
  connect(dayType_, &QButtonGroup::idClicked, this, [this](int id) {
    if (box_->window()->isEnabled()) rows_.setDayType(id);
  });
  connect(fixedDate_, &QCheckBox::clicked, this, [this](bool ticked) { constraintClicked(true, ticked); });
  connect(constrainedStart_, &QCheckBox::clicked, this, [this](bool ticked) { constraintClicked(false, ticked); });
  connect(autoUpdate_, &QCheckBox::clicked, this, [this](bool on) {
    // The update may calculate: it runs after the click has returned.
    QMetaObject::invokeMethod(
        this, [this, on] { details_.setAutoUpdate(on); }, Qt::QueuedConnection);
  });
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &TaskOptionsPanel::showCurrentTask);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &TaskOptionsPanel::showCurrentTask);
}

void TaskOptionsPanel::showCurrentTask() {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  if (row < 1 || row > plan.taskCount || plan.bulkUpdate) return;
  showRowType(plan.tasks.flags[row]);
  mirror(plan.tasks.flags[row]);
  showCaptions(captionsFor(row));
}

// The captions name the current row; each keeps the width of the widest row
// number, so the boxes beside them stay where they are from row to row.
void TaskOptionsPanel::fitCaptionWidths() {
  const QString shownTexts[3] = {rowTypeBox_->title(), dayTypeBox_->title(), rowOptions_->text()};
  QWidget* const widgets[3] = {rowTypeBox_, dayTypeBox_, rowOptions_};
  int widths[3] = {};
  for (QWidget* widget : widgets) {
    widget->setMinimumWidth(0);
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  for (int row : app::ui::WidestRowNumbers()) {
    showCaptions(captionsFor(row));
    for (int i = 0; i < 3; ++i) widths[i] = std::max(widths[i], widgets[i]->sizeHint().width());
  }
  showCaptions({shownTexts[0], shownTexts[1], shownTexts[2]});
  for (int i = 0; i < 3; ++i) widgets[i]->setFixedWidth(std::max(widths[i], widgets[i]->sizeHint().width()));
}

std::array<QString, 3> TaskOptionsPanel::captionsFor(int row) {
  return {tr("Row %1 is a:").arg(row), tr("Row %1 duration uses:").arg(row), tr("Row %1 options").arg(row)};
}

void TaskOptionsPanel::showCaptions(const std::array<QString, 3>& captions) {
  rowTypeBox_->setTitle(captions[0]);
  dayTypeBox_->setTitle(captions[1]);
  rowOptions_->setText(captions[2]);
}

bool TaskOptionsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_ && event->type() == QEvent::FontChange) fitCaptionWidths();
  return QObject::eventFilter(watched, event);
}

void TaskOptionsPanel::constraintClicked(bool fixedFinish, bool ticked) {
  if (!box_->window()->isEnabled()) {
    mirror(session_.plan().tasks.flags[session_.currentTask()]);
    return;
  }
  const int row = session_.currentTask();
  QMetaObject::invokeMethod(
      this,
      [this, row, fixedFinish, ticked] {
        if (session_.currentTask() != row || row > session_.plan().taskCount) return;
        if (fixedFinish) details_.setFixedFinish(ticked);
        else details_.setConstrainedStart(ticked);
        datePanel_->showTaskMonth();
        mirror(session_.plan().tasks.flags[row]);
      },
      Qt::QueuedConnection);
}

bool TaskOptionsPanel::NextEmphFilter::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const bool upward = mouse->button() == Qt::RightButton || (mouse->modifiers() & Qt::ShiftModifier);
  panel->goToNextEmphasised(upward);
  return false;
}

void TaskOptionsPanel::goToNextEmphasised(bool upward) {
  const model::ProjectData& plan = session_.plan();
  const int current = session_.currentTask();
  QList<int> order;
  if (!upward) {
    for (int r = current + 1; r <= plan.taskCount; ++r) order << r;
    for (int r = 1; r < current; ++r) order << r;
  } else {
    for (int r = current - 1; r >= 1; --r) order << r;
    for (int r = plan.taskCount; r > current; --r) order << r;
  }
  for (int r : order) {
    if (!(plan.tasks.flags[r] & model::FlagEmphasized)) continue;
    session_.goToTask(r, model::IsHeader(plan.tasks.flags[r]) ? 1 : 2);
    return;
  }
}

void TaskOptionsPanel::showRowType(uint32_t flags) {
  const QSignalBlocker block(rowType_);
  if (QAbstractButton* b = rowType_->button(editing::RowTypeIndex(flags))) b->setChecked(true);
}

void TaskOptionsPanel::showDayType(int index) {
  const QSignalBlocker block(dayType_);
  if (QAbstractButton* b = dayType_->button(index)) b->setChecked(true);
}

void TaskOptionsPanel::mirror(uint32_t flags) {
  showDayType((flags & model::FlagAllDays) ? 1 : 0);
  const QSignalBlocker blockFixed(fixedDate_);
  const QSignalBlocker blockStart(constrainedStart_);
  fixedDate_->setChecked(flags & model::FlagFixedFinish);
  constrainedStart_->setChecked(flags & model::FlagStartNotBefore);
  // Both boxes show the one choice, so they are always equal.
  const bool autoUpdate = session_.choices().autoUpdateProgress;
  const QSignalBlocker blockAuto(autoUpdate_);
  autoUpdate_->setChecked(autoUpdate);
  datePanel_->mirrorAutoUpdate(autoUpdate);
  datePanel_->setVisible(flags & model::FlagConstraintMask);
}

void TaskOptionsPanel::enableForTask(bool task) {
  dayTypeBox_->setEnabled(task);
  fixedDate_->setEnabled(task);
  constrainedStart_->setEnabled(task);
}

}  // namespace editing::ui
