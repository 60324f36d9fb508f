/*
 * Opens and calculates a plan for a command, and shapes text and amounts for printing.
 * OpenAndCalculate fills the caller's CalculatedPlan, sends refusals and warnings to err and turns
 * the outcome into an exit code.
 */
#include "cli/calculated_plan.h"

#include <cctype>
#include <ctime>

#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "dates/system_today.h"
#include "project/open_plan.h"

namespace cli {

int OpenAndCalculate(const std::string& command, const std::string& path, const CalculationChoices& choices,
                     CalculatedPlan& calculated, std::ostream& err) {
  model::ProjectData& plan = *calculated.plan;
  project::OpenRequest request;
  request.today = choices.today.value_or(dates::TodayFromSystemClock());
  request.now = static_cast<int64_t>(std::time(nullptr));
  request.overrides = {choices.critType, choices.floatCalendarDays, choices.autoUpdate};
  plan.SetStartupDefaults(request.today);
  const std::string read = ReadablePath(path);
  const project::OpenOutcome opened = project::OpenAndCalculate(read, plan, request, calculated.usage.get());
  calculated.choices = opened.choices;
  calculated.options = project::CalculationOptionsFor(opened.choices, request.now);
  calculated.result = opened.result;
  // The results are already copied into calculated, whatever the outcome, so callers must go by
  // the exit code. Open warnings are printed before a calculation refusal.
  if (!opened.file.ok) {
    err << AboutInput(opened.file.RefusalText(), read, path) << "\n";
    return ExitError;
  }
  ReportOpenWarnings(opened.file, read, err);
  if (!opened.result.Calculated()) {
    err << command << ": " << ShownName(path) << ": " << opened.result.RefusalText() << "\n";
    return opened.result.outcome == schedule::CalculationOutcome::NeverSettles ? ExitCircle : ExitError;
  }
  return ExitOk;
}

void ReportOpenWarnings(const files::FileOutcome& opened, const std::string& path, std::ostream& err) {
  // A message that did not arise is a null entry and is skipped; a warning precedes a notice.
  for (const model::Refusal* said :
       {opened.Warned() ? &*opened.refusal : nullptr, opened.notice ? &*opened.notice : nullptr})
    if (said != nullptr)
      err << said->ShownCaption() << ": " << WithShownName(WithShownName(said->text, path), files::UndoSideFileOf(path))
          << "\n";
}

std::string FieldText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // Each character is replaced singly, so the length stays the same and the text cannot break a
    // tab-separated line.
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

std::string Fixed2(int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negating as unsigned also covers the smallest int64_t, whose magnitude no int64_t can hold.
  // For -5 the magnitude is 5, giving -0.05; the sign is added separately because the whole part
  // is 0.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + static_cast<char>('0' + cents / 10) +
         static_cast<char>('0' + cents % 10);
}

}  // namespace cli
