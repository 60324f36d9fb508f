// `gantt PLAN -o FILE`: the Gantt chart as a PDF of the printed pages, or the whole chart
// as an SVG or PNG picture, chosen by the file's extension.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_layout.h"
#include "gantt/gantt_pages.h"
#include "gantt/whole_chart.h"
#include "gfx/qt/picture_files.h"

namespace cli {
namespace {

constexpr const char* kUsage = "gantt PLAN -o FILE.pdf|FILE.svg|FILE.png [--scale N] [--date-type N]";
// The printer the pages are laid out for: A4 portrait at 300 dots per inch.
constexpr int PrinterDotsPerInch = 300;
// A PNG is never larger than this many pixels; a longer chart is cut at its right.
constexpr int64_t MaxPngPixels = 100'000'000;

enum class Picture { Pdf, Svg, Png };

int Fail(std::ostream& err, const std::string& message) {
  err << "gantt: " << message << "\n";
  return ExitError;
}

std::optional<Picture> PictureOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "pdf") return Picture::Pdf;
  if (ext == "svg") return Picture::Svg;
  if (ext == "png") return Picture::Png;
  return std::nullopt;
}

// The printed pages, one after another; `pageCount` is the count the window shows for this paper.
std::optional<std::string> DrawPdf(const model::ProjectData& plan, const style::ColourTable& colours,
                                   const dates::DateFormat& format, int& pageCount) {
  return gfx::DrawA4PortraitPdf(
      PrinterDotsPerInch, "Quorvel Gantt Chart: " + plan.projectName, [&](gfx::Canvas& canvas, int width, int height) {
        const gantt::Paper paper{width, height};
        gantt::DrawGanttPrintout(plan, paper, gantt::PrintOptions{}, gantt::DefaultHeaderLines(plan, format), colours,
                                 format, canvas);
        pageCount = gantt::CountGanttPages(plan, paper, canvas).PageCount();
      });
}

int RunGantt(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string planPath, outPath;
  std::optional<int> scale;
  dates::DateFormat format;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if ((a == "-o" || a == "--output") && hasValue) outPath = args[++i];
    else if (a == "--scale" && hasValue) {
      scale = ReadNumber(args[++i], 1, 1000);
      if (!scale) return Fail(err, "--scale takes 1 to 1000 pixels per day");
    } else if (a == "--date-type" && hasValue) {
      const auto dateType = ReadDateType(args[++i]);
      if (!dateType) return Fail(err, DateTypeProblem);
      format.dateType = *dateType;
    } else if (!a.empty() && a[0] != '-' && planPath.empty()) {
      planPath = a;
    } else {
      err << "usage: quorvel-cli " << kUsage << "\n";
      return ExitError;
    }
  }
  if (planPath.empty() || outPath.empty()) {
    err << "usage: quorvel-cli " << kUsage << "\n";
    return ExitError;
  }
  const auto picture = PictureOf(outPath);
  if (!picture) return Fail(err, "the output file must end in .pdf, .svg or .png: " + outPath);
  const std::string problem = OutputOverInputProblem(
      outPath, false, {{planPath, "the plan itself"}, {files::UndoSideFileName(planPath), "the plan's undo list"}});
  if (!problem.empty()) return Fail(err, problem);

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("gantt", planPath, {}, calculated, err);
  if (code != ExitOk) return code;
  model::ProjectData& plan = *calculated.plan;
  if (scale) plan.ganttScale = *scale;
  const style::ColourTable colours;

  const auto drawing = gfx::StartHeadlessDrawing();
  std::optional<std::string> bytes;
  int pageCount = 0;
  if (*picture == Picture::Pdf) {
    bytes = DrawPdf(plan, colours, format, pageCount);
  } else {
    gantt::ChartView view = gantt::WholeChartView(plan, gantt::ChartOptions{}, *gfx::ScreenMetrics());
    auto draw = [&](gfx::Canvas& canvas) {
      gantt::DrawGantt(gantt::LayoutGantt(plan, view, gantt::ChartOptions{}, colours, format, canvas), canvas);
    };
    if (*picture == Picture::Svg) {
      bytes = gfx::DrawSvg(view.width, view.height, "Quorvel Gantt Chart: " + plan.projectName, draw);
    } else {
      view.width = static_cast<int>(std::min<int64_t>(view.width, MaxPngPixels / std::max(1, view.height)));
      bytes = gfx::DrawPng(view.width, view.height, draw);
    }
  }
  if (!bytes) return Fail(err, "cannot draw the chart");
  if (!files::WriteFileAtomically(outPath, *bytes)) return Fail(err, "cannot write " + outPath);
  if (*picture == Picture::Pdf) out << pageCount << " printed pages\n";
  return ExitOk;
}

const CommandRegistration kGantt{{"gantt", kUsage, RunGantt}};

}  // namespace
}  // namespace cli
