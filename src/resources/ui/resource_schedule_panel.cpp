/*
 * Builds the schedule grid, the cost grid and the list of tasks using the chosen resource, and
 * keeps them in step with the session. Plan and display changes queue one refill, which resets
 * both models, restores the current cell and scroll position, and rebuilds the list. A press on a
 * cell makes it the session's choice, and the click after it recalculates. Choices made elsewhere
 * arrive through followChoice(), which moves the grid without refilling it. The enlarged panel
 * shares the schedule model, so a refill resets its grid too.
 */
#include "resources/ui/resource_schedule_panel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "resources/assignments.h"
#include "resources/ui/resource_clipboard.h"
#include "resources/ui/resource_schedule_big_panel.h"
#include "resources/ui/resource_schedule_model.h"
#include "resources/ui/schedule_grid_view.h"

namespace resources::ui {
namespace {

using app::ui::Prompter;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QTableView* NewCostView(QWidget* parent, QAbstractItemModel* model) {
  auto* view = new QTableView(parent);
  view->setObjectName("CostCalendarGrid");
  view->setAccessibleName(ResourceSchedulePanel::tr("Cost by day"));
  view->setModel(model);
  view->verticalHeader()->setDefaultSectionSize(15);
  // Fixed sizes: the view never asks every cell for its size.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setDefaultSectionSize(100);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

}  // namespace

ResourceSchedulePanel::ResourceSchedulePanel(app::ui::PlanSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("ResourceSchedulePanel");
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);

  auto* middle = new QVBoxLayout;
  columns->addLayout(middle, 1);
  const app::ui::DisplaySettings& display = session_.display();
  // The models keep references to the session's plan, usage, date format and colours, so those
  // must outlive this panel.
  scheduleModel_ =
      new ResourceScheduleModel(session_.plan(), session_.usage(), display.dateFormat(), display.colours(), this);
  schedule_ = new ScheduleGridView(*scheduleModel_, 144, 0, this);
  schedule_->setObjectName("ResourceScheduleGrid");
  schedule_->setAccessibleName(tr("Resource use by day"));
  schedule_->setToolTip(tr("Click in resource column to list tasks using that resource on that date "));
  middle->addWidget(schedule_, 1);
  auto* buttons = new QHBoxLayout;
  copyUse_ = new QPushButton(tr("Copy use"), this);
  copyUse_->setObjectName("ResCalToClipButton");
  copyUse_->setToolTip(tr("Copy Resource Use Calendar matrix to clipboard"));
  copyCosts_ = new QPushButton(tr("Copy costs"), this);
  copyCosts_->setObjectName("CostCalToClipButton");
  copyCosts_->setToolTip(tr("Copy Cost Incurrence Calendar to clipboard"));
  enlarge_ = new QPushButton(tr("Enlarge schedule"), this);
  enlarge_->setObjectName("SpeedButton4");
  enlarge_->setToolTip(tr("Enlarge resource schedule to the whole window"));
  buttons->addWidget(copyUse_);
  buttons->addWidget(copyCosts_);
  buttons->addStretch(1);
  buttons->addWidget(enlarge_);
  middle->addLayout(buttons);

  auto* right = new QVBoxLayout;
  columns->addLayout(right);
  costModel_ = new CostCalendarModel(session_.plan(), session_.usage(), display.dateFormat(), this);
  costs_ = NewCostView(this, costModel_);
  // Both columns and their titles in view beside the dates.
  const int dates = costs_->verticalHeader()->fontMetrics().horizontalAdvance("00-Mmm-0000") + 16;
  // The two 100s are the cost columns, as wide as the default section size set in NewCostView();
  // change both together.
  costs_->setMinimumWidth(dates + 2 * 100 + 2 * costs_->frameWidth() + costs_->verticalScrollBar()->sizeHint().width());
  right->addWidget(costs_, 1);
  usersMode_ = new QButtonGroup(this);
  auto* onDate = new QRadioButton(tr("On specific date"), this);
  onDate->setObjectName("UsedOnDate");
  auto* anyDate = new QRadioButton(tr("on any date by:"), this);
  anyDate->setObjectName("UsedOnAnyDate");
  // The button ids are the values stored in usersMode: 0 for the chosen date, 1 for any date.
  usersMode_->addButton(onDate, 0);
  usersMode_->addButton(anyDate, 1);
  (session_.resourceChoice().usersMode == 1 ? anyDate : onDate)->setChecked(true);
  right->addWidget(onDate);
  right->addWidget(anyDate);
  usedOn_ = new QLabel(this);
  usedOn_->setObjectName("TaskResTypeDatePanel");
  right->addWidget(usedOn_);
  users_ = new QListWidget(this);
  users_->setObjectName("TaskResDateListBox");
  users_->setAccessibleName(tr("Tasks using the resource on the day"));
  users_->setToolTip(tr("Right Click to make this the current task in the Task Details spreadsheet"));
  // Mouse events of a scrolling view go to its viewport, so a filter on the list itself would not
  // see the presses.
  users_->viewport()->installEventFilter(this);
  right->addWidget(users_);

  // The big panel floats over the whole window, not over the resource panel.
  big_ = new ResourceScheduleBigPanel(session_, *scheduleModel_, parent ? parent->window() : nullptr);

  connect(schedule_, &ScheduleGridView::cellPressed, this, &ResourceSchedulePanel::cellPressed);
  // The click that follows the press lists the users of that resource on that day.
  connect(schedule_, &QTableView::clicked, this,
          [this] { QTimer::singleShot(0, &session_, [this] { session_.recalculate(); }); });
  // The question waits until the press has been handled.
  connect(schedule_, &ScheduleGridView::dayRightPressed, this, &ResourceSchedulePanel::offerDayFlip,
          Qt::QueuedConnection);
  // A left click goes to the task but leaves the keyboard focus alone; the right press in
  // eventFilter() also moves the focus to the task grid.
  connect(users_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { userChosen(users_->row(item), false); });
  // idClicked comes only from the user's clicks, so the setChecked() above does not trigger this.
  // The users are a result of the calculation, so a new mode marks the plan for recalculation and
  // requests a refresh rather than filling the list here.
  connect(usersMode_, &QButtonGroup::idClicked, this, [this](int mode) {
    session_.resourceChoice().usersMode = mode;
    session_.plan().recalcNeeded = 1;
    session_.session().refresh.Request(editing::DeferredRefresh::NextTick);
  });
  connect(copyUse_, &QPushButton::clicked, this, [this] { CopyResourceUse(session_); });
  connect(copyCosts_, &QPushButton::clicked, this, [this] { CopyCostCalendar(session_); });
  connect(enlarge_, &QPushButton::clicked, big_, &ResourceScheduleBigPanel::open);
  connect(&session_, &app::ui::PlanSession::resourceChoiceChanged, this, &ResourceSchedulePanel::followChoice);
  // Use and users are the calculation's, shown by resource and task name; the days run
  // from the project start, marked working or not.
  using editing::PlanGroup;
  session_.followChanges(this, PlanGroup::Resources | PlanGroup::Rows | PlanGroup::Dates | PlanGroup::Calendar,
                         [this] { queueRefill(); });
  for (auto signal : {&app::ui::DisplaySettings::dateFormatChanged, &app::ui::DisplaySettings::coloursChanged})
    connect(&session_.display(), signal, this, &ResourceSchedulePanel::queueRefill);
}

void ResourceSchedulePanel::queueRefill() {
  // Several changes in one pass of the event loop end in a single refill. A change that arrives
  // while both this panel and the big one are hidden is dropped, not remembered.
  if (refillQueued_ || !(isVisible() || big_->isVisible())) return;
  refillQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared first, so that a change signalled during the refill can queue another one.
    refillQueued_ = false;
    refill();
  });
}

void ResourceSchedulePanel::refill() {
  // A plan being loaded or a row carried to a new place is not worth showing yet.
  if (session_.plan().bulkUpdate || session_.rowPickedUp()) return;
  // Read before the reset: resetting the models drops the current cell, and setting it again can
  // scroll the view.
  const int down = schedule_->verticalScrollBar()->value();
  const int across = schedule_->horizontalScrollBar()->value();
  scheduleModel_->refresh();
  costModel_->refresh();
  const app::ui::PlanSession::ResourceChoice& choice = session_.resourceChoice();
  // With no resource chosen, or one past the last column, no current cell is set.
  if (choice.selectedResource >= 1 && choice.selectedResource <= scheduleModel_->columnCount()) {
    // The row is clamped because the schedule may have become shorter: a chosen row of 40 in a
    // schedule of 30 days gives index 29, the last day. The inner max keeps the upper bound at 0
    // when there are no rows, since clamp needs bounds in order.
    schedule_->setCurrentIndex(
        scheduleModel_->index(std::clamp(choice.scheduleRow - 1, 0, std::max(0, scheduleModel_->rowCount() - 1)),
                              choice.selectedResource - 1));
  }
  // A recalculation leaves the part the user was looking at in view.
  schedule_->verticalScrollBar()->setValue(down);
  schedule_->horizontalScrollBar()->setValue(across);
  // The big grid lost its current cell in the same reset. This and the label below come after
  // setCurrentIndex(), as showUsedOn() reads the day from the schedule's current cell.
  big_->showChosenCell();
  showUsedOn();
  fillUsers();
}

void ResourceSchedulePanel::showCurrentCell() {
  const QModelIndex current = schedule_->currentIndex();
  if (current.isValid()) schedule_->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void ResourceSchedulePanel::followChoice() {
  const app::ui::PlanSession::ResourceChoice& choice = session_.resourceChoice();
  if (choice.selectedResource >= 1 && choice.selectedResource <= scheduleModel_->columnCount()) {
    const QModelIndex current = schedule_->currentIndex();
    // A choice without a day keeps the row the grid is on, or takes the first row when there is no
    // current cell, whose row is -1.
    const int row = choice.scheduleRow >= 1 ? choice.scheduleRow - 1 : std::max(current.row(), 0);
    // Nothing moves when the cell is already current, so the view stays where the user scrolled
    // it.
    if (current.row() != row || current.column() != choice.selectedResource - 1)
      schedule_->showCell(row, choice.selectedResource - 1);
  }
  showUsedOn();
  captionUsersMode();
}

void ResourceSchedulePanel::cellPressed(const QModelIndex& index) {
  // From the grid's 0-based cell to the session's 1-based numbers: cell (4, 1) is resource 2 on
  // schedule row 5.
  session_.chooseResource(index.column() + 1, index.row() + 1);
  showUsedOn();
}

void ResourceSchedulePanel::showUsedOn() {
  const QModelIndex current = schedule_->currentIndex();
  usedOn_->setText(current.isValid()
                       ? "is used on " +
                             scheduleModel_->headerData(current.row(), Qt::Vertical, Qt::DisplayRole).toString()
                       : QString());
}

void ResourceSchedulePanel::offerDayFlip(int row) {
  // The request is queued, so the schedule may have been refilled with fewer rows since the press.
  if (row < 0 || row >= scheduleModel_->rowCount()) return;
  // From here on the day number counts, not the row, so a refill while the question is open cannot
  // change which day is flipped.
  const dates::DayNumber day = scheduleModel_->dayOfRow(row);
  // A day outside the calendar counts as working whatever its mark: nothing to change.
  if (!dates::WorkingDayStore::InStore(day)) return;
  const bool working = session_.plan().workingDays.IsWorkingDay(day);
  const QString question = tr("Change %1 to %2 day?")
                               .arg(scheduleModel_->headerData(row, Qt::Vertical, Qt::DisplayRole).toString(),
                                    working ? "non-working" : "working");
  if (session_.prompter().ask(question, model::Caption::PleaseConfirm, Prompter::Ok | Prompter::Cancel,
                              Prompter::Question) != Prompter::Ok)
    return;
  session_.flipWorkingDay(day);
}

void ResourceSchedulePanel::userChosen(int line, bool focusTaskGrid) {
  // Tested here as well as in eventFilter(), because the right press arrives through a timer and
  // the insert panel may have opened in between.
  if (session_.session().insertPanelShowing) return;
  const int task = UsersListTask(session_.plan(), userTasks_, line);
  // 0 stands for no task, and the selection in the task grid is then left as it is.
  if (task == 0) return;
  session_.goToTask(task);
  if (focusTaskGrid) session_.focusTaskGrid();
}

void ResourceSchedulePanel::fillUsers() {
  const model::ProjectData& plan = session_.plan();
  // A copy of the calculation's list, kept so that the lines on show still match their tasks after
  // the usage figures are rebuilt.
  userTasks_ = session_.usage().Users();
  users_->clear();
  for (int task : userTasks_) {
    // A number outside the plan's tasks still gets a line, with an empty name, so that list line n
    // stays entry n of userTasks_.
    const QString name = task >= 1 && task <= plan.taskCount ? Q(plan.tasks.name[task]) : QString();
    // The number is filled in first, so a task name that contains a % marker is not itself
    // expanded.
    users_->addItem(QString("[%1] %2").arg(task).arg(name));
  }
  captionUsersMode();
}

void ResourceSchedulePanel::captionUsersMode() {
  const model::ProjectData& plan = session_.plan();
  const int resource = session_.resourceChoice().selectedResource;
  // The names are indexed from 1, so the range check keeps an unset choice of 0, or a resource no
  // longer in the plan, from being looked up.
  if (QAbstractButton* any = usersMode_->button(1))
    any->setText(resource >= 1 && resource <= plan.resourceCount ? "on any date by: " + Q(plan.resources.name[resource])
                                                                 : "on any date by:");
}

bool ResourceSchedulePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == users_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // The row is -1 when the press is below the last line.
      const int line = users_->indexAt(mouse->position().toPoint()).row();
      if (line >= 0 && !session_.session().insertPanelShowing) {
        // The press is swallowed below, so the list does not select the line by itself.
        users_->setCurrentRow(line);
        // The task grid moves once this press has returned.
        QTimer::singleShot(0, this, [this, line] { userChosen(line, true); });
      }
      // Every right press stops here, even one that hits no line; other buttons go on to the
      // list's own handling.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace resources::ui
