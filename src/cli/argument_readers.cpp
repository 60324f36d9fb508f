/*
 * Turns command-line words into checked values and builds the options that commands share. Each
 * option's take function writes through a reference to the caller's variable, which must therefore
 * outlive the option, and returns an empty string on success or the text to show on refusal. The
 * readers signal bad text with nullopt, and check its shape before std::stoi sees it. The last
 * function compares the files a command would write with those it reads.
 */
#include "cli/argument_readers.h"

#include <cctype>
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "dates/date_format.h"
#include "files/file_identity.h"
#include "files/project_file.h"
#include "model/value_limits.h"

namespace cli {

namespace {

// Reads "YYYY-MM-DD".
std::optional<dates::DayNumber> ReadIsoDate(const std::string& text) {
  // With the length fixed and the eight digit places checked, std::stoi below cannot throw.
  // 2024-1-05 has nine characters and is refused here.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  // The month is tested first, so DaysInMonth is asked only about months 1 to 12. For 2023-02-29
  // the day exceeds 28 and the date is refused.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > dates::DaysInMonth(month, year)) return std::nullopt;
  // The reporting date also starts a plan imported as new: it lies within the calendar.
  const dates::DayNumber read = dates::DateToDayNumber(day, month, year);
  if (!model::PlanDayInBounds(read)) return std::nullopt;
  return read;
}

// Reads a --date-type value, 0 to 8 or iso.
std::optional<int> ReadDateType(const std::string& text) {
  if (text == "iso") return IsoDateType;
  return ReadNumber(text, 0, dates::DateTypeCount - 1);
}

// What the shared options say when their value is not understood.
std::string TodayProblem(const std::string& value) {
  return "--today needs a date as YYYY-MM-DD from 1899-12-24 to 2100-01-07, not '" + value + "'";
}
constexpr const char* DateTypeProblem = "--date-type takes 0 to 8 or iso";
constexpr const char* DateTypeHelp = "the date format, 0 to 8 as the date format panel numbers them, or iso";

}  // namespace

std::optional<int> ReadNumber(const std::string& text, int low, int high) {
  // Nine characters, a minus sign included, give at most 999999999, which fits an int, so
  // std::stoi cannot overflow. Leading zeros pass; a plus sign or a blank is refused by the digit
  // check.
  if (text.empty() || text.size() > 9) return std::nullopt;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (size_t k = i; k < text.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

Option TodayOption(std::optional<dates::DayNumber>& today) {
  return {.name = "--today",
          .value = "YYYY-MM-DD",
          .take =
              [&today](const std::string& word) {
                today = ReadIsoDate(word);
                return today ? std::string() : TodayProblem(word);
              },
          .help = "the day the calculation takes as today"};
}

Option DateTypeOption(std::optional<int>& dateType) {
  return {.name = "--date-type",
          .value = "N|iso|day",
          .take =
              [&dateType](const std::string& word) {
                // The word day reads as nullopt, the very state that stands for day numbers, so
                // the assignment comes first and clears any earlier value. Other unreadable words
                // clear it too, but return the problem.
                dateType = ReadDateType(word);
                if (word == "day") return std::string();
                return std::string(dateType ? "" : "--date-type takes 0 to 8, iso or day");
              },
          .help =
              "the date format: 0 to 8 as the date format panel numbers them, iso (the default) or day for "
              "day numbers"};
}

std::string DateText(dates::DayNumber day, const std::optional<int>& dateType) {
  return dateType ? dates::FormatDayNumber(day, *dateType, dates::DateFormat().names) : std::to_string(day);
}

Option DateTypeOption(int& dateType) {
  return {.name = "--date-type",
          .value = "N|iso",
          .take =
              [&dateType](const std::string& word) {
                const auto read = ReadDateType(word);
                // A refused word leaves the caller's value as it was, since a plain int has no
                // unset state.
                if (read) dateType = *read;
                return std::string(read ? "" : DateTypeProblem);
              },
          .help = DateTypeHelp};
}

Option JsonFormatOption(const char* plain, bool& json) {
  // Static storage keeps the pointer from c_str() valid after this function returns. Any plain
  // name other than tsv is shown as text|json.
  static const std::string values[] = {"tsv|json", "text|json"};
  const std::string& value = values[std::string(plain) == "tsv" ? 0 : 1];
  return {.name = "--format",
          .value = value.c_str(),
          .take =
              [plain = std::string(plain), &json](const std::string& word) {
                json = word == "json";
                return json || word == plain ? std::string() : "--format takes " + plain + " or json";
              },
          .help = "json for one JSON document of the plan, its tasks and their computed columns"};
}

Option NumberOption(const char* name, int low, int high, std::optional<int>& target, std::string problem,
                    const char* help) {
  return {.name = name,
          .value = "N",
          .take =
              [low, high, &target, problem = std::move(problem)](const std::string& word) {
                // A word outside the range leaves the target unset, even if it held a value
                // before.
                target = ReadNumber(word, low, high);
                return target ? std::string() : problem;
              },
          .help = help};
}

std::string OutputOverInputProblem(const std::string& output, bool withUndoSideFile,
                                   const std::vector<ReadFile>& reads) {
  // The standard streams are no file another name could reach.
  if (IsStandardStream(output)) return {};
  std::vector<std::string> written = {output};
  if (withUndoSideFile) written.push_back(files::UndoSideFileOf(output));
  std::vector<std::string> read;
  // One entry for each file in reads, in the same order, so that the clash's second index also
  // finds the description there. A standard stream keeps its place as an empty path; dropping it
  // would shift the later indexes.
  for (const ReadFile& file : reads) read.push_back(IsStandardStream(file.path) ? std::string() : file.path);
  const auto clash = files::FindWriteOverRead(written, read);
  if (!clash) return {};
  const std::string what = reads[clash->second].what;
  // Index 0 is the output itself. The only other entry is the undo side file, so written[1] exists
  // whenever this test fails.
  if (clash->first == 0) return "the output " + ShownName(output) + " is " + what + "; choose another name";
  return "the output " + ShownName(output) + " would keep its undo list in " + ShownName(written[1]) + ", which is " +
         what + "; choose another name";
}

}  // namespace cli
