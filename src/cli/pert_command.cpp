// `pert PLAN -o FILE`: the PERT network as a PDF of the printed pages, or the whole
// diagram as an SVG or PNG picture, chosen by the file's extension.
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/chart_pictures.h"
#include "cli/cli_command.h"
#include "cli/picture_program.h"
#include "gantt/gantt_pages.h"
#include "gfx/qt/picture_files.h"
#include "pert/box_positions.h"
#include "pert/network_drawing.h"
#include "pert/network_layout.h"
#include "pert/pert_pages.h"
#include "pert/whole_network.h"

namespace cli {
namespace {

// The table for reading and for showing the command: RunPert reads through it, and UsageOf builds
// it again over settings of its own. The limit is passed as pert::MaxUnit while the message spells
// the range out in digits, so a change of the constant has to be repeated in the text.
CommandLine PertLine(ChartArguments& read) {
  return ChartLine("pert", read, pert::MaxUnit, "--scale takes 1 to 500 (the box unit)");
}

#ifdef QUORVEL_CLI_DRAWS
// In a build that draws. Boxes are placed once, then read->picture chooses the way out: Pdf counts
// and draws printed pages, any other value draws the whole network as one picture.
int RunPert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto read = ReadChartArguments(PertLine, args, err);
  if (!read) return ExitError;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("pert", read->planPath, {}, calculated, err);
  if (code != ExitOk) return code;
  model::ProjectData& plan = *calculated.plan;
  // Without --scale the plan keeps its own pertScale. This has to come before the page count and
  // the drawing, which both work from the plan.
  if (read->scale) plan.pertScale = *read->scale;
  // As the window would draw it: unplaced tasks placed and the boxes kept off the edges.
  const pert::Placement placement = pert::PlaceBoxes(plan);
  // LayoutNetwork is given the plan and a view but no placement, so the positions have to be in
  // the plan by then.
  pert::ApplyPlacement(plan, placement);
  const style::ColourTable colours;
  const dates::DateFormat& format = read->format;

  // Kept in a local so that it lives until the function returns, past the drawing in both
  // branches.
  const auto drawing = gfx::StartHeadlessDrawing();
  if (read->picture == Picture::Pdf) {
    const pert::NetworkOptions options;
    return WritePrintedPages(
        "pert", *read, "Quorvel Pert Chart: " + plan.projectName,
        [&](gfx::Canvas& metrics, const gfx::Paper& paper) {
          // The count uses the same placement, scale and paper as the drawing below; changing one
          // alone would let the two disagree.
          return pert::CountPertPages(placement, plan.pertScale, paper, metrics).PageCount();
        },
        [&](gfx::Canvas& canvas, const gfx::Paper& paper) {
          pert::DrawPertPrintout(plan, placement, paper, options, gantt::DefaultHeaderLines(plan, format), colours,
                                 format, canvas);
        },
        out, err);
  }
  const pert::NetworkView view = pert::WholeNetworkView(placement);
  const std::optional<std::string> bytes =
      DrawChartPicture(read->picture, view.width, view.height, "Quorvel Pert Chart: " + plan.projectName,
                       [&](gfx::Canvas& canvas, int width, int height) {
                         // The view is shared and const, so a copy takes the size the callback is
                         // given while its other fields stay as WholeNetworkView set them.
                         pert::NetworkView drawn = view;
                         drawn.width = width;
                         drawn.height = height;
                         const pert::NetworkOptions options;
                         pert::DrawNetwork(pert::LayoutNetwork(plan, drawn, options, colours, format, canvas), canvas);
                       });
  return WriteChartFile("pert", read->outPath, bytes, err);
}
#else
// In a build without drawing the words go on unread, so mistakes in them are not refused here.
int RunPert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunInPictureProgram("pert", args, out, err);
}
#endif

// PertLine stands outside the #ifdef, so both builds register the same usage.
const CommandRegistration kPert{{"pert", UsageOf<ChartArguments, PertLine>, RunPert,
                                 "the printed PERT pages as PDF, or the whole network as SVG or PNG"}};

}  // namespace
}  // namespace cli
