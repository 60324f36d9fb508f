/*
 * Turns the undo list into display lines and finds a task's line among them. Both scans start at
 * the newest entry and stop at the first unused one, so an index from FirstShownEntryOf is also
 * the position of that line in the result of UndoChainLines.
 */
#include "schedule/undo_chain.h"

#include <cstdio>

#include "schedule/task_spread.h"

namespace schedule {
namespace {

constexpr const char* Weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TimeText(const std::tm& t) {
  char text[64];
  // The double modulo keeps the table index in range even for negative fields: a weekday of -1
  // becomes 6, "Sat".
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %4d", Weekdays[(t.tm_wday % 7 + 7) % 7],
                Months[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
  return text;
}

}  // namespace

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::vector<UndoChainLine> UndoChainLines(const model::ProjectData& plan,
                                          const std::function<std::tm(std::time_t)>& toLocal) {
  const auto& c = plan.undoList.columns;
  std::vector<UndoChainLine> lines;
  for (int e = 0; e < model::UndoList::Entries && c[UndoTime][e] >= UndoUsedFrom; ++e) {
    UndoChainLine line;
    line.time = TimeText(toLocal(static_cast<std::time_t>(c[UndoTime][e])));
    const int task = c[UndoTask][e];
    // The bound is the table's capacity, not the current task count; a row outside it gets an
    // empty name but still shows its number.
    const std::string name = task >= 0 && task <= model::MaxTasks ? plan.tasks.name[task] : std::string();
    line.task = "[" + std::to_string(task) + "] " + name;
    line.duration = std::to_string(c[UndoDuration][e]);
    const int resource = c[UndoResource][e];
    line.resource = resource >= 0 && resource <= model::MaxResources ? plan.resources.name[resource] : std::string();
    char amount[32];
    // Amounts are stored in hundredths, so 12345 is shown as "123.45".
    std::snprintf(amount, sizeof amount, "%.2f", c[UndoAmount][e] / 100.0);
    line.amount = amount;
    lines.push_back(line);
  }
  return lines;
}

int FirstShownEntryOf(const model::UndoList& list, int task) {
  const auto& c = list.columns;
  for (int e = 0; e < model::UndoList::Entries && c[UndoTime][e] >= UndoUsedFrom; ++e)
    if (c[UndoTask][e] == task) return e;
  return -1;
}

}  // namespace schedule
