/*
 * Shows a month of the plan's working days with a colour legend and a button back to today. The
 * panel keeps no calendar data: a click on a day goes to the session, which changes the plan, and
 * the session's signals then bring the panel up to date.
 */
#include "dates/ui/work_calendar_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/calendar_page_widget.h"
#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/qt_colour.h"
#include "model/project_data.h"
#include "style/colour_items.h"

namespace dates::ui {

WorkCalendarPanel::WorkCalendarPanel(app::ui::PlanSession& session, QWidget* window)
    : QFrame(window), session_(session) {
  setObjectName("WorkCalendar");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Work Day Calendar:"), "Button10");
  close_ = close;
  page_ = new app::ui::CalendarPageWidget(session_, this);
  page_->setObjectName("Calendar");
  page_->setYearLimits(true);
  page_->setMarkedDay(session_.plan().today);
  layout->addWidget(page_, 1);
  legend_[0] = new QLabel(tr("Working Day"), this);
  legend_[1] = new QLabel(tr("Non-Working"), this);
  auto* legend = new QHBoxLayout;
  for (QLabel* label : legend_) {
    // A label does not paint its background by default, so without this the legend colours set in
    // the palette would not show.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    legend->addWidget(label, 1);
  }
  layout->addLayout(legend);
  layout->addWidget(new QLabel(tr("Click on a date-> to alter its status"), this));
  currentMonth_ = new QPushButton(tr("Current Month"), this);
  currentMonth_->setObjectName("CurrentMonth");
  layout->addWidget(currentMonth_);
  // The panel is worked with the mouse; the keys stay with the task grid.
  for (QPushButton* button : {close_, currentMonth_}) button->setFocusPolicy(Qt::NoFocus);
  showLegendColours();

  // Only this way of hiding emits closed(). setShowing(false) hides silently, as its caller
  // already knows the state.
  connect(close_, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  connect(currentMonth_, &QPushButton::clicked, this, [this] { page_->showDay(session_.plan().today); });
  // Queued: the plan changes after the click on the day has returned.
  connect(
      page_, &app::ui::CalendarPageWidget::dayClicked, this,
      [this](dates::DayNumber day) { session_.flipWorkingDay(day); }, Qt::QueuedConnection);
  // Moves the mark without asking for another month, unlike the handler for fileStateChanged,
  // which calls showDay().
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] { page_->setMarkedDay(session_.plan().today); });
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, &WorkCalendarPanel::showLegendColours);
  // A plan opened or started brings its own "today".
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, [this] { page_->showDay(session_.plan().today); });
}

// The item order must match legend_: 0 is working, 1 is non-working. Each label's palette is
// copied and only its background role replaced, so the other colours stay. It runs once at
// construction, after the labels exist, and again when the colours change.
void WorkCalendarPanel::showLegendColours() {
  const style::ColourTable& colours = session_.display().colours();
  const style::ColourItemId items[2] = {style::ColourWorkingDays, style::ColourNonWorkingDays};
  for (int i = 0; i < 2; ++i) {
    QPalette palette = legend_[i]->palette();
    palette.setColor(QPalette::Window, app::ui::ToQColor(colours.Get(items[i])));
    legend_[i]->setPalette(palette);
  }
}

void WorkCalendarPanel::setShowing(bool on) {
  if (!on) {
    hide();
    return;
  }
  show();
  raise();
}

}  // namespace dates::ui
