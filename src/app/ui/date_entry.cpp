#include "app/ui/date_entry.h"

#include "app/ui/calendar_page_widget.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "dates/date_reader.h"

namespace app::ui {

DateEntry::DateEntry(PlanSession& session, CalendarPageWidget& page, QWidget* parent)
    : QLineEdit(parent), session_(session), page_(page) {
  setToolTip(tr("Type a date in the chosen date format, or pick a day on the page"));
  const QFontMetrics metrics(font());
  setMinimumWidth(metrics.horizontalAdvance("00-0000-0000") + 12);
  connect(&page_, &CalendarPageWidget::markedDayChanged, this, &DateEntry::showDay);
  connect(&session_.display(), &DisplaySettings::dateFormatChanged, this, [this] { showDay(shown_); });
  connect(this, &QLineEdit::textEdited, this, &DateEntry::follow);
  // Entered once the key or the focus change has returned: the plan may change and a
  // message may take the focus.
  connect(this, &QLineEdit::editingFinished, this,
          [this] { QMetaObject::invokeMethod(this, &DateEntry::enter, Qt::QueuedConnection); });
  showDay(page_.markedDay());
}

void DateEntry::showDay(dates::DayNumber day) {
  shown_ = day;
  // What the user is typing stays until it is entered.
  if (hasFocus() && isModified()) return;
  setText(day == dates::NoDate ? QString() : QString::fromStdString(session_.display().dateFormat().Format(day)));
}

void DateEntry::follow(const QString& text) {
  const dates::DateFormat& format = session_.display().dateFormat();
  if (const auto day = dates::ReadDayNumber(text.toStdString(), format.dateType, format.names)) page_.showDay(*day);
}

void DateEntry::enter() {
  if (entering_ || !isModified()) return;
  entering_ = true;
  setModified(false);
  const QString typed = text();
  const dates::DateFormat& format = session_.display().dateFormat();
  const auto day = dates::ReadDayNumber(typed.toStdString(), format.dateType, format.names);
  // The box shows its date again before anything else is told.
  showDay(shown_);
  if (day) {
    page_.showDay(*day);
    emit dateEntered(*day);
  } else if (!typed.trimmed().isEmpty()) {
    page_.showDay(shown_);
    const QString example = QString::fromStdString(format.Format(session_.plan().today));
    session_.prompter().inform(
        tr("\"%1\" is not a date. Please type a date as the chosen date format writes it, for example %2.")
            .arg(typed, example),
        model::Caption::InvalidAction, Prompter::Warning);
  }
  entering_ = false;
}

}  // namespace app::ui
