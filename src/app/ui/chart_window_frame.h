#pragma once
#include <QWidget>
#include <span>
#include <type_traits>

#include "gfx/mirrored_canvas.h"
#include "gfx/qt/qt_canvas.h"

class QCheckBox;
class QLayout;
class QLabel;
class QPushButton;
class QResizeEvent;
class QScrollBar;
class QVBoxLayout;

namespace app::ui {

class PlanSession;

// What a chart is drawn on: the screen, mirrored over the chart's width in a right-to-left
// layout, so that time runs from the right as the text does.
class ChartCanvas {
 public:
  // Texts are placed by the drawing, mirrored or not, and read as they are written.
  ChartCanvas(QPainter& painter, const QWidget& chart)
      : screen_(painter), mirrored_(screen_, chart.width()), mirror_(chart.isRightToLeft()) {
    painter.setLayoutDirection(Qt::LeftToRight);
  }
  gfx::Canvas& canvas() { return mirror_ ? static_cast<gfx::Canvas&>(mirrored_) : screen_; }

 private:
  gfx::QtCanvas screen_;
  gfx::MirroredCanvas mirrored_;
  bool mirror_;
};

// The tick boxes both charts have. `allLinks` is the box over every link: "Hide all
// dependency links" on the Gantt chart, "All Dependencies" on the PERT chart.
struct ChartBoxes {
  QCheckBox* allLinks = nullptr;
  QCheckBox* criticalLinks = nullptr;
  QCheckBox* selectedTaskLinks = nullptr;
  QCheckBox* showCritical = nullptr;
  QCheckBox* rowNumbers = nullptr;
  QCheckBox* autoPosition = nullptr;
};

enum class ChartRow { Links, Tools };

// One of a window's tick boxes and where the window keeps it.
template <class Boxes>
struct TickBox {
  const char* name;  // the object name, which other code and saved settings may know it by
  const char* caption;
  const char* hint;  // nullptr: the window's own
  QCheckBox* Boxes::*member;
  bool ticked;
  ChartRow row;
};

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

// What the Gantt and PERT windows have in common: the link boxes and the tool row's
// controls above or below the chart, the page label and the scale buttons "<<" and ">>"
// (named ScaleDown and ScaleUp) at the end; they run on into further lines where a narrow
// dock runs out of width, and the chart with a scroll bar to its right and
// one below. F9 recalculates. The main window shows it as a view in a dock. Of the tick boxes,
// the box over every link and the two narrower kinds exclude one another, "Critical this
// colr" and the marginal label after it are written in the colours they name, and while
// "Auto Position Chart" is ticked the chart follows the selected task.
//
// A window builds itself through the add steps in the order its controls are to be
// made, since that is their tab order.
class ChartWindowFrame : public QWidget {
  Q_OBJECT
 public:
  QWidget* chart() const { return chart_; }
  // A position on the chart as its drawing counts it: mirrored in a right-to-left layout.
  QPoint chartPoint(const QPointF& position) const;
  QScrollBar* verticalBar() const { return vertical_; }
  QScrollBar* horizontalBar() const { return horizontal_; }
  QLabel* pageLabel() const { return pageLabel_; }
  QPushButton* scaleDownButton() const { return scaleDown_; }
  QPushButton* scaleUpButton() const { return scaleUp_; }

 protected:
  ChartWindowFrame(PlanSession& session, QWidget* parent);

  // The window's column: the controls, with the chart under them or above them. The link
  // row and the tool row are one run of controls that wraps.
  QVBoxLayout& frameLayout() const { return *layout_; }
  QLayout& linkRow() const { return *linkRow_; }
  QLayout& toolRow() const { return *toolRow_; }
  // Makes the boxes of `table` in its order, each in its row, the marginal label right
  // after "Critical this colr".
  template <class Boxes>
  void addTickBoxes(Boxes& boxes, std::type_identity_t<std::span<const TickBox<Boxes>>> table,
                    const char* marginalCaption) {
    static_assert(std::is_base_of_v<ChartBoxes, Boxes>);
    for (const TickBox<Boxes>& b : table) {
      const bool critical = b.member == &ChartBoxes::showCritical;
      boxes.*b.member = addTickBox(b.name, b.caption, b.hint, b.ticked, b.row, critical ? marginalCaption : nullptr);
    }
    chartBoxes_ = static_cast<const ChartBoxes&>(boxes);
    colourCriticalLabels();
  }
  // Ends both rows' own controls; the tool row goes on with `controls`.
  void addScaleControls(const ScaleControls& controls);
  // `chart` below the rows (above them with `aboveRows`), taking the rest of the window;
  // scrolling repaints it.
  void addChart(QWidget& chart, const char* verticalName, const char* horizontalName, bool aboveRows = false);

  // A scale button asks for a step of -1 or +1.
  virtual void changeScale(int step) = 0;
  // Scrolls the chart so that the task of `row` shows.
  virtual void bringIntoView(int row) = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  PlanSession& session_;

 private:
  // With `marginalCaption`, the box and the marginal label after it are one block.
  QCheckBox* addTickBox(const char* name, const char* caption, const char* hint, bool ticked, ChartRow row,
                        const char* marginalCaption);
  void colourCriticalLabels();
  void followSelectedTask(int row);
  QLayout& rowLayout(ChartRow row) const { return row == ChartRow::Links ? *linkRow_ : *toolRow_; }

  QVBoxLayout* layout_ = nullptr;
  QWidget* controls_ = nullptr;
  QLayout* linkRow_ = nullptr;
  QLayout* toolRow_ = nullptr;
  ChartBoxes chartBoxes_;
  QLabel* marginalLabel_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QPushButton* scaleDown_ = nullptr;
  QPushButton* scaleUp_ = nullptr;
  QWidget* chart_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
};

}  // namespace app::ui
