#pragma once
#include <QFrame>
#include <functional>

#include "dates/day_number.h"

namespace model {
struct ProjectData;
}

class QLabel;
class QPushButton;

namespace app::ui {
class CalendarPageWidget;
class DateEntry;
class PlanSession;
}  // namespace app::ui

namespace schedule::ui {

// Automatic emphasis: marks the tasks that meet a criterion on a day chosen on the
// panel's calendar, clears all emphasis, and moves the reporting date "Today".
class EmphasisPanel : public QFrame {
  Q_OBJECT
 public:
  EmphasisPanel(app::ui::PlanSession& session, QWidget* window);

  // The "!" button and Options > Automatic Emphasis ...
  void setShowing(bool on);
  // The buttons and label that name dates follow the chosen day and "today".
  void updateCaptions();

  dates::DayNumber emphasisDate() const { return emphasisDate_; }
  app::ui::CalendarPageWidget& calendar() const { return *calendar_; }
  // The chosen day typed in the chosen date format.
  app::ui::DateEntry* dateEntry() const { return entry_; }
  // The criteria whose captions name the selected resource or a day.
  QPushButton* resourceUsersButton() const { return resourceUsers_; }
  QPushButton* scheduledActiveButton() const { return scheduledActive_; }
  QPushButton* dueToStartButton() const { return dueToStart_; }
  QPushButton* lateButton() const { return late_; }
  QPushButton* setTodayButton() const { return setToday_; }
  QLabel* todayLabel() const { return today_; }

 signals:
  // "X" hid the panel: the "!" button is released.
  void closed();

 private:
  QPushButton* addButton(const char* name, const QString& text, void (EmphasisPanel::*command)());
  QString dateText(dates::DayNumber day) const;
  // The day every date criterion and "Set \"Today\"" refer to, picked or typed.
  void chooseDay(dates::DayNumber day);
  // Each criterion is one undoable step; the grid repaints through the session.
  void emphasise(const QString& step, const std::function<int(model::ProjectData&)>& criterion);
  // The next calculation emphasises the tasks using the selected (1) or any (2) resource.
  void resourceUsers(int mode);
  void selectedResourceUsers();
  void anyResourceUsers();
  void scheduledActive();
  void dueToStart();
  void late();
  void clearAll();
  void setToday();

  app::ui::PlanSession& session_;
  dates::DayNumber emphasisDate_ = 0;
  app::ui::CalendarPageWidget* calendar_ = nullptr;
  app::ui::DateEntry* entry_ = nullptr;
  QPushButton* resourceUsers_ = nullptr;
  QPushButton* scheduledActive_ = nullptr;
  QPushButton* dueToStart_ = nullptr;
  QPushButton* late_ = nullptr;
  QPushButton* setToday_ = nullptr;
  QLabel* today_ = nullptr;
};

}  // namespace schedule::ui
