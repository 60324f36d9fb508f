#pragma once
#include <QWidget>

#include "dates/calendar_page.h"
#include "dates/day_number.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace app::ui {
class PlanSession;

// One month page as every calendar of the window shows it: the caption, the
// "<<" "<" ">" ">>" steps, the day names and six weeks of days coloured working
// or non-working from the plan's calendar, one marked day in white.
class CalendarPageWidget : public QWidget {
  Q_OBJECT
 public:
  CalendarPageWidget(PlanSession& session, QWidget* parent);

  void showMonth(dates::PageMonth month);
  void showDay(dates::DayNumber day);
  dates::PageMonth shownMonth() const { return page_.shown; }
  const dates::CalendarPage& page() const { return page_; }
  // The day drawn in white (today, the project start or a task's date); 0 for none.
  void setMarkedDay(dates::DayNumber day);
  dates::DayNumber markedDay() const { return marked_; }
  // The work calendar keeps its year inside the calendar store's years, saying so.
  void setYearLimits(bool workCalendar) { yearLimits_ = workCalendar; }
  // Days outside the store's years drawn plain, not as working days.
  void setPlainOutsideStore(bool plain) { plainOutsideStore_ = plain; }

  // The widget holding the day cells, and where a day's cell lies in it (tests click there).
  QWidget* grid() const { return cells_; }
  QPoint cellCentre(dates::DayNumber day) const;
  QPushButton* stepButton(int index) const { return steps_[index]; }
  // The day the keys stand on: the arrows move it, Page Up and Page Down turn the
  // month, Space or Return picks it as a click would.
  dates::DayNumber cursorDay() const;

 signals:
  void dayClicked(dates::DayNumber day);
  void dayDoubleClicked(dates::DayNumber day);
  void monthShown(dates::PageMonth month);
  void markedDayChanged(dates::DayNumber day);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  friend class CalendarCells;
  void fitCaptionWidth();
  void step(dates::PageMonth (*next)(dates::PageMonth));
  void paintCells(QPainter& painter);
  QRect cellRect(int row, int column) const;
  dates::DayNumber dayAt(const QPoint& pos) const;
  bool onKey(const QKeyEvent& event);

  PlanSession& session_;
  dates::CalendarPage page_;
  dates::DayNumber marked_ = 0;
  dates::DayNumber cursor_ = 0;
  bool yearLimits_ = false;
  bool plainOutsideStore_ = false;
  QLabel* caption_ = nullptr;
  QPushButton* steps_[4] = {};
  QWidget* cells_ = nullptr;
};

}  // namespace app::ui
