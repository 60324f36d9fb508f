/*
 * Shows which tasks precede and follow the current one, as a grid of precedents beside a list of
 * dependents. UpdatePrecedenceList is the centre: it has the editing layer build a view of the
 * current task, copies the strings into both widgets and keeps the row links for painting the
 * cells. Clicks run the other way, reading a task number back out of the displayed text and making
 * that task current through the task grid panel. The plan, the current row and the command table
 * are reached through the main window.
 */
#include "app/ui/precedence_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/main_window.h"
#include "app/ui/qt_colour.h"
#include "app/ui/string_grid.h"
#include "app/ui/task_grid_panel.h"
#include "app/ui/task_options_panel.h"
#include "app/ui/tool_tip_panel.h"
#include "editing/precedence_view.h"

namespace app::ui {
namespace {

// Base unit of the grid's widths: column 0 takes half of it, and the name column and the whole
// grid take multiples of it less fixed amounts.
constexpr int kLagColWidth = 74;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The dependents list reports presses of either button and mouse moves.
class DependentList : public QListWidget {
 public:
  DependentList(PrecedencePanel& panel, QWidget* parent) : QListWidget(parent), panel_(panel) {
    // Without tracking, Qt reports moves only while a button is held, and the tip would not follow
    // a hovering mouse.
    setMouseTracking(true);
    setObjectName("DependentListBox");
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The base class goes first, so the selection is settled before the panel reacts. The panel's
    // handler can clear and refill this list, so it gets only a row number and the index is not
    // used afterwards.
    QListWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
      panel_.DependentListBoxClick(index.row());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    QListWidget::mouseMoveEvent(event);
    panel_.DependentListBoxMouseMove(event->position().toPoint());
  }

 private:
  PrecedencePanel& panel_;
};

}  // namespace

PrecedencePanel::PrecedencePanel(TQuorvelF1& main, QWidget* parent) : main_(main) {
  box_ = new QWidget(parent);
  box_->setObjectName("PrecedenceArea");
  auto* layout = new QVBoxLayout(box_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Precedence Details:", box_));
  // Adding, editing and deleting precedents arrive with the precedent panel.
  for (auto [name, text] : {std::pair{"AddPrecedent", "Add Precedent"}, std::pair{"EditPrecedent", "Edit Precedent"},
                            std::pair{"DeletePrecedent", "Delete Precedent"}}) {
    auto* button = new QPushButton(text, box_);
    button->setObjectName(name);
    button->setEnabled(false);
    top->addWidget(button);
  }
  top->addStretch(1);
  auto* goBack2 = new QPushButton("Go Back", box_);
  goBack2->setObjectName("GoBack2");
  goBack2->setEnabled(false);
  top->addWidget(goBack2);
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  lagGrid_ = new StringGrid(box_);
  lagGrid_->setObjectName("LagGrid");
  body->addWidget(lagGrid_);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Dependents:", box_));
  dependents_ = new DependentList(*this, box_);
  dependents_->setToolTip(QString());
  QPalette palette = dependents_->palette();
  palette.setColor(QPalette::Base, ToQColor(editing::DependentListColour));
  palette.setColor(QPalette::Text, ToQColor(editing::DependentListTextColour));
  dependents_->setPalette(palette);
  right->addWidget(dependents_, 1);
  body->addLayout(right, 1);
  layout->addLayout(body, 1);
  setUpLagGrid();

  // The lambdas use this panel, while main_ as context only ends the connections when main_ goes,
  // so the panel must live as long as the grid can send signals.
  QObject::connect(lagGrid_, &StringGrid::mousePressed, &main_,
                   [this](Qt::MouseButton b, const QPoint& p) { LagGridMouseDown(b, p); });
  // A double click edits the precedent, or adds one to a task without any.
  QObject::connect(lagGrid_, &QAbstractItemView::doubleClicked, &main_, [this] {
    if (main_.windowState().insertPanelShowing) return;
    // The displayed text decides: the placeholder in the first data row means add, anything else
    // means edit.
    const bool none = lagGrid_->cell(1, 1) == editing::NoPrecedentText;
    main_.commands().run(none ? "AddPrecedent" : "EditPrecedent");
  });
  lagGrid_->setDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect, bool) { return LagGridDrawCell(p, c, r, rect); });
  // Insert and Delete belong to the precedent panel; the keys never reach the grid's own handling.
  lagGrid_->setKeyDown([this](QKeyEvent& e) {
    // The comma operator runs the command and then yields true, so the key counts as handled
    // whatever the command did.
    if (e.key() == Qt::Key_Insert) return main_.commands().run("AddPrecedent"), true;
    if (e.key() == Qt::Key_Delete) return main_.commands().run("DeletePrecedent"), true;
    return false;
  });
}

void PrecedencePanel::setUpLagGrid() {
  lagGrid_->setDefaultColWidth(kLagColWidth);
  lagGrid_->setColCount(5);
  // One title row and one data row, the same minimum that UpdatePrecedenceList keeps for a task
  // without precedents.
  lagGrid_->setRowCount(2);
  lagGrid_->setFixedRows(1);
  lagGrid_->setFixedCols(1);
  lagGrid_->setColWidth(0, kLagColWidth / 2);
  // With a unit of 74, column 0 is 37 wide, the name column 5 * 74 - 40 = 330 and the other three
  // 74 each, 589 in all. The grid is 629 + 26 - 40 = 615 wide, which leaves 26 over. The 40 is
  // taken off both the name column and the total, so change them together.
  lagGrid_->setColWidth(1, kLagColWidth * 5 - 40);
  lagGrid_->setFixedWidth(static_cast<int>(kLagColWidth * 8.5) + 26 - 40);
  lagGrid_->setMinimumHeight(80);
  for (int c = 0; c < editing::LagGridColumns; ++c) lagGrid_->setCell(c, 0, editing::LagGridTitles[c]);
  // Until a task is chosen the name column has a plain title; each refresh names the task.
  lagGrid_->setCell(1, 0, "Task");
  lagGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void PrecedencePanel::UpdatePrecedenceList() {
  model::ProjectData& plan = *main_.programState().plan;
  // This test precedes the Cancel, so a bulk update leaves the refresh state untouched.
  if (plan.bulkUpdate) return;
  main_.windowState().refresh.Cancel();
  const int t = main_.currentRow();
  // Tasks are numbered from 1. With no valid task current, the grid and list keep what they last
  // showed.
  if (t < 1 || t > plan.taskCount) return;

  const editing::PrecedenceView view = editing::BuildPrecedenceView(plan, t);
  // LagGridDrawCell combines these links with the cell texts, so both must come from the same
  // view.
  lagGridLinks_ = view.rowLinks;
  // At least one data row is kept: no precedents give rows = 1, filled with blanks by the loop
  // below, while three precedents fill grid rows 1 to 3 under the title.
  const int rows = static_cast<int>(std::max<size_t>(1, view.rows.size()));
  lagGrid_->setRowCount(rows + 1);
  lagGrid_->setCell(1, 0, Q(view.precedentsTitle));
  for (int k = 0; k < rows; ++k)
    for (int c = 0; c < editing::LagGridColumns; ++c)
      lagGrid_->setCell(c, k + 1, k < static_cast<int>(view.rows.size()) ? Q(view.rows[k][c]) : QString());
  main_.taskOptions().setCaptions(Q(view.rowTypeCaption), Q(view.dayTypeCaption), Q(view.rowOptionsCaption));
  dependents_->clear();
  for (const auto& item : view.dependents) dependents_->addItem(Q(item));
  // Edit and Delete arrive with the precedent panel; until then they stay disabled.
  main_.commands().run("EnablePrecedentEditing");
  main_.commands().run("UpdateFinishCalendar");
  if (plan.recalcNeeded && main_.action("AutoRecalc")->isChecked()) main_.ForwardTime();
  // Built after the possible recalculation, so the lists are taken from the plan as ForwardTime
  // leaves it.
  main_.windowState().relations = editing::BuildRelationLists(plan, t);

  const int last = lagGrid_->rowCount() - 1;
  // The remembered row is used only if it still exists. With last = 3, a remembered 2 stays 2, but
  // 0 (the title row) or 5 gives 3.
  const int row = rememberedRow_ >= 1 && rememberedRow_ <= last ? rememberedRow_ : last;
  lagGrid_->setCurrentCell(1, row);
  lagGrid_->viewport()->update();
  main_.taskGrid()->viewport()->update();
}

void PrecedencePanel::enableForTask(bool task) { lagGrid_->setEnabled(task); }

void PrecedencePanel::DependentListBoxClick(int index) {
  QListWidgetItem* item = dependents_->item(index);
  if (!item) return;
  main_.commands().run("LagEnterCancel");
  // The number is read from the item before UpdatePrecedenceList clears the list, which deletes
  // the item.
  const int row = editing::DependentItemRow(item->text().toStdString());
  if (row < 1 || row > main_.programState().plan->taskCount) return;
  // Keeps the task grid's column but never goes below column 1.
  main_.taskGridPanel().makeCurrent(row, std::max(1, main_.taskGrid()->col()));
  UpdatePrecedenceList();
  main_.taskGrid()->setFocus();
}

void PrecedencePanel::DependentListBoxMouseMove(const QPoint& pos) {
  QListWidgetItem* item = dependents_->itemAt(pos);
  ToolTipPanel& tip = main_.toolTip();
  if (!item) {
    tip.hide();
    return;
  }
  const auto lines = editing::DependentItemTooltip(item->text().toStdString());
  const QFontMetrics metrics = main_.fontMetrics();
  // The wider line plus 10 sets how far left the tip starts. With a width of 190, a mouse at x =
  // 300 puts it at 110, and one at x = 100 puts it at 0.
  const int width =
      std::max(metrics.horizontalAdvance(Q(lines[0])), metrics.horizontalAdvance(Q(lines[1]))) + 10;
  const QPoint at = dependents_->viewport()->mapTo(&main_, pos);
  // Left of the mouse, so it stays inside the window.
  tip.showTwoLines(Q(lines[0]), Q(lines[1]), QPoint(std::max(0, at.x() - width), at.y() + 15));
}

// Works out each cell's look at paint time from the plan, the stored links and the cell's plain
// text, then draws it completely and returns true.
bool PrecedencePanel::LagGridDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  const model::ProjectData& plan = *main_.programState().plan;
  editing::LagCellContext context;
  context.currentTask = main_.currentRow();
  // Palette colours go to the editing layer as style::Colour, and the colours it returns are
  // converted back for painting.
  context.gridColour = FromQColor(lagGrid_->palette().base().color());
  context.fixedColour = FromQColor(lagGrid_->palette().button().color());
  const auto style = editing::LagGridCellStyle(plan, lagGridLinks_, main_.programState().colours, col, row,
                                               lagGrid_->cell(col, row).toStdString(), context);
  painter.save();
  painter.fillRect(rect, ToQColor(style.background));
  painter.setPen(lagGrid_->palette().mid().color());
  // Only the right and bottom edges are drawn, so neighbouring cells share one line.
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.setPen(ToQColor(style.textColour));
  painter.drawText(rect.adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(style.text));
  if (!style.specialText.empty()) {
    painter.setPen(ToQColor(style.specialColour));
    // The special text starts a fixed distance from the right edge and is painted after the main
    // text, so it lies on top where they meet.
    painter.drawText(QRect(rect.right() - editing::SpecialTextRightOffset, rect.top(),
                           editing::SpecialTextRightOffset, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Q(style.specialText));
  }
  painter.restore();
  return true;
}

void PrecedencePanel::LagGridMouseDown(Qt::MouseButton button, const QPoint& pos) {
  if (main_.windowState().insertPanelShowing) return;
  const int row = lagGrid_->rowAtPoint(pos);
  if (row < 1) return;
  // Either button selects the row, but only the right one goes on to jump to the precedent.
  lagGrid_->setCurrentCell(1, row);
  if (button != Qt::RightButton) return;
  // Column 0 supplies the precedent's task number, and a result outside 1 to taskCount, as a blank
  // row may give, leaves the current task alone.
  const int precedent = editing::LeadingRowNumber(lagGrid_->cell(0, row).toStdString());
  if (precedent >= 1 && precedent <= main_.programState().plan->taskCount)
    main_.taskGridPanel().makeCurrent(precedent, std::max(1, main_.taskGrid()->col()));
}

}  // namespace app::ui
