/*
 * Shows the undo entries of task spreads in a read-only grid, one row per entry. fill() rebuilds
 * the rows from the session's plan, and selectEntryOfCurrentTask() then moves the grid's current
 * cell to the current task's entry. Changes to the plan queue a refill and a change of task queues
 * a new selection, both only while the panel is visible.
 */
#include "schedule/ui/undo_chain_panel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "schedule/undo_chain.h"

namespace schedule::ui {

UndoChainPanel::UndoChainPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("UndoChainPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Undo Chain"), "CloseUndoChain");
  grid_ = new QTableWidget(0, 5, this);
  grid_->setObjectName("UndoGrid");
  grid_->setAccessibleName(tr("Undo Chain"));
  grid_->setHorizontalHeaderLabels({tr("Time change was made"),
                                    tr("Task changed (other details are what they were changed from)"), tr("Duration"),
                                    tr("Resource"), tr("Amount")});
  int column = 0;
  for (int width : {140, 300, 60, 140, 60}) grid_->setColumnWidth(column++, width);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setToolTip(tr("To close this panel uncheck  Options...  Show Undo Chain"));
  layout->addWidget(grid_);
  connect(close, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // The lines name the task and the resource each spread changed, as they are named now.
  using editing::PlanGroup;
  session_.followChanges(this, PlanGroup::UndoChain | PlanGroup::Rows | PlanGroup::Resources, [this] {
    // Several changes before the event loop runs again lead to a single refill. A hidden panel
    // needs none, since open() fills the grid.
    if (fillQueued_ || !isVisible()) return;
    fillQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      // Cleared before fill(), so that a change arriving during the fill can queue another one.
      fillQueued_ = false;
      fill();
    });
  });
  // Queued: the task grid finishes its own selection first.
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, [this] {
    if (isVisible()) QTimer::singleShot(0, this, [this] { selectEntryOfCurrentTask(); });
  });
  hide();
}

void UndoChainPanel::open() {
  // The selection checks the entry against the row count, so the rows have to be there first.
  fill();
  selectEntryOfCurrentTask();
  show();
  raise();
}

void UndoChainPanel::selectEntryOfCurrentTask() {
  const int entry = FirstShownEntryOf(session_.plan().undoList, session_.currentTask());
  // The entry number serves directly as the grid row. With -1, or with an entry the grid has no
  // row for yet, the current cell stays where it is.
  if (entry >= 0 && entry < grid_->rowCount()) grid_->setCurrentCell(entry, 1);
}

void UndoChainPanel::fill() {
  const std::vector<UndoChainLine> lines = UndoChainLines(session_.plan(), LocalTime);
  // Shrinking the count deletes surplus rows: going from 3 lines to 1 removes rows 1 and 2.
  grid_->setRowCount(static_cast<int>(lines.size()));
  for (size_t k = 0; k < lines.size(); ++k) {
    const UndoChainLine& line = lines[k];
    int column = 0;
    // The order of these fields must match the header labels set in the constructor. The grid owns
    // each new item and deletes the one it replaces.
    for (const std::string* text : {&line.time, &line.task, &line.duration, &line.resource, &line.amount})
      grid_->setItem(static_cast<int>(k), column++, new QTableWidgetItem(QString::fromStdString(*text)));
  }
}

}  // namespace schedule::ui
