// `gantt PLAN -o FILE`: the Gantt chart as a PDF of the printed pages, or the whole chart
// as an SVG or PNG picture, chosen by the file's extension.
#include <memory>
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/chart_pictures.h"
#include "cli/cli_command.h"
#include "cli/picture_program.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_layout.h"
#include "gantt/gantt_pages.h"
#include "gantt/whole_chart.h"
#include "gfx/qt/picture_files.h"

namespace cli {
namespace {

// The one description of the command's arguments: RunGantt parses with it and the registration
// below builds the usage text from it, so the two stay in step.
CommandLine GanttLine(ChartArguments& read) {
  return ChartLine("gantt", read, 1000, "--scale takes 1 to 1000 pixels per day");
}

#ifdef QUORVEL_CLI_DRAWS
int RunGantt(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto read = ReadChartArguments(GanttLine, args, err);
  if (!read) return ExitError;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("gantt", read->planPath, {}, calculated, err);
  if (code != ExitOk) return code;
  model::ProjectData& plan = *calculated.plan;
  // The scale from the command line replaces the plan's own in memory only; nothing here saves the
  // plan.
  if (read->scale) plan.ganttScale = *read->scale;
  const style::ColourTable colours;
  const dates::DateFormat& format = read->format;

  // Held in a named local so that it lasts until the function returns, past the metrics and each
  // drawing callback below.
  const auto drawing = gfx::StartHeadlessDrawing();
  // PDF output goes through two callbacks, one counting the pages for a paper and one drawing
  // them, both over the same calculated plan.
  if (read->picture == Picture::Pdf) {
    return WritePrintedPages(
        "gantt", *read, "Quorvel Gantt Chart: " + plan.projectName,
        [&](gfx::Canvas& metrics, const gfx::Paper& paper) {
          return gantt::CountGanttPages(plan, paper, metrics).PageCount();
        },
        [&](gfx::Canvas& canvas, const gfx::Paper& paper) {
          gantt::DrawGanttPrintout(plan, paper, gantt::PrintOptions{}, gantt::DefaultHeaderLines(plan, format), colours,
                                   format, canvas);
        },
        out, err);
  }
  // The size is settled first, from screen metrics, because the picture needs its width and height
  // before there is a canvas to draw on.
  const gantt::ChartView view = gantt::WholeChartView(plan, gantt::ChartOptions{}, *gfx::ScreenMetrics());
  const std::optional<std::string> bytes = DrawChartPicture(
      read->picture, view.width, view.height, "Quorvel Gantt Chart: " + plan.projectName,
      [&](gfx::Canvas& canvas, int width, int) {
        // Works on a copy, since the measured view is const; the layout then follows the width the
        // callback is given, while the height it is given is ignored.
        gantt::ChartView drawn = view;
        drawn.width = width;
        gantt::DrawGantt(gantt::LayoutGantt(plan, drawn, gantt::ChartOptions{}, colours, format, canvas), canvas);
      });
  return WriteChartFile("gantt", read->outPath, bytes, err);
}
#else
// In a build without drawing, the arguments are passed on unparsed under the same command name.
int RunGantt(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunInPictureProgram("gantt", args, out, err);
}
#endif

const CommandRegistration kGantt{{"gantt", UsageOf<ChartArguments, GanttLine>, RunGantt,
                                  "the printed Gantt chart pages as PDF, or the whole chart as SVG or PNG"}};

}  // namespace
}  // namespace cli
