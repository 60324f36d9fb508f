#pragma once
#include <QLineEdit>

#include "dates/day_number.h"

namespace app::ui {
class CalendarPageWidget;
class PlanSession;

// A box where the date of a month page is typed in the chosen date format. It shows
// the page's marked day; while the user types, the page turns to the month of the
// date typed so far. Return or leaving the box enters the date: one that reads is
// told through dateEntered, one that does not is refused with a message and the box
// shows its date again, so nothing changes.
class DateEntry : public QLineEdit {
  Q_OBJECT
 public:
  DateEntry(PlanSession& session, CalendarPageWidget& page, QWidget* parent);

  // The day the box shows when the user has not typed (the page's marked day).
  dates::DayNumber shownDay() const { return shown_; }

 signals:
  // A typed date that reads, once the key or the focus change that entered it has returned.
  void dateEntered(dates::DayNumber day);

 private:
  void showDay(dates::DayNumber day);
  void follow(const QString& text);
  void enter();

  PlanSession& session_;
  CalendarPageWidget& page_;
  dates::DayNumber shown_ = dates::NoDate;
  bool entering_ = false;
};

}  // namespace app::ui
