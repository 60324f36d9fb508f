/*
 * Turns one row of the plan's task table into the strings the task grid shows, and supplies the
 * column titles.
 */
#include "editing/task_grid_text.h"

#include "model/shown_text.h"

namespace editing {

// Entry i titles the text at position i of TaskGridRowTexts, so a column added or moved here must
// change there too.
const std::array<const char*, TaskGridColumns> TaskGridTitles = {
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Row"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Task Name or Description"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Duration"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Early Start"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Late Start"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Early Finish"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Late Finish"),
    QUORVEL_SHOWN_TEXT("editing::TaskGridTitles", "Float")};

// The row indexes the table unchecked. A header row gets a single space for duration and float but
// still shows its four dates.
std::array<std::string, TaskGridColumns> TaskGridRowTexts(const model::ProjectData& plan, int row,
                                                          const dates::DateFormat& format) {
  const auto& t = plan.tasks;
  const bool header = model::IsHeader(t.flags[row]);
  return {std::to_string(row),
          t.name[row],
          header ? " " : std::to_string(t.duration[row]),
          format.Format(t.earlyStart[row]),
          format.Format(t.lateStart[row]),
          format.Format(t.earlyFinish[row]),
          format.Format(t.lateFinish[row]),
          header ? " " : std::to_string(t.totalFloat[row])};
}

}  // namespace editing
