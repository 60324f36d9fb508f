/*
 * Turns a task row into the strings of its box and finds a font size or box unit at which such
 * strings fit. Text is split into UTF-8 characters before the length limits apply, so no valid
 * character is cut in two. Fitting rests on one test over the widest sample strings: one path
 * lowers the font size under a fixed unit, the other raises the unit under a fixed font. All sizes
 * come from the canvas passed as metrics, so a result holds for that canvas.
 */
#include "pert/box_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "dates/day_number.h"
#include "model/shown_text.h"
#include "model/task_flags.h"

namespace pert {

namespace {

constexpr size_t MiddleTextCharacters = 65;
constexpr size_t LineCharacters = 24;

// The text split into its UTF-8 characters.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  size_t i = 0;
  while (i < text.size()) {
    // Bytes of the form 10xxxxxx belong to the character before them, so C3 A9 becomes one entry
    // of two bytes. Because end starts past i, the loop advances even on malformed text. The views
    // point into the argument, which must outlive them.
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(i, end - i));
    i = end;
  }
  return characters;
}

// Takes a non-empty character. Testing for ASCII first keeps isalnum away from the bytes of longer
// characters, where its answer would depend on the locale.
bool BreaksLine(std::string_view character) {
  const unsigned char c = static_cast<unsigned char>(character[0]);
  return c < 0x80 && !std::isalnum(c);
}

std::string Joined(const std::vector<std::string_view>& characters, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) text += characters[i];
  return text;
}

// The pattern must take an int and then a string. Its 32 bytes are ample for a number with a
// one-character suffix: "%3d%s" with 5 and "+" gives "  5+".
std::string Numbered(const char* pattern, int value, const char* suffix) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value, suffix);
  return text;
}

}  // namespace

std::array<std::string, 3> NameLines(std::string_view text) {
  std::vector<std::string_view> characters = Characters(text);
  if (characters.size() > MiddleTextCharacters) characters.resize(MiddleTextCharacters);
  std::array<std::string, 3> lines;
  size_t start = 0;
  for (std::string& line : lines) {
    // Beyond this test at least 25 characters remain, so the search may read characters[start +
    // 24], the one just after a full line. Once the text is used up, the lines still to come are
    // set empty.
    const size_t left = characters.size() - start;
    if (left <= LineCharacters) {
      line = Joined(characters, start, characters.size());
      start = characters.size();
      continue;
    }
    // A break at the first character would leave the line empty and the rest unchanged.
    size_t at = LineCharacters;
    while (at > 0 && !BreaksLine(characters[start + at])) --at;
    if (at == 0) {
      line = Joined(characters, start, start + LineCharacters);
      start += LineCharacters;
    } else {
      // With a break at index 20 the line takes 20 characters; a blank there moves start by 21, a
      // hyphen by 20. Early breaks can use up the three lines before the text ends, and the rest
      // is then dropped.
      line = Joined(characters, start, start + at);
      start += at + (characters[start + at] == " " ? 1 : 0);
    }
  }
  return lines;
}

BoxTexts TextsOfTask(const model::ProjectData& plan, int task, const TextChoices& choices,
                     const dates::DateFormat& format) {
  const auto& t = plan.tasks;
  BoxTexts texts;
  // The row number counts towards the length limits: row 7 named "Survey" is broken as "[7] Survey
  // ".
  const std::string middle =
      choices.showRowNumbers ? "[" + std::to_string(task) + "] " + t.name[task] + " " : t.name[task] + " ";
  texts.name = NameLines(middle);
  texts.earlyStart = format.Format(t.earlyStart[task]);
  texts.earlyFinish = t.duration[task] == 0 ? "EVENT" : format.Format(t.earlyFinish[task]);
  texts.lateStart = (t.flags[task] & model::FlagFixedFinish) != 0 ? "FIXED" : format.Format(t.lateStart[task]);
  texts.lateFinish = format.Format(t.lateFinish[task]);
  const bool allDays = (t.flags[task] & model::FlagAllDays) != 0;
  texts.duration = Numbered("%3d%s", t.duration[task], allDays ? "+" : (choices.blankAfterDuration ? " " : ""));
  texts.totalFloat = Numbered("%3d%s", t.totalFloat[task], choices.calendarFloat ? "+" : " ");
  return texts;
}

BoxTexts LegendTexts(const std::function<std::string(const char*)>& shown) {
  const auto word = [&](const char* text) { return shown ? shown(text) : std::string(text); };
  BoxTexts texts;
  texts.earlyStart = word(QUORVEL_SHOWN_TEXT("pert::Legend", "Early Start"));
  texts.duration = word(QUORVEL_SHOWN_TEXT("pert::Legend", "Duration"));
  texts.earlyFinish = word(QUORVEL_SHOWN_TEXT("pert::Legend", "EarlyFinish"));
  // The heading is put in the first line without passing through NameLines, so TextNeeds measures
  // it whole against the full box width.
  texts.name = {word(QUORVEL_SHOWN_TEXT("pert::Legend", "Task Name or Description")), "", ""};
  texts.lateStart = word(QUORVEL_SHOWN_TEXT("pert::Legend", "Late Start"));
  texts.totalFloat = word(QUORVEL_SHOWN_TEXT("pert::Legend", "Float"));
  texts.lateFinish = word(QUORVEL_SHOWN_TEXT("pert::Legend", "Late Finish"));
  return texts;
}

gfx::Font BoxFont(int unit, const gfx::Canvas& metrics) {
  gfx::Font font{"Arial", 1, false, false, gfx::Black};
  // Point sizes never exceed pixel sizes on screens and printers, so the unit bounds the search.
  int low = 1;
  int high = std::clamp(unit, 1, 1000);
  while (low < high) {
    // Rounding up keeps the search moving: with low 7 and high 8, rounding down would try 7 again
    // for ever.
    const int mid = (low + high + 1) / 2;
    font.size = mid;
    if (metrics.TextHeight(font, "Wj") <= unit) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  // The last size tried may have been refused, so the accepted one is written back. Size 1 is
  // returned even if its line is higher than the unit.
  font.size = low;
  return font;
}

namespace {

// Day and month names differ in width, digits barely: one day in each month of a year,
// late in the month, gives every width the format writes.
int WidestCornerText(const gfx::Font& font, const dates::DateFormat& format, const gfx::Canvas& metrics,
                     const BoxTexts& legend) {
  int widest = 0;
  for (const std::string& text :
       {std::string("EVENT"), std::string("FIXED"), legend.earlyStart, legend.earlyFinish, legend.lateStart,
        legend.lateFinish})
    widest = std::max(widest, metrics.TextWidth(font, text));
  for (int month = 1; month <= 12; ++month) {
    for (int day : {22, 28}) {
      widest = std::max(widest, metrics.TextWidth(font, format.Format(dates::DateToDayNumber(day, month, 2027))));
    }
  }
  return widest;
}

int WidestCentreText(const gfx::Font& font, const gfx::Canvas& metrics, const BoxTexts& legend) {
  int widest = 0;
  for (const std::string& text : {std::string("9999+"), std::string("-9999+"), legend.duration, legend.totalFloat})
    widest = std::max(widest, metrics.TextWidth(font, text));
  // The 3 matches the padding DrawBox adds to the centre texts; the two must change together.
  return widest + 3;
}

// What a box's texts need in one font, measured once however many units are tried.
struct TextNeeds {
  int line = 0;
  int corner = 0;
  int centre = 0;
  int name = 0;
  TextNeeds(const gfx::Font& font, const dates::DateFormat& format, const gfx::Canvas& metrics,
            const BoxTexts& legend = LegendTexts())
      : line(metrics.TextHeight(font, "Wj")),
        corner(WidestCornerText(font, format, metrics, legend)),
        centre(WidestCentreText(font, metrics, legend)),
        name(metrics.TextWidth(font, legend.name[0])) {}
  // A corner text starts 2 pixels in on the left and 3 past the centre cell on the right.
  bool FitUnit(int unit) const {
    // With a corner text of 50 and a centre cell of 30, half the box must hold 50 + 15 + 5 = 70
    // pixels, so unit 11 (66) fails and unit 12 (72) passes.
    return line <= unit && corner + centre / 2 + 5 <= 6 * unit && name + 4 <= 12 * unit;
  }
};

}  // namespace

// Measures the legend in its English words, as no other legend is handed on.
bool TextsFit(const gfx::Font& font, int unit, const dates::DateFormat& format, const gfx::Canvas& metrics) {
  return TextNeeds(font, format, metrics).FitUnit(unit);
}

gfx::Font FittedBoxFont(int unit, const dates::DateFormat& format, const gfx::Canvas& metrics) {
  // Starts from the largest font whose line height fits, then steps down for the widths, measuring
  // again at each size. Size 1 ends the search whether or not it fits.
  gfx::Font font = BoxFont(unit, metrics);
  while (font.size > 1 && !TextsFit(font, unit, format, metrics)) --font.size;
  return font;
}

int FittingUnit(int unit, const gfx::Font& font, const dates::DateFormat& format, const gfx::Canvas& metrics,
                const BoxTexts& legend) {
  const TextNeeds needs(font, format, metrics, legend);
  // Every limit in FitUnit grows with the unit, so the first unit that passes is the smallest from
  // here up. MaxUnit is returned without a test.
  int s = std::clamp(unit, 1, MaxUnit);
  while (s < MaxUnit && !needs.FitUnit(s)) ++s;
  return s;
}

}  // namespace pert
