#pragma once
#include <QWidget>
#include <vector>

#include "exchange/report_lines.h"
#include "exchange/report_pages.h"

namespace exchange::ui {

// The report's pages one below the other, drawn as they print: the page breaks, the
// header block and the footers are those of the paper the pages were laid out for.
class ReportPreview : public QWidget {
  Q_OBJECT
 public:
  // Space between pages and around them, in screen pixels.
  static constexpr int Gap = 12;

  explicit ReportPreview(QWidget* parent = nullptr);

  // `paperDotsPerInch` is the resolution the paper's pixels are counted in.
  void setReport(const std::vector<ReportLine>& lines, const ReportPaper& paper, const ReportPageGrid& grid,
                 double paperDotsPerInch);
  void clear();

  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Where page `index` (from 0) lies in the widget.
  QRect pageRect(int index) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double scale() const;

  std::vector<ReportLine> lines_;
  ReportPaper paper_;
  ReportPageGrid grid_;
  std::vector<ReportPage> pages_;
  double paperDotsPerInch_ = 96;
};

}  // namespace exchange::ui
