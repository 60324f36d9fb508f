/*
 * Runs the schedule health check on the session's plan and lists each check with the tasks it
 * names, beside a page where the thresholds are edited. Showing the panel reads the thresholds
 * from the settings and runs the check; while it is visible, plan changes, recalculations and
 * threshold edits go through queueRun, which joins them into one run on a later turn of the event
 * loop. A hidden panel does no work, because the next show catches up. Each run rebuilds the list,
 * carrying over the open checks and the current line.
 */
#include "schedule/ui/health_check_panel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/settings_access.h"
#include "project/open_plan.h"
#include "schedule/ui/task_link_line.h"

namespace schedule::ui {
namespace {

// Check lines carry their name under this role. Qt::UserRole itself holds the row number on task
// lines, so sharing it would make a check line look like a link.
constexpr int CheckRole = Qt::UserRole + 1;
const QString SettingsSection = "HealthCheck";

struct ThresholdLabel {
  const char* name;
  const char* label;
};
// Labels are found by name, so the order here is free; the rows of the page follow
// HealthThresholdNames. A name changed on one side only loses its label.
constexpr ThresholdLabel ThresholdLabels[] = {
    {"missing-logic", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Missing logic: % of tasks, under")},
    {"leads", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Leads: links, at most")},
    {"lags", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Lags: % of links, under")},
    {"finish-to-start",
     QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Finish-to-start: % of relations, at least")},
    {"hard-constraints", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Hard constraints: % of tasks, under")},
    {"high-float", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "High float: % of tasks, under")},
    {"high-float-days", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "High float: working days over")},
    {"negative-float", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Negative float: tasks, at most")},
    {"high-duration", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "High duration: % of tasks, under")},
    {"high-duration-days", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "High duration: working days over")},
    {"invalid-dates", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Invalid dates: tasks, at most")},
    {"no-resources", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Tasks without resources, at most")},
    {"over-limit-days", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Over-limit resource days, at most")},
    {"group-links", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Links into group rows, at most")},
    {"critical-path-days", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Critical path test: days added")},
    {"execution-index", QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Baseline execution index, at least")},
    {"critical-path-length",
     QT_TRANSLATE_NOOP("schedule::ui::HealthCheckPanel", "Critical path length index, at least")},
};

QString LabelOf(const std::string& name) {
  for (const ThresholdLabel& l : ThresholdLabels)
    if (name == l.name) return QCoreApplication::translate("schedule::ui::HealthCheckPanel", l.label);
  // A threshold without a label is still shown, under its plain name.
  return QString::fromStdString(name);
}

// Four significant digits, trailing zeros dropped: 12.3456 gives "12.35" and 5 gives "5". From
// 10000 on the text takes exponent form, so 123456 gives "1.235e+05".
QString Figure(double value) { return QString::number(value, 'g', 4); }

}  // namespace

HealthCheckPanel::HealthCheckPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("HealthCheckPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Schedule Health Check"), "CloseHealthCheck");
  pages_ = new QTabWidget(this);
  pages_->setObjectName("HealthCheckPages");

  auto* list = new QWidget(pages_);
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(2, 2, 2, 2);
  summary_ = new QLabel(list);
  summary_->setObjectName("HealthCheckSummary");
  listLayout->addWidget(summary_);
  checks_ = new QTreeWidget(list);
  checks_->setObjectName("HealthChecks");
  checks_->setAccessibleName(tr("Schedule Health Check"));
  checks_->setHeaderLabels({tr("Check"), tr("Found"), tr("Value"), tr("Threshold"), tr("Result")});
  checks_->setUniformRowHeights(true);
  // The names take the room the figures leave.
  checks_->header()->setStretchLastSection(false);
  checks_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < 5; ++column)
    checks_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  checks_->setToolTip(tr("Click a task, or press Return on it, to make it the current task"));
  listLayout->addWidget(checks_, 1);
  pages_->addTab(list, tr("Chec&ks"));
  pages_->addTab(makeThresholdPage(), tr("&Thresholds"));
  layout->addWidget(pages_, 1);

  connect(close, &QPushButton::clicked, this, [this] {
    hide();
    // Sent for the close button alone; hiding the panel by other means does not emit it.
    emit closed();
  });
  GoToTasksFrom(*checks_, session_);
  // One edit can bring both signals; queueRun turns them into a single run.
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this, &HealthCheckPanel::queueRun);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &HealthCheckPanel::queueRun);
  hide();
}

// Makes one box for each threshold name and fills boxes_, which readThresholds and thresholdBox
// rely on. The boxes stand at 0 until the first show reads the settings.
QWidget* HealthCheckPanel::makeThresholdPage() {
  auto* scroll = new QScrollArea(pages_);
  scroll->setObjectName("HealthThresholds");
  scroll->setAccessibleName(tr("Thresholds"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget(scroll);
  auto* form = new QFormLayout(page);
  // A default-constructed HealthThresholds holds the standard values; the button below and
  // readThresholds start from the same source.
  const HealthThresholds standard;
  for (const std::string& name : HealthThresholdNames()) {
    auto* box = new QDoubleSpinBox(page);
    box->setObjectName(QString::fromStdString("Threshold_" + name));
    box->setRange(0, 1e6);
    box->setDecimals(2);
    // Committed by Return, the arrows or leaving the box, not at each key.
    box->setKeyboardTracking(false);
    box->setToolTip(tr("The standard value is %1").arg(Figure(GetHealthThreshold(standard, name).value_or(0))));
    form->addRow(LabelOf(name), box);
    boxes_[name] = box;
    // Connected after the range and decimals are set, so building the box cannot write a setting.
    // The name is captured by value because the lambda outlives the loop.
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, name](double value) { setThreshold(name, value); });
  }
  auto* standardButton = new QPushButton(tr("&Standard Thresholds"), page);
  standardButton->setObjectName("StandardThresholds");
  standardButton->setToolTip(tr("Put back the usual review limits"));
  form->addRow(standardButton);
  connect(standardButton, &QPushButton::clicked, this, [this] {
    const HealthThresholds standard;
    // Signals are left on here, so each box that really changes goes through setThreshold and is
    // stored. The several changes still end in one run.
    for (const auto& [name, box] : boxes_) box->setValue(GetHealthThreshold(standard, name).value_or(0));
  });
  scroll->setWidget(page);
  return scroll;
}

QDoubleSpinBox* HealthCheckPanel::thresholdBox(const std::string& name) const {
  // A lookup with find leaves the map alone, so an unknown name gives null and adds no empty
  // entry.
  const auto found = boxes_.find(name);
  return found == boxes_.end() ? nullptr : found->second;
}

void HealthCheckPanel::readThresholds() {
  // Starting from the standard values means that a setting which is absent, unreadable or out of
  // range leaves its threshold at the standard.
  thresholds_ = HealthThresholds{};
  for (const auto& [name, box] : boxes_) {
    bool ok = false;
    const double stored = session_.settings().read(SettingsSection, QString::fromStdString(name)).toDouble(&ok);
    // The limits match the range of the box; a stored "-5" or "abc" is passed over.
    if (ok && stored >= 0 && stored <= 1e6) SetHealthThreshold(thresholds_, name, stored);
    // Without the blocker, setValue would call setThreshold and could write back a value just
    // read, rounded to the box's two decimals.
    const QSignalBlocker quiet(box);
    box->setValue(GetHealthThreshold(thresholds_, name).value_or(0));
  }
}

void HealthCheckPanel::setThreshold(const std::string& name, double value) {
  // Stops a value equal to the one in force from being stored and from asking for a run.
  if (GetHealthThreshold(thresholds_, name) == value) return;
  SetHealthThreshold(thresholds_, name, value);
  // Ten digits hold whatever the box can give: its largest value below the limit, 999999.99, needs
  // eight.
  session_.settings().write(SettingsSection, QString::fromStdString(name), QString::number(value, 'g', 10));
  queueRun();
}

void HealthCheckPanel::open() {
  show();
  raise();
}

void HealthCheckPanel::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // The settings are read once they are set, which is after the panels are made.
  readThresholds();
  run();
}

void HealthCheckPanel::queueRun() {
  // The flag lets one pending run stand for any number of requests.
  if (runQueued_ || !isVisible()) return;
  runQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the run, so a change that arrives during it can queue another.
    runQueued_ = false;
    // The panel may have been hidden since the request was made; showing it again runs the check
    // anyway.
    if (isVisible()) run();
  });
}

// Checks the plan first, then notes what the old list had open and current, clears it and builds
// the new one. The notes are names and row numbers, since clear deletes the items and pointers to
// them would dangle.
void HealthCheckPanel::run() {
  const model::ProjectData& plan = session_.plan();
  const CalculationOptions options =
      project::CalculationOptionsFor(session_.choices(), QDateTime::currentSecsSinceEpoch());
  const std::vector<HealthCheck> results = CheckScheduleHealth(plan, session_.usage(), options, thresholds_);

  // The list is made again; what the user had open and current stays so.
  QSet<QString> expanded;
  for (int i = 0; i < checks_->topLevelItemCount(); ++i)
    if (checks_->topLevelItem(i)->isExpanded()) expanded << checks_->topLevelItem(i)->data(0, CheckRole).toString();
  // Must be read before the clear, after which the list is always empty.
  const bool firstRun = checks_->topLevelItemCount() == 0;
  QString currentCheck;
  int currentTask = 0;
  if (const QTreeWidgetItem* current = checks_->currentItem()) {
    // A task line takes its check from its parent. The check's name and the row together identify
    // the line, as the same task can stand under several checks.
    const QTreeWidgetItem* check = current->parent() ? current->parent() : current;
    currentCheck = check->data(0, CheckRole).toString();
    // A check line carries no row and gives 0, which below means that the check itself was
    // current.
    currentTask = TaskOfLine(*current);
  }
  checks_->clear();

  QFont bold = checks_->font();
  bold.setBold(true);
  QTreeWidgetItem* restored = nullptr;
  int failed = 0;
  for (const HealthCheck& c : results) {
    const QString name = QString::fromStdString(c.name);
    auto* item = new QTreeWidgetItem(
        checks_, {QString::fromStdString(c.title),
                  c.base > 0 ? tr("%1 of %2").arg(c.count).arg(c.base) : QString::number(c.count), Figure(c.value),
                  QString("%1 %2").arg(ComparisonSymbol(c.comparison), Figure(c.threshold)),
                  c.passed ? tr("pass") : tr("FAIL")});
    item->setData(0, CheckRole, name);
    item->setToolTip(0, QString::fromStdString(c.note));
    if (!c.passed) {
      ++failed;
      item->setFont(4, bold);
    }
    if (name == currentCheck && currentTask == 0) restored = item;
    for (const int row : c.tasks) {
      // Rows are counted from 1 to taskCount; others are left out before the row indexes the task
      // names.
      if (row < 1 || row > plan.taskCount) continue;
      auto* task =
          new QTreeWidgetItem(item, {QString("%1 %2").arg(row).arg(QString::fromStdString(plan.tasks.name[row]))});
      MakeTaskLink(*task, row, *checks_);
      if (name == currentCheck && row == currentTask) restored = task;
    }
    // The first list opens the failed checks only. Later ones follow what the user left open, so a
    // check that starts to fail stays closed if it was closed.
    item->setExpanded(firstRun ? !c.passed : expanded.contains(name));
  }
  summary_->setText(failed == 0 ? tr("All %1 checks pass").arg(results.size())
                                : tr("%1 of %2 checks fail").arg(failed).arg(results.size()));
  // When the current line is gone, say task 7 no longer stands under its check, the first check
  // becomes current and not the check it was under.
  checks_->setCurrentItem(restored ? restored : checks_->topLevelItem(0));
}

}  // namespace schedule::ui
