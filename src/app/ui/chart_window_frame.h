#pragma once
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

namespace app::ui {

class PlanSession;

// The right end of a chart window's tool row: the page label, the words before the
// scale buttons, and what "<<" and ">>" do.
struct ScaleControls {
  const char* pageName;
  const char* pageText;
  const char* captionName;
  const char* caption;
  const char* downHint;
  const char* upHint;
};

// What the Gantt and PERT windows have in common: a row of link boxes and a tool row
// above the chart, the page label and the scale buttons "<<" and ">>" (named ScaleDown
// and ScaleUp) at the tool row's end, and the chart with a scroll bar to its right and
// one below. F9 recalculates; closing the window tells closedByUser.
//
// A window builds itself through the add steps in the order its controls are to be
// made, since that is their tab order.
class ChartWindowFrame : public QWidget {
  Q_OBJECT
 public:
  QWidget* chart() const { return chart_; }
  QScrollBar* verticalBar() const { return vertical_; }
  QScrollBar* horizontalBar() const { return horizontal_; }
  QLabel* pageLabel() const { return pageLabel_; }
  QPushButton* scaleDownButton() const { return scaleDown_; }
  QPushButton* scaleUpButton() const { return scaleUp_; }

 signals:
  // The user closed the window: the main window's button for it is released.
  void closedByUser();

 protected:
  ChartWindowFrame(PlanSession& session, QWidget* parent);

  // The window's column: the link row and the tool row, then the chart once added.
  QVBoxLayout& frameLayout() const { return *layout_; }
  QHBoxLayout& linkRow() const { return *linkRow_; }
  QHBoxLayout& toolRow() const { return *toolRow_; }
  // Ends both rows' own controls; the tool row goes on with `controls`.
  void addScaleControls(const ScaleControls& controls);
  // `chart` below the rows, taking the rest of the window; scrolling repaints it.
  void addChart(QWidget& chart, const char* verticalName, const char* horizontalName);

  // A scale button asks for a step of -1 or +1.
  virtual void changeScale(int step) = 0;

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  PlanSession& session_;

 private:
  QVBoxLayout* layout_ = nullptr;
  QHBoxLayout* linkRow_ = nullptr;
  QHBoxLayout* toolRow_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QPushButton* scaleDown_ = nullptr;
  QPushButton* scaleUp_ = nullptr;
  QWidget* chart_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
};

}  // namespace app::ui
