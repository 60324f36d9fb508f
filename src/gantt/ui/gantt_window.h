#pragma once
#include "app/ui/chart_window_frame.h"
#include "gantt/chart_layout.h"
#include "gantt/gantt_pages.h"

class QLayout;
class QCheckBox;
class QWheelEvent;

// The Gantt chart's tick boxes: those both charts have, and "Show Float".
struct GanttBoxes : app::ui::ChartBoxes {
  QCheckBox* showFloat = nullptr;
  QCheckBox* namesBesideBars = nullptr;
  QCheckBox* baseline = nullptr;
};

// The Gantt chart window: the plan as bars over a date axis, with its check boxes,
// scale buttons and scroll bars. It never edits the plan beyond its own scale; a
// click on a bar selects that task in the task grid. Its rows are the task grid's
// (`SharedRows`): the same height, the same task at the top, scrolled together.
// Ctrl+wheel changes the time scale. Shown and hidden, never destroyed until exit.
class GanttWindow : public app::ui::ChartWindowFrame {
  Q_OBJECT
 public:
  explicit GanttWindow(app::ui::PlanSession& session, QWidget* parent = nullptr);

  const GanttBoxes& boxes() const { return boxes_; }
  // What the chart shows now, as drawn last.
  gantt::ChartView view() const;
  gantt::ChartOptions options() const;
  // The task row under a point of the chart, 0 for none.
  int rowAt(const QPoint& pos) const;

 public slots:
  // Recalculates, then prints every page of the chart (or writes them to a PDF file).
  void print();
  // Recalculates, then puts the visible chart on the clipboard as a bitmap and as SVG.
  void copyToClipboard();

 signals:
  // "Restore all windows to default positions" was pressed.
  void defaultWindowsRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend class GanttChart;
  void build();
  void addOutputButtons(QLayout& row);
  // The page label's "%d printed pages": what Print would take on the paper it would use.
  // Counting measures on a printer's paper, so it follows the redraws, never within one.
  void schedulePageCount();
  void countPages();
  gantt::PrintOptions printOptions();
  void updateRanges();
  // The vertical bar and the view follow the grid's top row and row height.
  void followSharedRows();
  // Asks the grid for `row` at the top and shows it at the chart's top, where the grid may
  // stop short of it at its end.
  void scrollRowsTo(int row);
  void showFirstRow(int row);
  // Scrolls the days so that the task of `row` starts in view, as auto position does.
  void showDaysOf(int row);
  void wheel(QWheelEvent& event);
  void changeScale(int step) override;
  void stepScale(int step);
  void bringIntoView(int row) override;
  void paintChart(QPainter& painter);

  GanttBoxes boxes_;
  bool pageCountDue_ = false;
  int beyondGrid_ = 0;  // rows the chart is scrolled past the grid's top row
  // A press on the chart selects a task it shows: the chart stays put under the pointer.
  bool pressed_ = false;
};
