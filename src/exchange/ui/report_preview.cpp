#include "exchange/ui/report_preview.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "gfx/qt/qt_canvas.h"

namespace exchange::ui {

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("ReportPreview");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPreview::setReport(const std::vector<ReportLine>& lines, const ReportPaper& paper,
                              const ReportPageGrid& grid, double paperDotsPerInch) {
  lines_ = lines;
  paper_ = paper;
  grid_ = grid;
  paperDotsPerInch_ = std::max(1.0, paperDotsPerInch);
  pages_ = PaginateReport(static_cast<int>(lines_.size()), grid_);
  resize(sizeHint());
  updateGeometry();
  update();
}

void ReportPreview::clear() {
  lines_.clear();
  pages_.clear();
  resize(sizeHint());
  updateGeometry();
  update();
}

double ReportPreview::scale() const {
  // The paper at the screen's resolution: a page shows at its printed size.
  return logicalDpiX() / paperDotsPerInch_;
}

QRect ReportPreview::pageRect(int index) const {
  const double s = scale();
  const int w = std::max(1, static_cast<int>(std::lround(paper_.width * s)));
  const int h = std::max(1, static_cast<int>(std::lround(paper_.height * s)));
  return {Gap, Gap + index * (h + Gap), w, h};
}

QSize ReportPreview::sizeHint() const {
  if (pages_.empty()) return {2 * Gap, 2 * Gap};
  const QRect last = pageRect(pageCount() - 1);
  return {last.right() + 1 + Gap, last.bottom() + 1 + Gap};
}

void ReportPreview::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().dark());
  for (int i = 0; i < pageCount(); ++i) {
    const QRect place = pageRect(i);
    if (!place.intersects(event->rect())) continue;
    // The page is drawn in the paper's own pixels, its fonts sized for the paper's
    // resolution, and shrunk to the screen: so lines fall where the printer puts them.
    QImage page(place.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(std::lround(paperDotsPerInch_ / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    {
      QPainter onPage(&page);
      onPage.scale(scale(), scale());
      gfx::QtCanvas canvas(onPage);
      DrawReportPage(lines_, pages_[static_cast<size_t>(i)], paper_, grid_, canvas);
    }
    painter.drawImage(place.topLeft(), page);
  }
}

}  // namespace exchange::ui
