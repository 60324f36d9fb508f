/*
 * Runs a floating panel of emphasis commands that work on one chosen day. A click on the calendar
 * or a typed date reaches emphasisDate_ through chooseDay, and the date commands read it when they
 * run. Changes to the plan go through the session's edit call under a step name, never directly.
 * The captions repeat the chosen day, the plan's "today" and the selected resource, so they are
 * refreshed after session notices and again whenever the panel is shown.
 */
#include "schedule/ui/emphasis_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/ui/calendar_page_widget.h"
#include "app/ui/date_entry.h"
#include "app/ui/floating_panel.h"
#include "app/ui/help_context.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "dates/date_format.h"
#include "editing/emphasis.h"
#include "model/project_data.h"

namespace schedule::ui {
// The child widgets are given this panel as parent, so Qt deletes them with it. The panel starts
// hidden and appears through setShowing.
EmphasisPanel::EmphasisPanel(app::ui::PlanSession& session, QWidget* window) : QFrame(window), session_(session) {
  setObjectName("EmphasisPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, "Automatic Emphasis", "EmphasisPanelCloseButton");
  app::ui::AddHelpButton(*this, session_, app::help::Emphasis, "EmphasisHelp");
  layout->addWidget(new QLabel("Add emphasis to tasks that:", this));
  resourceUsers_ =
      addButton("EmphasisResource", "Add emphasis to tasks using Resource:", &EmphasisPanel::selectedResourceUsers);
  layout->addWidget(resourceUsers_);
  layout->addWidget(addButton("EmphAnyResource", "Use ANY resource", &EmphasisPanel::anyResourceUsers));
  // Created without a text, like the other buttons given {}; updateCaptions at the end of the
  // constructor fills them in.
  scheduledActive_ = addButton("EmphSchedActive", {}, &EmphasisPanel::scheduledActive);
  layout->addWidget(scheduledActive_);
  dueToStart_ = addButton("EmphDueStart", {}, &EmphasisPanel::dueToStart);
  layout->addWidget(dueToStart_);
  late_ = addButton("EmphLate", {}, &EmphasisPanel::late);
  layout->addWidget(late_);
  layout->addWidget(addButton("EmphasisClear", "Clear all task emphasis", &EmphasisPanel::clearAll));

  // Must exist before the date entry, which is given a reference to it.
  calendar_ = new app::ui::CalendarPageWidget(session_, this);
  calendar_->setObjectName("EmphCal1");
  calendar_->setPlainOutsideStore(true);
  layout->addWidget(calendar_, 1);
  entry_ = new app::ui::DateEntry(session_, *calendar_, this);
  entry_->setObjectName("EmphDateEntry");
  entry_->setAccessibleName("Emphasis date");
  layout->addWidget(entry_);
  auto* showMonth = new QPushButton("Show Current Month", this);
  showMonth->setObjectName("ShowEmphDate");
  layout->addWidget(showMonth);
  setToday_ = addButton("EmphFakeToday", {}, &EmphasisPanel::setToday);
  layout->addWidget(setToday_);
  today_ = new QLabel(this);
  today_->setObjectName("TodayLabel");
  layout->addWidget(today_);
  hide();

  // Has to be set before the closing updateCaptions call, which writes this day into the captions.
  emphasisDate_ = session_.plan().today;
  calendar_->setMarkedDay(emphasisDate_);
  // Only this button emits closed(); setShowing(false) hides the panel without the signal.
  connect(close, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // Asks the plan for "today" at each click, since the day may have moved after the panel was
  // built.
  connect(showMonth, &QPushButton::clicked, this, [this] { calendar_->showDay(session_.plan().today); });
  connect(calendar_, &app::ui::CalendarPageWidget::dayClicked, this, &EmphasisPanel::chooseDay);
  connect(entry_, &app::ui::DateEntry::dateEntered, this, &EmphasisPanel::chooseDay);
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, &EmphasisPanel::updateCaptions);
  // The captions name the chosen resource and "today", which edits and the resource panels change.
  for (auto notice : {&app::ui::PlanSession::planChanged, &app::ui::PlanSession::resourceChoiceChanged})
    connect(&session_, notice, this, [this] {
      // A hidden panel skips the work, and setShowing(true) catches up before it appears.
      if (isVisible()) updateCaptions();
    });
  // Another plan starts from its own "today".
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, [this] {
    // Done even while hidden, because setShowing refreshes only the captions and would leave the
    // old plan's day chosen.
    emphasisDate_ = session_.plan().today;
    calendar_->setMarkedDay(emphasisDate_);
    calendar_->showDay(emphasisDate_);
    updateCaptions();
  });
  updateCaptions();
}

// The day is stored first because updateCaptions reads it from the member.
void EmphasisPanel::chooseDay(dates::DayNumber day) {
  emphasisDate_ = day;
  calendar_->setMarkedDay(day);
  updateCaptions();
}

// Takes a pointer to a member function without arguments and calls it on this panel. With the
// panel as the connection's receiver, a click still queued when the panel is destroyed is dropped
// by Qt.
QPushButton* EmphasisPanel::addButton(const char* name, const QString& text, void (EmphasisPanel::*command)()) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(name);
  // Queued: a question or a recalculation must not run inside the click.
  connect(
      button, &QPushButton::clicked, this, [this, command] { (this->*command)(); }, Qt::QueuedConnection);
  return button;
}

// Captions are brought up to date before show(), so old dates are not seen for a moment. raise()
// then puts the panel above the other children of the window.
void EmphasisPanel::setShowing(bool on) {
  if (!on) {
    hide();
    return;
  }
  updateCaptions();
  show();
  raise();
}

QString EmphasisPanel::dateText(dates::DayNumber day) const {
  // Read at each call, so a newly chosen date format applies the next time the captions are
  // written.
  const dates::DateFormat& format = session_.display().dateFormat();
  return QString::fromStdString(dates::FormatDayNumber(day, format.dateType, format.names));
}

void EmphasisPanel::updateCaptions() {
  const QString chosen = dateText(emphasisDate_);
  const QString today = dateText(session_.plan().today);
  auto setText = [](QPushButton* button, const QString& text) {
    // Captions are recomputed at every plan change while the panel is visible, so a text that
    // stays the same is not set again.
    if (button->text() != text) button->setText(text);
  };
  const int resource = session_.resourceChoice().selectedResource;
  const model::ProjectData& plan = session_.plan();
  // Resource rows count from 1. With no valid row selected the button keeps the text it had.
  if (resource >= 1 && resource <= plan.resourceCount)
    setText(resourceUsers_, "Use a " + QString::fromStdString(plan.resources.name[resource]));
  setText(scheduledActive_, "Are scheduled active on " + chosen);
  // A button shows the doubled ampersand as one.
  setText(dueToStart_, QString("Start between %1 && %2").arg(today, chosen));
  setText(late_, "Late, if percent correct on  " + chosen);
  setText(setToday_, QString("Set \"Today\" as %1").arg(chosen));
  const QString todayText = QString("Reporting as if \"Today\" is %1").arg(today);
  if (today_->text() != todayText) today_->setText(todayText);
}

void EmphasisPanel::emphasise(const QString& step, const std::function<int(model::ProjectData&)>& criterion) {
  // The criterion returns a count, which is reduced here to whether it is above zero. It is
  // captured by reference, so the lambda must not be kept beyond this call.
  session_.edit(step, [&criterion](model::ProjectData& plan) { return criterion(plan) > 0; });
  // Moves the keyboard focus from the button to the calendar grid, whatever the criterion
  // returned.
  calendar_->grid()->setFocus();
}

// Differs from the other criteria: the edit only stores a request in the plan and returns true
// without a count, and the calculation does the marking.
void EmphasisPanel::resourceUsers(int mode) {
  // The calculation marks the users of the resource, so it is part of the step.
  session_.edit("Emphasis: resource users",
                [mode](model::ProjectData& plan) {
                  editing::RequestResourceEmphasis(plan, mode);
                  return true;
                },
                {.marksRecalc = true});
  // Must follow the edit, because the calculation works from the request stored there.
  session_.recalculate();
  calendar_->grid()->setFocus();
}

// These two supply the mode, since addButton accepts only commands without arguments.
void EmphasisPanel::selectedResourceUsers() { resourceUsers(1); }
void EmphasisPanel::anyResourceUsers() { resourceUsers(2); }

void EmphasisPanel::scheduledActive() {
  // Copied so that the lambda carries the day itself and not the panel, and the whole step works
  // with one day.
  const dates::DayNumber day = emphasisDate_;
  emphasise("Emphasis: scheduled active",
            [day](model::ProjectData& plan) { return editing::EmphasiseScheduledActive(plan, day); });
}

void EmphasisPanel::dueToStart() {
  // Only the chosen day is copied; the other end of the range, "today", is read from the plan
  // handed to the edit.
  const dates::DayNumber day = emphasisDate_;
  emphasise("Emphasis: due to start",
            [day](model::ProjectData& plan) { return editing::EmphasiseDueToStart(plan, plan.today, day); });
}

void EmphasisPanel::late() {
  const dates::DayNumber day = emphasisDate_;
  emphasise("Emphasis: late", [day](model::ProjectData& plan) { return editing::EmphasiseLate(plan, day); });
}

void EmphasisPanel::clearAll() {
  // Any answer other than Ok returns before an edit is started, so the plan stays untouched.
  if (session_.prompter().ask("This will clear the existing emphasis on all tasks.", model::Caption::PleaseConfirm,
                              app::ui::Prompter::Ok | app::ui::Prompter::Cancel,
                              app::ui::Prompter::Question) != app::ui::Prompter::Ok)
    return;
  emphasise("Clear all task emphasis", [](model::ProjectData& plan) { return editing::ClearEmphasis(plan); });
}

void EmphasisPanel::setToday() {
  const dates::DayNumber day = emphasisDate_;
  // The recalculation is requested together with the step, so there is no separate recalculate()
  // call as in resourceUsers.
  session_.edit("Today", [day](model::ProjectData& plan) { return editing::SetReportingDate(plan, day); },
                {.recalc = app::ui::Recalc::Now});
  // The step moves the plan's "today", which appears in the label and as the first day of the
  // "Start between" caption.
  updateCaptions();
  calendar_->grid()->setFocus();
}

}  // namespace schedule::ui
