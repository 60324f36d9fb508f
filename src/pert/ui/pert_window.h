#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/ui/chart_window_frame.h"
#include "pert/box_positions.h"
#include "pert/network_layout.h"

class QByteArray;
class QHBoxLayout;
class QLineEdit;
class PertChartEditing;
class QImage;
class QVBoxLayout;

// The PERT chart has the tick boxes both charts have, and no others.
using PertBoxes = app::ui::ChartBoxes;

// The PERT chart window: the plan as a network of boxes on a grid of cells, with its
// check boxes, scale buttons, automatic layout and scroll bars. While the window shows,
// unplaced tasks get their cells when the plan changes, before the chart is drawn; a click on a box selects that
// task in the task grid, and the chart edits the plan (see PertChartEditing). Shown and
// hidden, never destroyed until exit.
class PertWindow : public app::ui::ChartWindowFrame {
  Q_OBJECT
 public:
  explicit PertWindow(app::ui::PlanSession& session, QWidget* parent = nullptr);

  const PertBoxes& boxes() const { return boxes_; }
  PertChartEditing& editing() const { return *editing_; }
  // What the chart shows now.
  pert::NetworkView view() const;
  pert::NetworkOptions options() const;
  // The task whose box is under a point of the chart, 0 for an empty cell.
  int taskAt(const QPoint& pos) const;
  // The sheets a printout takes now, as the window shows them.
  int pageCount() const { return static_cast<int>(std::min<int64_t>(pageCount_, INT_MAX)); }
  // The pictures the window copies to the clipboard: the whole diagram as SVG and PNG,
  // and the part shown without its cell grid and selection.
  QByteArray wholeDiagramSvg() const;
  // The whole diagram as a bitmap, at most MaxBitmapSide pixels across and down.
  QImage wholeDiagramImage() const;
  static constexpr int MaxBitmapSide = 4000;
  QImage shownPart() const;

 public slots:
  // Recalculates, then prints every page of the network (or writes them to a PDF file).
  void print();

 signals:
  // File › Save Plan: the plan is saved as the main window's Save saves it.
  void saveRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend class PertChart;
  void build();
  void buildMenus(QVBoxLayout& layout);
  void buildTaskEdits(QHBoxLayout& row);
  // The name and duration of the task grid's current row, in the two edits; `anotherTask`
  // when the current row itself changed.
  void showCurrentTask(bool anotherTask);
  // Places the boxes of unplaced tasks, after the change that asked for it has returned.
  void placeLater();
  void placeBoxes();
  void updateRanges();
  void changeScale(int step) override;
  // "Auto Align Pert Nodes": every box by network level, once the user confirms.
  void autoAlign();
  void bringIntoView(int row) override;
  void paintChart(QPainter& painter);
  void countPages();
  void copyWholeDiagram();
  void copyShownPart();

  PertBoxes boxes_;
  QLineEdit* taskName_ = nullptr;
  QLineEdit* duration_ = nullptr;
  PertChartEditing* editing_ = nullptr;
  int64_t pageCount_ = 0;
  pert::Placement placement_;
  bool placing_ = false;
};
