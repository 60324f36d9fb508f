// The report of a full plan laid out and drawn page by page, and the largest table a
// paste can bring, read from HTML.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "exchange/html_table_reader.h"
#include "exchange/report_pages.h"
#include "gfx/recording_canvas.h"

namespace {

// About the report of 1000 tasks with every option on.
std::vector<exchange::ReportLine> LongReport() {
  std::vector<exchange::ReportLine> lines(exchange::ReportHeaderLines, {"Company:Acme", exchange::KindBold, 0, true});
  for (int task = 1; task <= 1000; ++task) {
    exchange::ReportLine main{"   Task " + std::to_string(task) + std::string(90, ' ') + "Crit.",
                              exchange::KindTaskMain, task};
    main.percent = task % 4 * 25;
    lines.push_back(main);
    for (int k = 0; k < 9; ++k) {
      lines.push_back({std::string(50, ' ') + "Uses 1.00 of Crew at $400 per day", exchange::KindContinuation, task,
                       false, false, 45});
    }
  }
  return lines;
}

void PaginateAndDrawEveryPage(benchmark::State& state) {
  const auto lines = LongReport();
  gfx::RecordingCanvas canvas;
  const exchange::ReportPaper paper{2480, 3508};  // A4 at 300 dots per inch
  for (auto _ : state) {
    canvas.Clear();
    const exchange::ReportPageGrid grid = exchange::MeasureReportPage(paper, canvas);
    for (const exchange::ReportPage& page : exchange::PaginateReport(static_cast<int>(lines.size()), grid)) {
      exchange::DrawReportPage(lines, page, paper, grid, canvas);
    }
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(PaginateAndDrawEveryPage)->Unit(benchmark::kMillisecond);

// A spreadsheet's copy of 1000 rows of 10 styled cells.
void ReadPastedSpreadsheetTable(benchmark::State& state) {
  std::string html = "<html><head><style>td { mso-number-format: General; }</style></head><body><table>";
  for (int r = 0; r < 1000; ++r) {
    html += "<tr height=20>";
    for (int c = 0; c < 10; ++c) {
      html += "<td class=xl65 style='height:15.0pt;border:.5pt solid windowtext'>Cell &amp; " + std::to_string(r) +
              "." + std::to_string(c) + "</td>";
    }
    html += "</tr>\n";
  }
  html += "</table></body></html>";
  for (auto _ : state) {
    benchmark::DoNotOptimize(exchange::ReadHtmlSource(html).RowCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(html.size()));
}
BENCHMARK(ReadPastedSpreadsheetTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
