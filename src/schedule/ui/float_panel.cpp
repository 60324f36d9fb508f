/*
 * Lets the user choose which float marks a task critical and whether float counts calendar days,
 * and shows the smallest float found. The constructor builds the boxes and wires them both ways: a
 * click writes to the session's choices and ends in choiceChanged, which marks the plan and asks
 * for a refresh, while session signals lead to showChoices, which sets the boxes from those same
 * choices. The panel holds no copy of the choices, so the session is the one place to read them.
 */
#include "schedule/ui/float_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/display_settings.h"
#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/setting_values_adapter.h"

namespace schedule::ui {

// An item's position is also its button id and the value kept in critType, so reordering or
// inserting items would change what a stored choice means. Up to 10 days the position is the days
// plus one ("2 days" is 3); after that the steps widen, so "15 days" is 12 and "40 days" is 17.
const char* const FloatPanel::ItemTexts[ItemCount] = {
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "Smallest actual float found"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "0 days  (Classic CPM definition)"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "1 day         "),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "2 days       Quorvel allows you"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "3 days       to flag float of other"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "4 days       than zero to identify"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "5 days       marginally critical"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "6 days       items for attention."),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "7 days"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "8 days       When using non"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "9 days       zero values of"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "10 days     float, only float"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "15 days     measured in "),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "20 days     working days is"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "25 days     meaningful."),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "30 days"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "35 days"),
    QT_TRANSLATE_NOOP("schedule::ui::FloatPanel", "40 days"),
};

FloatPanel::FloatPanel(app::ui::PlanSession& session, QWidget* window) : QFrame(window), session_(session) {
  setObjectName("FloatPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Float and Criticality"), "FloatPanelCloseButton");
  layout->addWidget(new QLabel(tr("Tasks will be marked where Float"), this));
  layout->addWidget(new QLabel(tr("is less than or equal to:"), this));

  auto* group = new QGroupBox(this);
  group->setObjectName("CritType");
  auto* items = new QVBoxLayout(group);
  items->setSpacing(0);
  critType_ = new QButtonGroup(this);
  for (int i = 0; i < ItemCount; ++i) {
    // The table holds only marked source strings; they are translated here, when the panel is
    // made.
    auto* item = new QRadioButton(tr(ItemTexts[i]), group);
    item->setObjectName(QString("CritType%1").arg(i));
    critType_->addButton(item, i);
    items->addWidget(item);
  }
  layout->addWidget(group);

  calendarFloat_ = new QCheckBox(tr("Float is Calendar Days"), this);
  calendarFloat_->setObjectName("CalendarFloat");
  layout->addWidget(calendarFloat_);
  smallestFloat_ = new QLabel(this);
  smallestFloat_->setObjectName("SmallestFloatLabel");
  layout->addWidget(smallestFloat_);
  hide();

  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  // Only the user's clicks change the choices; showing them does not.
  connect(critType_, &QButtonGroup::idClicked, this, [this](int item) {
    // A click on the item already chosen still arrives here, and must not cost a recalculation.
    if (session_.choices().critType == item) return;
    session_.choices().critType = item;
    choiceChanged();
  });
  connect(calendarFloat_, &QCheckBox::clicked, this, [this](bool on) {
    app::ui::SessionSettingValues settings(session_.settings());
    // The setting is stored ahead of the comparison below, so a click records it even when the
    // session's choice already agrees.
    app::StoreCalendarFloat(settings, on);
    if (session_.choices().floatCalendarDays == on) return;
    session_.choices().floatCalendarDays = on;
    choiceChanged();
  });
  // The label stays empty until the first recalculation after the panel is made.
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this,
          [this] { smallestFloat_->setText(tr("Smallest float last pass %1").arg(session_.plan().smallestFloat)); });
  // An open brings the plan's own choices.
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, &FloatPanel::showChoices);
  connect(&session_, &app::ui::PlanSession::choicesChanged, this, &FloatPanel::showChoices);
}

void FloatPanel::open() {
  showChoices();
  show();
  raise();
}

void FloatPanel::showChoices() {
  const project::CalculationChoices& choices = session_.choices();
  // The handlers listen for clicks, which setChecked does not send; the blockers also keep the
  // group's and the box's other signals quiet while they are set.
  const QSignalBlocker blockItems(critType_);
  const QSignalBlocker blockBox(calendarFloat_);
  // No item chosen acts as the first item but shows none.
  if (QAbstractButton* item = critType_->button(choices.critType)) {
    item->setChecked(true);
  } else if (QAbstractButton* checked = critType_->checkedButton()) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
    // moment. A critType of 18, for example, has no button, since the ids run from 0 to 17, and
    // the old mark would otherwise stay on show.
    critType_->setExclusive(false);
    checked->setChecked(false);
    critType_->setExclusive(true);
  }
  calendarFloat_->setChecked(choices.floatCalendarDays);
}

// The dates follow on the next tick, after the click has returned.
void FloatPanel::choiceChanged() {
  // Both click handlers return early when nothing changed, so reaching this point means the dates
  // are out of date.
  session_.plan().recalcNeeded = 1;
  session_.session().refresh.Request(editing::DeferredRefresh::NextTick);
}

}  // namespace schedule::ui
