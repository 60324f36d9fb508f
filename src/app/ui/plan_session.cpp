#include "app/ui/plan_session.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QTimer>
#include <QUndoStack>

#include "app/ui/local_path.h"
#include "app/ui/plan_edit_command.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "editing/link_editing.h"
#include "model/link_queries.h"
#include "project/open_plan.h"
#include "resources/resource_usage.h"

namespace app::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PlanSession::PlanSession(SystemServices& system, Prompter& prompter, QObject* parent)
    : QObject(parent),
      system_(system),
      prompter_(prompter),
      usage_(std::make_unique<resources::ResourceUsage>()),
      undoStack_(new QUndoStack(this)) {
  // Qt accepts an undo limit only while the stack is empty, so it is set before the first push.
  undoStack_->setUndoLimit(UndoSteps);
}

PlanSession::~PlanSession() = default;

void PlanSession::setCurrentTask(int row) {
  // Setting the same row again is silent, which stops a view that answers currentTaskChanged by
  // setting the row from going round in circles.
  if (row == currentTask_) return;
  currentTask_ = row;
  emit currentTaskChanged(row);
}

void PlanSession::chooseResource(int resource, int scheduleRow) {
  resourceChoice_.selectedResource = resource;
  resourceChoice_.scheduleRow = scheduleRow;
  emit resourceChoiceChanged();
}

bool PlanSession::flipWorkingDay(int day) {
  // Days outside the calendar count as working whatever their mark says.
  if (!dates::WorkingDayStore::InStore(day)) return false;
  return edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Working day"),
              [day](model::ProjectData& plan) {
                plan.workingDays.Toggle(day);
                return true;
              },
              {.recalc = Recalc::NextTick, .marksRecalc = true});
}

void PlanSession::goBack() {
  if (session_.insertPanelShowing) return;
  const int target = session_.goBack.GoBack(plan().taskCount);
  if (target >= 1) goToTask(target);
}

void PlanSession::setPickedUp(bool pickedUp, const std::string& name) {
  session_.rowPickedUp = pickedUp;
  emit pickedUpChanged(pickedUp, pickedUp ? Q(name) : QString());
}

bool PlanSession::edit(const QString& text, const std::function<bool(model::ProjectData&)>& change,
                       const EditPolicy& policy) {
  const auto accepted = [&] {
    if (!change(plan())) return false;
    if (policy.marksRecalc) plan().recalcNeeded = 1;
    return true;
  };
  const bool merging = mergeOpen_ && policy.merge.merges() && openStep_ && openStep_->mergeKey() == policy.merge &&
                       undoStack_->command(undoStack_->index() - 1) == openStep_;
  if (merging) {
    if (!accepted()) return false;
    circleReported_ = false;
    // Compared with the step's start, a cell typed back to what it was shows no change:
    // what the step told before is told again.
    openStepGroups_ |= editing::ChangedGroups(*openStepBase_, plan());
    emit planChanged();
    emit changed(openStepGroups_);
  } else {
    sealOpenStep();
    auto base = std::make_unique<model::ProjectData>(plan());
    const int rowBefore = currentTask_;
    if (!accepted()) return false;
    const editing::PlanChanges changes = editing::ChangedGroups(*base, plan());
    if (!changes.empty()) {
      circleReported_ = false;
      openStepBase_ = std::move(base);
      openStepGroups_ = changes;
      // Steps are named in English where they are made (QT_TRANSLATE_NOOP under
      // "app::ui::EditSteps") and shown in Edit › Undo in the window's language.
      openStep_ =
          new PlanEditCommand(*this, QCoreApplication::translate("app::ui::EditSteps", text.toUtf8().constData()),
                              rowBefore, policy.merge, policy.kind);
      mergeOpen_ = policy.merge.merges();
      undoStack_->push(openStep_);
      emit planChanged();
      emit changed(changes);
    }
  }
  // After the views have re-read the plan: a refresh one of them asked for gives way.
  switch (policy.recalc) {
    case Recalc::None: break;
    case Recalc::Now: recalculateIfNeeded(); break;
    case Recalc::Committed:
      if (autoRecalc_) recalculateIfNeeded();
      break;
    case Recalc::NextTick: session_.refresh.Request(editing::DeferredRefresh::NextTick); break;
    case Recalc::AfterPause: session_.refresh.Request(editing::DeferredRefresh::AfterPause); break;
  }
  return true;
}

void PlanSession::commitTyping() {
  endMerge();
  // The refresh the keystrokes left waiting runs now.
  if (session_.refresh.Pending()) refreshViews();
}

void PlanSession::recordDerived(const std::function<void(model::ProjectData&)>& write) {
  // The open step's difference is taken when it is sealed, so the write is part of it;
  // with no step open (after an undo or redo) it belongs to none.
  write(plan());
}

void PlanSession::sealOpenStep() {
  if (!openStep_) return;
  openStep_->seal(editing::PlanDelta::Between(*openStepBase_, plan()), currentTask_);
  openStep_ = nullptr;
  openStepBase_.reset();
  openStepGroups_ = {};
  mergeOpen_ = false;
}

void PlanSession::restoredByUndo(int row, StepKind step, bool undone, editing::PlanChanges restored) {
  model::ProjectData& p = plan();
  // A pick-up taken back puts the row back in place; redone, it is picked up again.
  if (step == StepKind::PickUpRow) setPickedUp(!undone, undone ? std::string() : p.tasks.name[0]);
  currentTask_ = std::clamp(row, 1, std::max(1, p.taskCount));
  circleReported_ = false;
  emit planChanged();
  emit changed(restored);
  emit currentTaskChanged(currentTask_);
  // A state saved before its recalculation gets one now.
  session_.refresh.Request(editing::DeferredRefresh::NextTick);
}

void PlanSession::planReplaced() {
  openStep_ = nullptr;
  openStepBase_.reset();
  openStepGroups_ = {};
  mergeOpen_ = false;
  undoStack_->clear();
  circleReported_ = false;
  session_.goBack.Clear();
  setPickedUp(false);
  emit fileStateChanged();
  emit planChanged();
  emit changed(editing::PlanChanges::All());
}

void PlanSession::recalculateIfNeeded() { calculate({}); }

bool PlanSession::calculate(editing::PlanChanges alsoTold) {
  model::ProjectData& p = plan();
  if (calculating_ || p.bulkUpdate) return false;
  schedule::CalculationOptions options =
      project::CalculationOptionsFor(session_.choices, QDateTime::currentSecsSinceEpoch());
  options.taskGridDisabled = inputBlocked_;
  options.selectedResource = resourceChoice_.selectedResource;
  options.resourceUsersMode = resourceChoice_.usersMode;
  options.selectedScheduleRow = resourceChoice_.scheduleRow;
  options.passReport.show = [this](int pass) { emit calculationPass(pass); };
  if (schedule::CalculationSkipped(p, options)) return false;
  calculating_ = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  emit statusText(tr("Calculating times and critical path"));
  // Besides the dates a calculation may fill in progress and outline codes: it is compared.
  const auto before = std::make_unique<model::ProjectData>(p);
  const schedule::CalculationResult result = schedule::CalculateSchedule(p, options, usage_.get());
  QGuiApplication::restoreOverrideCursor();
  const editing::PlanChanges calculated = editing::PlanGroup::Dates | editing::ChangedGroups(*before, p);
  // Within a step the calculation is part of it.
  if (openStep_) openStepGroups_ |= calculated;
  reportCalculation(result, calculated);
  emit planChanged();
  if (!alsoTold.empty()) emit changed(alsoTold);
  calculating_ = false;
  return true;
}

// Queued: the rows may change under the widget whose key or click asked.
void PlanSession::undo() {
  QTimer::singleShot(0, this, [this] {
    sealOpenStep();
    undoStack_->undo();
  });
}

void PlanSession::redo() {
  QTimer::singleShot(0, this, [this] {
    sealOpenStep();
    undoStack_->redo();
  });
}

void PlanSession::reportCalculation(const schedule::CalculationResult& result, editing::PlanChanges calculated) {
  emit statusText(Q(result.statusText));
  if (result.outcome == schedule::CalculationOutcome::NeverSettles) reportCircle(result);
  else if (result.refusal) ShowRefusal(prompter_, *result.refusal);
  emit datesRecalculated();
  emit changed(calculated);
}

void PlanSession::reportCircle(const schedule::CalculationResult& result) {
  if (circleReported_) return;
  circleReported_ = true;
  const model::Circle circle = model::FindCircle(plan());
  if (circle.empty()) {
    ShowRefusal(prompter_, *result.refusal);
    return;
  }
  const editing::CircleQuestion question = editing::CircleQuestionFor(plan(), circle);
  if (prompter_.ask(Q(question.text), question.caption, Prompter::Yes | Prompter::No, Prompter::Warning) !=
      Prompter::Yes)
    return;
  // The calculation may have run inside a view's refresh: the panel opens afterwards,
  // on the link if it still closes into the task.
  QTimer::singleShot(0, this, [this, task = question.task, link = question.link] {
    const model::ProjectData& p = plan();
    if (task > p.taskCount || link > p.linkCount || p.links.dependent[link] != task) return;
    goToTask(task);
    emit precedentEditRequested(task, link);
  });
}

void PlanSession::recalculate() {
  plan().recalcNeeded = 1;
  // An explicit request reports a circle again even when it was already reported for this plan.
  circleReported_ = false;
  recalculateIfNeeded();
}

void PlanSession::refreshViews() {
  session_.refresh.Cancel();
  // The calculation's notices stand for the refresh's own: the views re-read once.
  if (plan().recalcNeeded && autoRecalc_ && calculate(editing::PlanChanges::All())) return;
  emit planChanged();
  emit changed(editing::PlanChanges::All());
}

bool PlanSession::openPlan(const QString& path) {
  model::ProjectData& p = plan();
  project::OpenRequest request;
  request.current = session_.choices;
  request.today = p.today;
  request.now = QDateTime::currentSecsSinceEpoch();
  calculating_ = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const project::OpenOutcome outcome = project::OpenAndCalculate(LocalPath(path), p, request, usage_.get());
  QGuiApplication::restoreOverrideCursor();
  calculating_ = false;
  session_.choices = outcome.choices;
  currentTask_ = 1;
  planReplaced();
  emit currentTaskChanged(1);
  // A refused file says why ("Unable to open file: " + path when it cannot be read at all).
  if (!outcome.file.ok) {
    ShowRefusal(prompter_, *outcome.file.refusal, Prompter::Error);
    return false;
  }
  if (outcome.file.Warned()) ShowRefusal(prompter_, *outcome.file.refusal);
  if (outcome.file.notice) ShowRefusal(prompter_, *outcome.file.notice);
  // The plan replaced whole has told every group already; the dates are told as after any calculation.
  reportCalculation(outcome.result, editing::PlanGroup::Dates);
  return true;
}

}  // namespace app::ui
