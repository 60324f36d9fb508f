// `show [PLAN]`: the task grid as text, for terminals without a display.
#include <memory>

#include "cli/cli_command.h"
#include "dates/system_today.h"
#include "editing/task_grid_text.h"
#include "model/project_data.h"
#include "model/text_encoding.h"

namespace cli {
namespace {

// Pads by characters, not bytes, so accented names keep the columns aligned.
std::string Pad(const std::string& text, size_t width) {
  const size_t length = model::Utf8Length(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1) {
    err << "usage: quorvel-cli show [PLAN]\n";
    return ExitError;
  }
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(dates::TodayFromSystemClock());
  const dates::DateFormat format;
  constexpr size_t widths[editing::TaskGridColumns] = {4, 42, 9, 12, 12, 13, 12, 6};
  std::string line;
  for (int c = 0; c < editing::TaskGridColumns; ++c) line += Pad(editing::TaskGridTitles[c], widths[c]);
  out << line << "\n";
  for (int r = 1; r <= plan->taskCount; ++r) {
    const auto cells = editing::TaskGridRowTexts(*plan, r, format);
    line.clear();
    for (int c = 0; c < editing::TaskGridColumns; ++c) line += Pad(cells[c], widths[c]);
    out << line << "\n";
  }
  return ExitOk;
}

const CommandRegistration kShow{{"show", "show [PLAN]", RunShow}};

}  // namespace
}  // namespace cli
