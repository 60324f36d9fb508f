// `pert PLAN -o FILE`: the PERT network as a PDF of the printed pages, or the whole
// diagram as an SVG or PNG picture, chosen by the file's extension.
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/chart_pictures.h"
#include "cli/cli_command.h"
#include "gantt/gantt_pages.h"
#include "gfx/qt/picture_files.h"
#include "pert/box_positions.h"
#include "pert/network_drawing.h"
#include "pert/network_layout.h"
#include "pert/pert_pages.h"
#include "pert/whole_network.h"

namespace cli {
namespace {

// The printed pages, one after another; `pageCount` is the count the window shows for this paper.
std::optional<std::string> DrawPdf(const model::ProjectData& plan, const pert::Placement& placement,
                                   const style::ColourTable& colours, const dates::DateFormat& format, int& pageCount) {
  return gfx::DrawA4PortraitPdf(
      PrinterDotsPerInch, "Quorvel Pert Chart: " + plan.projectName, [&](gfx::Canvas& canvas, int width, int height) {
        pageCount = pert::DrawPertPrintout(plan, placement, {width, height}, pert::NetworkOptions{},
                                           gantt::DefaultHeaderLines(plan, format), colours, format, canvas);
      });
}

CommandLine PertLine(ChartArguments& read) {
  return ChartLine("pert", read, pert::MaxUnit, "--scale takes 1 to 500 (the box unit)");
}

int RunPert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto read = ReadChartArguments(PertLine, args, err);
  if (!read) return ExitError;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("pert", read->planPath, {}, calculated, err);
  if (code != ExitOk) return code;
  model::ProjectData& plan = *calculated.plan;
  if (read->scale) plan.pertScale = *read->scale;
  // As the window would draw it: unplaced tasks placed and the boxes kept off the edges.
  const pert::Placement placement = pert::PlaceBoxes(plan);
  pert::ApplyPlacement(plan, placement);
  const style::ColourTable colours;
  const dates::DateFormat& format = read->format;

  const auto drawing = gfx::StartHeadlessDrawing();
  std::optional<std::string> bytes;
  int pageCount = 0;
  if (read->picture == Picture::Pdf) {
    bytes = DrawPdf(plan, placement, colours, format, pageCount);
  } else {
    const pert::NetworkView view = pert::WholeNetworkView(placement);
    bytes = DrawChartPicture(read->picture, view.width, view.height, "Quorvel Pert Chart: " + plan.projectName,
                             [&](gfx::Canvas& canvas, int width, int height) {
                               pert::NetworkView drawn = view;
                               drawn.width = width;
                               drawn.height = height;
                               const pert::NetworkOptions options;
                               pert::DrawNetwork(pert::LayoutNetwork(plan, drawn, options, colours, format, canvas),
                                                 canvas);
                             });
  }
  const int written = WriteChartFile("pert", read->outPath, bytes, err);
  if (written != ExitOk) return written;
  if (read->picture == Picture::Pdf) out << pageCount << " printed pages\n";
  return ExitOk;
}

const CommandRegistration kPert{{"pert", UsageOf<ChartArguments, PertLine>, RunPert}};

}  // namespace
}  // namespace cli
