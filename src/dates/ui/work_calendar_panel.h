#pragma once
#include <QFrame>

class QLabel;
class QPushButton;

namespace app::ui {
class CalendarPageWidget;
class PlanSession;
}  // namespace app::ui

namespace dates::ui {

// "Work Day Calendar:": a month of the plan's working-day calendar floating over the
// window. A click on a day makes it working or non-working; "today" shows in white.
class WorkCalendarPanel : public QFrame {
  Q_OBJECT
 public:
  WorkCalendarPanel(app::ui::PlanSession& session, QWidget* window);

  app::ui::CalendarPageWidget& page() const { return *page_; }
  QPushButton* currentMonthButton() const { return currentMonth_; }
  QPushButton* closeButton() const { return close_; }
  // Shown or hidden with the tool button, kept inside the window.
  void setShowing(bool on);

 signals:
  // "X" hid the panel: the tool button is released.
  void closed();

 private:
  void showLegendColours();

  app::ui::PlanSession& session_;
  app::ui::CalendarPageWidget* page_ = nullptr;
  QPushButton* currentMonth_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* legend_[2] = {};
};

}  // namespace dates::ui
