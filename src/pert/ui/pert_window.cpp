/*
 * Shows the PERT network in a window with a scrolling chart, name and duration boxes for the
 * current task, tick boxes, scale buttons and menus. Changes go out as session edits and come back
 * as its signals, which queue one placement: boxes get cells, the scroll bars and page count
 * follow, and the chart repaints. Painting lays the network out anew from the plan and the current
 * view, then lets the editing object draw over it. Mouse events on the chart go to that same
 * object. Nothing is placed while the window is hidden; showing it catches up.
 */
#include "pert/ui/pert_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/number_input.h"
#include "app/ui/page_printing.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/window_language.h"
#include "editing/cell_edit.h"
#include "gfx/qt/qt_canvas.h"
#include "model/project_data.h"
#include "model/text_encoding.h"
#include "pert/chart_cells.h"
#include "pert/network_drawing.h"
#include "pert/ui/pert_chart_editing.h"
#include "style/colour_items.h"

namespace {

// Given both to the sizing of the view and to the painting, so that the two work with the same
// legend words.
std::string ShownLegendWord(const char* text) { return app::ui::ShownText("pert::Legend", text).toStdString(); }

constexpr const char* AutoAlignQuestion =
    QT_TRANSLATE_NOOP("PertWindow", "You are about to move the positions of the boxes.");
constexpr int SmallestScale = 2;
// Keystrokes in one of the two edits merge into one step per task and edit.
enum Edit { NameEdit, DurationEdit };
app::ui::MergeKey Typing(int row, Edit edit) { return {app::ui::MergeKey::Source::PertEdit, row, edit}; }

using app::ui::ChartRow;
constexpr app::ui::TickBox<PertBoxes> TickBoxes[] = {
    {"ShowCritical", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Critical this colr"), nullptr,
     &PertBoxes::showCritical, false, ChartRow::Tools},
    {"Showdeps", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "All Dependencies"), nullptr, &PertBoxes::allLinks,
     true, ChartRow::Links},
    {"CritDepOnly", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Critical Dependencies"), nullptr,
     &PertBoxes::criticalLinks, false, ChartRow::Links},
    {"SelTaskDeps", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Selected task deps"), nullptr,
     &PertBoxes::selectedTaskLinks, false, ChartRow::Links},
    {"ShowRowNumbers", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Row Numbers"), nullptr, &PertBoxes::rowNumbers,
     false, ChartRow::Tools},
    {"AutoPosition", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Auto Position Chart"), nullptr,
     &PertBoxes::autoPosition, true, ChartRow::Tools},
};

}  // namespace

// The drawing surface: paints the network and turns presses into task selection.
class PertChart : public QWidget {
 public:
  explicit PertChart(PertWindow& window) : QWidget(&window), window_(window) {
    setObjectName("PertImage");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 120);
    // Without tracking, Qt sends moves only while a button is down, and the rubber box or link
    // would not follow a free mouse.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    window_.paintChart(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    window_.editing_->press(window_.chartPoint(event->position()), event->button(), event->globalPosition().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.editing_->leftClick();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    window_.editing_->mouseMoved(window_.chartPoint(event->position()));
  }
  // The page steps of the scroll bars depend on how many cells fit the new size.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    window_.updateRanges();
  }

 private:
  PertWindow& window_;
};

PertWindow::PertWindow(app::ui::PlanSession& session, QWidget* parent) : ChartWindowFrame(session, parent) {
  setObjectName("PertWindow");
  setWindowTitle(tr("Quorvel Pro - Pert Chart: "));
  build();
  // Made after build, because it redraws through chart(); this window owns it as its QObject
  // parent.
  editing_ = new PertChartEditing(session_, *this);
  resize(880, 420);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &PertWindow::placeLater);
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this, &PertWindow::placeLater);
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, &PertWindow::placeLater);
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, chart(), qOverload<>(&QWidget::update));
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, chart(), qOverload<>(&QWidget::update));
  connect(&session_, &app::ui::PlanSession::paperChanged, this, [this] {
    // A hidden window needs no count now, since showEvent places the boxes and counts the pages.
    if (isVisible()) countPages();
  });
  // Another task replaces whatever stands in the two boxes; a plan change for the same task spares
  // the one being typed in.
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, [this] { showCurrentTask(true); });
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] { showCurrentTask(false); });
}

void PertWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeBoxes();
}

void PertWindow::build() {
  auto* task = new QHBoxLayout;
  buildTaskEdits(*task);
  frameLayout().insertLayout(0, task);
  addTickBoxes(boxes_, TickBoxes, QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Marginal this colr"));
  auto* autoPert = new QPushButton(tr("Auto Align Pert Nodes"), this);
  autoPert->setObjectName("AutoPert");
  // The question waits until the click has returned.
  connect(autoPert, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &PertWindow::autoAlign); });
  linkRow().addWidget(autoPert);
  addScaleControls({"PageLab", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "no"), "Scale",
                    QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "printed pages   Scale:"),
                    QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Make Chart Boxes Smaller"),
                    QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Make Chart Boxes Bigger")});
  buildMenus(frameLayout());
  addChart(*new PertChart(*this), "PertVert", "PertHoriz");
}

// Both boxes listen to textEdited, which QLineEdit sends for the user's typing and not for
// setText, so filling them from the plan makes no edit.
void PertWindow::buildTaskEdits(QHBoxLayout& row) {
  taskName_ = new QLineEdit(this);
  taskName_->setObjectName("PertTaskName");
  taskName_->setToolTip(tr("You may change this task name"));
  duration_ = new QLineEdit(this);
  duration_->setObjectName("PertDuration");
  app::ui::AcceptNumbers(*duration_, {});
  duration_->setToolTip(tr("You may change this task duration"));
  duration_->setMaximumWidth(duration_->fontMetrics().horizontalAdvance("0000000") + 12);
  auto* hint = new QLabel(tr("Right-Click on a node to add or edit"), this);
  hint->setObjectName("Label3");
  hint->setStyleSheet("color: blue");
  row.addWidget(new QLabel(tr("Task Name:"), this));
  row.addWidget(taskName_, 1);
  row.addWidget(new QLabel(tr("Duration"), this));
  row.addWidget(duration_);
  // The hint leads the controls' run, which wraps, so a narrow dock leaves the name its room.
  linkRow().addWidget(hint);
  taskName_->setMinimumWidth(taskName_->fontMetrics().horizontalAdvance(QString(12, 'n')));
  connect(taskName_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int current = session_.currentTask();
    const std::string name = model::FitToField(text.toStdString(), model::TaskNameWidth);
    // Compared after fitting, so typing that leaves the stored name as it was makes no step. The
    // range tests come first, as they guard the array read.
    if (current < 1 || current > session_.plan().taskCount || session_.plan().tasks.name[current] == name) return;
    session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Task Name"),
                  [current, name](model::ProjectData& plan) {
                    plan.tasks.name[current] = name;
                    return true;
                  },
                  {.merge = Typing(current, NameEdit)});
  });
  connect(duration_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int current = session_.currentTask();
    std::string held;
    const int32_t days = editing::TypedDuration(text.toStdString(), current, held);
    // A message in `held` means the box must show the days kept instead of the text typed; the
    // message appears just under the box.
    if (!held.empty()) {
      duration_->setText(QString::number(days));
      QToolTip::showText(duration_->mapToGlobal(QPoint(0, duration_->height())), QString::fromStdString(held),
                         duration_);
    }
    if (current < 1 || current > session_.plan().taskCount || session_.plan().tasks.duration[current] == days) return;
    // The dates wait for a pause in the typing, so a duration of several digits need not be
    // calculated key by key.
    session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Duration"),
                  [current, days](model::ProjectData& plan) {
                    plan.tasks.duration[current] = days;
                    return true;
                  },
                  {.recalc = app::ui::Recalc::AfterPause, .marksRecalc = true, .merge = Typing(current, DurationEdit)});
  });
  // Return, Tab or leaving the box commits the typing: the dates follow at once, once
  // the box's signal has returned. An edit that has the focus finishes while the window
  // is being destroyed: the step is closed through the session alone.
  for (QLineEdit* edit : {taskName_, duration_})
    connect(edit, &QLineEdit::editingFinished, this, [&session = session_] {
      // Once the step is closed, later typing in the same box starts a new one to undo.
      session.endMerge();
      QTimer::singleShot(0, &session, &app::ui::PlanSession::commitTyping);
    });
}

// Also runs for plan changes that typing in these boxes causes. Without the exception below,
// setText would then move the cursor to the end of the text while the user is still typing.
// setText also clears the modified flag, so a box filled from the plan goes on being refreshed
// until the user types in it.
void PertWindow::showCurrentTask(bool anotherTask) {
  const model::ProjectData& plan = session_.plan();
  const int current = session_.currentTask();
  // With no task at the current row, both boxes are emptied.
  const bool real = current >= 1 && current <= plan.taskCount;
  // What the user is typing for this task stays as typed.
  auto typing = [anotherTask](const QLineEdit* edit) { return !anotherTask && edit->hasFocus() && edit->isModified(); };
  if (!typing(taskName_)) taskName_->setText(real ? QString::fromStdString(plan.tasks.name[current]) : QString());
  if (!typing(duration_)) duration_->setText(real ? QString::number(plan.tasks.duration[current]) : QString());
}

void PertWindow::buildMenus(QVBoxLayout& layout) {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(tr("&File"));
  QAction* setUp = file->addAction(tr("Printer Setup"));
  setUp->setObjectName("PrinterSetup1");
  QAction* print = file->addAction(tr("Print Pert Chart"));
  print->setObjectName("PrintPertChart1");
  print->setToolTip(tr("Print Chart to selected printer"));
  QAction* save = file->addAction(tr("Save Plan"));
  save->setObjectName("SavePlan1");
  QMenu* edit = bar->addMenu(tr("&Edit"));
  QAction* whole = edit->addAction(tr("Copy Whole Pert Diagram to Clipboard as Vector Graphic"));
  whole->setObjectName("CopyPertDiagramtoClipboardasVectorGraphic1");
  QAction* shown = edit->addAction(tr("Copy Displayed Portion of Pert Diagram to Clipboard as Bitmap Graphic"));
  shown->setObjectName("CopyPertDiagramtoClipboardasBitmapGraphic1");
  // Dialogs and the clipboard wait until the menu has closed.
  connect(print, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, &PertWindow::print); });
  connect(setUp, &QAction::triggered, this,
          [this] { QTimer::singleShot(0, this, [this] { app::ui::SetUpPrinter(session_, this); }); });
  // The queued connection does for saving what the zero timers do for the other items.
  connect(save, &QAction::triggered, this, &PertWindow::saveRequested, Qt::QueuedConnection);
  connect(whole, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, &PertWindow::copyWholeDiagram); });
  connect(shown, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, &PertWindow::copyShownPart); });
  layout.setMenuBar(bar);
}

// Reads the tick boxes on each call, so no copy of their state has to be kept in step.
pert::NetworkOptions PertWindow::options() const {
  pert::NetworkOptions options;
  options.showCritical = boxes_.showCritical->isChecked();
  options.allLinks = boxes_.allLinks->isChecked();
  options.criticalLinksOnly = boxes_.criticalLinks->isChecked();
  options.selectedTaskLinks = boxes_.selectedTaskLinks->isChecked();
  options.showRowNumbers = boxes_.rowNumbers->isChecked();
  options.calendarFloat = session_.choices().floatCalendarDays;
  options.selectedRow = session_.currentTask();
  return options;
}

pert::NetworkView PertWindow::view() const {
  // The box text is never smaller than the window's own text, which the task grid shares.
  const auto metrics = gfx::QtCanvas::Measuring(*chart());
  // The scroll bar values serve as the row and column offsets, and the first cell shown is the one
  // after them: offset 3 starts at column 4. Qt gives a point size of -1 for a font set in pixels,
  // hence the lower limit of 1.
  return pert::ReadableScreenView(chart()->width(), chart()->height(), session_.plan().pertScale,
                                  std::max(1, chart()->font().pointSize()), verticalBar()->value(),
                                  horizontalBar()->value(), session_.display().dateFormat(), *metrics,
                                  pert::LegendTexts(ShownLegendWord));
}

int PertWindow::taskAt(const QPoint& pos) const {
  // One view serves both steps, so the unit and the offsets belong together.
  const pert::NetworkView now = view();
  return pert::TaskInCell(session_.plan(), pert::ScreenCellAt({pos.x(), pos.y()}, now.unit), now.rowOffset,
                          now.columnOffset);
}

// The flag folds requests made before the timer fires into one, so several signals from a single
// edit place the boxes once.
void PertWindow::placeLater() {
  if (placing_) return;
  placing_ = true;
  QTimer::singleShot(0, this, &PertWindow::placeBoxes);
}

void PertWindow::placeBoxes() {
  // Cleared before the visibility test; otherwise a request that ran while the window was hidden
  // would leave the flag set, and later ones would be ignored.
  placing_ = false;
  // Boxes are placed as they are drawn, so the levels are those of the calculation before.
  if (!isVisible()) return;
  // Placement fills in cells the plan lacks: it belongs to the edit that left the task unplaced.
  placement_ = pert::PlaceBoxes(session_.plan());
  session_.recordDerived([this](model::ProjectData& plan) { pert::ApplyPlacement(plan, placement_); });
  updateRanges();
  countPages();
  chart()->update();
}

void PertWindow::updateRanges() {
  // The maximum is the largest row itself: with boxes down to row 20, offset 19 puts row 20 at the
  // top and offset 20 leaves blank cells after the last box.
  verticalBar()->setMaximum(placement_.largestRow);
  horizontalBar()->setMaximum(placement_.largestColumn);
  const int unit = view().unit;
  // At least 1, so that paging still moves in a window too small for a whole cell.
  verticalBar()->setPageStep(std::max(1, pert::VisibleRows(chart()->height(), unit)));
  horizontalBar()->setPageStep(std::max(1, pert::VisibleColumns(chart()->width(), unit)));
}

void PertWindow::changeScale(int step) {
  const int scale = std::clamp(session_.plan().pertScale, 1, pert::MaxUnit);
  // Scale 5 goes to 4 or 6. Shrinking stops at 2, though a plan already at 1 stays there rather
  // than growing, and growing stops at MaxUnit. When the result equals the plan's scale, no step
  // is made.
  const int wanted = step < 0 ? (scale > SmallestScale ? scale - 1 : scale) : std::min(scale + 1, pert::MaxUnit);
  if (wanted == session_.plan().pertScale) return;
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Pert Scale"), [wanted](model::ProjectData& plan) {
    plan.pertScale = wanted;
    return true;
  });
  // The boxes keep their cells; what changes is how many cells fit the window and a printed page.
  updateRanges();
  countPages();
  verticalBar()->setFocus();
}

void PertWindow::autoAlign() {
  const auto answer =
      session_.prompter().ask(tr(AutoAlignQuestion), model::Caption::PleaseConfirm,
                              app::ui::Prompter::Ok | app::ui::Prompter::Cancel, app::ui::Prompter::Warning);
  if (answer != app::ui::Prompter::Ok) return;
  // The levels come from a fresh calculation.
  session_.recalculate();
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Auto Align Pert Nodes"),
                [](model::ProjectData& plan) { return pert::ApplyPlacement(plan, pert::AutoAlign(plan)); });
  // Called directly rather than through the timer, so the scroll ranges and the page count match
  // the new cells when this returns.
  placeBoxes();
}

// Scrolls just in the direction in which the box is out of view, and ignores header rows and
// numbers outside the plan.
void PertWindow::bringIntoView(int row) {
  const model::ProjectData& plan = session_.plan();
  if (row < 1 || row > plan.taskCount || model::IsHeader(plan.tasks.flags[row])) return;
  const pert::GridCell cell = pert::CellOfPosition(plan.tasks.pertPosition[row]);
  const int unit = view().unit;
  const int columnsShown = chart()->width() / (15 * unit - 1);
  const int rowsShown = chart()->height() / (6 * unit);
  const int hOff = horizontalBar()->value();
  const int vOff = verticalBar()->value();
  if (cell.column <= hOff || cell.column > hOff + columnsShown)
    horizontalBar()->setValue(std::max(0, cell.column - columnsShown / 2 - 1));
  // A row is in view when it is greater than the offset and at most the offset plus the rows
  // shown. With 5 rows shown, row 9 out of view sets the offset to 9 - 2 - 1 = 6, so rows 7 to 11
  // show with 9 in the middle.
  if (cell.row <= vOff || cell.row > vOff + rowsShown)
    verticalBar()->setValue(std::max(0, cell.row - rowsShown / 2 - 1));
}

void PertWindow::paintChart(QPainter& painter) {
  app::ui::ChartCanvas chartCanvas(painter, *chart());
  gfx::Canvas& canvas = chartCanvas.canvas();
  pert::NetworkOptions chosen = options();
  // Set here because options() leaves it out; the layout is told which box is being held.
  chosen.pickedUp = editing_->pickedUp();
  // On screen the legend speaks the window's language; printouts keep their own words.
  chosen.legendText = ShownLegendWord;
  const auto layout = pert::LayoutNetwork(session_.plan(), view(), chosen, session_.display().colours(),
                                          session_.display().dateFormat(), canvas);
  pert::DrawNetwork(layout, canvas);
  // Drawn last, so that the cell outline and the rubber shapes lie over the boxes.
  editing_->drawOverlay(canvas);
}
