#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "dates/date_format.h"
#include "gfx/canvas.h"
#include "model/project_data.h"

// The seven texts of a network box and the font they are written in.
namespace pert {

// Larger boxes would take the chart's coordinates past what a drawing surface holds.
constexpr int MaxUnit = 500;

struct BoxTexts {
  std::string earlyStart;   // top left
  std::string duration;     // top centre
  std::string earlyFinish;  // top right
  std::array<std::string, 3> name;
  std::string lateStart;   // bottom left
  std::string totalFloat;  // bottom centre
  std::string lateFinish;  // bottom right
};

// The middle text cut to 65 characters and broken into at most three lines of at most 24,
// after the last character within the first 25 that is neither letter nor digit; a blank
// there is dropped, anything else begins the next line. A word too long for a line is
// broken after 24 characters. Characters beyond ASCII count as letters.
std::array<std::string, 3> NameLines(std::string_view text);

struct TextChoices {
  bool showRowNumbers = false;     // "[row] name"
  bool calendarFloat = false;      // "Float is Calendar Days": "+" after the float
  bool blankAfterDuration = true;  // the whole-diagram picture writes nothing after a working-days duration
};

BoxTexts TextsOfTask(const model::ProjectData& plan, int task, const TextChoices& choices,
                     const dates::DateFormat& format);

// The legend box: what each place of a box holds, in the words `shown` gives for the
// English ones (the window's language on screen), or as written here.
BoxTexts LegendTexts(const std::function<std::string(const char*)>& shown = {});

// The chart font for a box unit of `unit` pixels: the largest Arial whose line is no higher than the unit.
gfx::Font BoxFont(int unit, const gfx::Canvas& metrics);

// Whether every text a box may hold fits its field at this unit and font: a line within a
// row, and the widest corner text (any date of the format, "EVENT", "FIXED", the legend's)
// beside the widest centre text within the half of the box it shares.
bool TextsFit(const gfx::Font& font, int unit, const dates::DateFormat& format, const gfx::Canvas& metrics);

// The largest font of BoxFont's at most whose texts fit a box of this unit (paper and
// picture keep their box size and fit the text to it).
gfx::Font FittedBoxFont(int unit, const dates::DateFormat& format, const gfx::Canvas& metrics);

// The smallest unit from `unit` up at which the texts in `font` fit (the screen keeps the
// chosen text size and fits the boxes to it).
int FittingUnit(int unit, const gfx::Font& font, const dates::DateFormat& format, const gfx::Canvas& metrics,
                const BoxTexts& legend = LegendTexts());

}  // namespace pert
