// What the Gantt window sends out: the printout, its page count and the clipboard picture.
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "app/ui/page_printing.h"
#include "app/ui/plan_session.h"
#include "gantt/chart_drawing.h"
#include "gantt/ui/gantt_window.h"
#include "gfx/qt/qt_canvas.h"

// Sets up the window's output buttons and does the work behind them: the printout, its page count
// and the clipboard picture. Printing and copying both recalculate the session before they read
// the plan, so neither sends out stale dates. The label's count and the printout both rely on
// CountGanttPages, while copying lays out the view on screen and knows no pages. The page count
// runs apart from its callers: schedulePageCount raises pageCountDue_ and countPages lowers it.
void GanttWindow::addOutputButtons(QLayout& row) {
  struct Button {
    const char* name;
    const char* text;
    const char* hint;
    QStyle::StandardPixmap icon;
    void (GanttWindow::*slot)();
  };
  const Button buttons[] = {
      {"DefaultWindows", QT_TRANSLATE_NOOP("GanttWindow", "Default"),
       QT_TRANSLATE_NOOP("GanttWindow", "Restore all windows to default positions"), QStyle::SP_TitleBarNormalButton,
       &GanttWindow::defaultWindowsRequested},
      {"GanttToClipboard", QT_TRANSLATE_NOOP("GanttWindow", "Copy"),
       QT_TRANSLATE_NOOP("GanttWindow", "Copy Chart To Clipboard"), QStyle::SP_DialogSaveButton,
       &GanttWindow::copyToClipboard},
      {"PrintGantt", QT_TRANSLATE_NOOP("GanttWindow", "Print"),
       QT_TRANSLATE_NOOP("GanttWindow", "Print Chart to selected printer"), QStyle::SP_FileDialogDetailedView,
       &GanttWindow::print},
  };
  for (const Button& b : buttons) {
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setText(tr(b.text));
    button->setToolTip(tr(b.hint));
    button->setAutoRaise(true);
    // Queued: printing and copying recalculate and may open dialogs.
    connect(button, &QToolButton::clicked, this, b.slot, Qt::QueuedConnection);
    row.addWidget(button);
  }
}

// However many requests come before the event loop runs again, the flag lets only the first start
// a timer, so they end in one count. A hidden window leaves the flag down, so a request made once
// it is visible still gets through.
void GanttWindow::schedulePageCount() {
  if (pageCountDue_ || !isVisible()) return;
  pageCountDue_ = true;
  QTimer::singleShot(0, this, &GanttWindow::countPages);
}

void GanttWindow::countPages() {
  // Lowered before measuring, so that a request made during the count starts another instead of
  // being dropped.
  pageCountDue_ = false;
  int64_t pages = 0;
  app::ui::MeasurePaper(session_, [&](gfx::Canvas& metrics, const gfx::Paper& paper) {
    pages = gantt::CountGanttPages(session_.plan(), paper, metrics).PageCount();
  });
  pageLabel()->setText(tr("%1 printed pages").arg(static_cast<qlonglong>(pages)));
}

gantt::PrintOptions GanttWindow::printOptions() {
  gantt::PrintOptions options;
  // The local `options` hides the method of that name, so the call needs `this->`.
  options.chart = this->options();
  options.calendarFloat = session_.choices().floatCalendarDays;
  return options;
}

void GanttWindow::print() {
  session_.recalculate();
  const model::ProjectData& plan = session_.plan();
  const gantt::PrintOptions options = printOptions();
  const app::ui::DisplaySettings& display = session_.display();
  const std::vector<std::string> header = gantt::DefaultHeaderLines(plan, display.dateFormat());
  app::ui::Printout printout;
  // Both lambdas hold this function's locals by reference, so the printout must not be used after
  // print() returns.
  printout.count = [&](gfx::Canvas& metrics, const gfx::Paper& paper) {
    return gantt::CountGanttPages(plan, paper, metrics).PageCount();
  };
  printout.draw = [&](gfx::Canvas& canvas, const gfx::Paper& paper) {
    gantt::DrawGanttPrintout(plan, paper, options, header, display.colours(), display.dateFormat(), canvas);
  };
  app::ui::PrintPages(session_, this, QString::fromStdString("Quorvel Gantt Chart: " + plan.projectName), printout);
  // The recalculation above can change how many pages the plan takes.
  schedulePageCount();
}

void GanttWindow::copyToClipboard() {
  session_.recalculate();
  const gantt::ChartView shown = view();
  const gantt::ChartOptions chartOptions = options();
  // The bottom two lines are the image's frame, not the chart.
  const int width = shown.width;
  // At least one line is kept: a view 300 high gives 298, one 2 high gives 1 instead of 0.
  const int height = std::max(1, shown.height - 2);
  // Shared by the bitmap and the SVG; each run lays the chart out anew with the canvas it is about
  // to draw on.
  auto draw = [&](gfx::Canvas& canvas) {
    gantt::DrawGantt(gantt::LayoutGantt(session_.plan(), shown, chartOptions, session_.display().colours(),
                                        session_.display().dateFormat(), canvas),
                     canvas);
  };
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is handed to the clipboard data.
    QPainter painter(&image);
    gfx::QtCanvas canvas(painter);
    draw(canvas);
  }
  auto* data = new QMimeData;
  data->setImageData(image);
  const std::string title = "Quorvel Gantt Chart: " + session_.plan().projectName;
  // If no SVG can be made, the bitmap still goes out alone.
  if (const auto svg = gfx::DrawSvg(width, height, title, draw))
    data->setData("image/svg+xml", QByteArray::fromStdString(*svg));
  // The clipboard takes ownership of `data`, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}
