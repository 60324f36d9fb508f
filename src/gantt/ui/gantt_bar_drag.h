#pragma once
#include <QPoint>
#include <QString>
#include <Qt>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace app::ui {
class PlanSession;
}
class GanttWindow;

// Editing on the Gantt chart with the mouse. A press on a bar's right end and a drag
// change its duration, in whole working or calendar days as the task counts them; a drag
// of the bar itself puts its "Can't start before" on the day it is dropped; Ctrl and a
// drag from one bar to another link the two, finish to start. While the button is held the
// bar shows where it will land and a tooltip gives the date; Esc drops the drag. A double
// click on a bar opens the precedent panel of its task. Each change is one undo step of the
// session, refused with the program's messages where a typed or drawn change would be.
// Group rows take no drag.
class GanttBarDrag {
 public:
  enum class Grip { None, Finish, Start, Link };

  GanttBarDrag(GanttWindow& window, app::ui::PlanSession& session, QWidget& chart);

  // What a press at `at` would do.
  Grip gripAt(QPoint at, Qt::KeyboardModifiers modifiers, int* row = nullptr) const;
  bool dragging() const { return grip_ != Grip::None; }

  // Each returns whether it took the event.
  bool press(const QMouseEvent& event);
  void move(const QMouseEvent& event);
  bool release(const QMouseEvent& event);
  bool key(const QKeyEvent& event);
  bool doubleClick(const QMouseEvent& event);
  // The landing bar, or the link being drawn, over the chart.
  void paint(QPainter& painter) const;

 private:
  struct Landing {
    int left = 0;
    int right = 0;
    int duration = 0;
    int start = 0;   // day numbers
    int finish = 0;
    int target = 0;  // the task a link goes to, 0 for none yet
  };
  Landing landing() const;
  QString tip(const Landing& landing) const;
  void showTip(QPoint at);
  void cancel();
  void commit(Grip grip, int row, const Landing& landing);

  GanttWindow& window_;
  app::ui::PlanSession& session_;
  QWidget& chart_;
  Grip grip_ = Grip::None;
  bool moved_ = false;  // past the drag distance: a press without it is a click
  int row_ = 0;
  QPoint pressed_;
  QPoint now_;
};
