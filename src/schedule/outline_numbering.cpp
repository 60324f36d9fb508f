#include "schedule/critical_path.h"

namespace schedule {
namespace {

// Appends n in decimal, padded with zeros to at least `width` digits (as "%02d" and "%d" print).
void AppendNumber(std::string& out, int n, int width) {
  if (n < 0) {
    out += '-';
    n = -n;
  }
  char digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  for (int k = count; k < width; ++k) out += '0';
  while (count > 0) out += digits[--count];
}

}  // namespace

void NumberOutline(model::ProjectData& plan, bool useWbs) {
  auto& t = plan.tasks;
  uint32_t present = 0;
  for (int i = 1; i <= plan.taskCount; ++i) present |= t.flags[i];
  const int deepest = (present & model::FlagHeader3)   ? 3
                      : (present & model::FlagHeader2) ? 2
                      : (present & model::FlagHeader1) ? 1
                                                       : 0;
  int g1 = 0, g2 = 0, g3 = 0, n = 0;
  std::string text;
  for (int i = 1; i <= plan.taskCount; ++i) {
    const uint32_t flags = t.flags[i];
    if (flags & model::FlagHeader1) {
      ++g1;
      g2 = g3 = n = 0;
    } else if (flags & model::FlagHeader2) {
      ++g2;
      g3 = n = 0;
    } else if (flags & model::FlagHeader3) {
      ++g3;
      n = 0;
    } else {
      ++n;
    }
    text.clear();
    if (deepest == 0) {
      AppendNumber(text, n, 1);
    } else {
      // "%02d" parts: the group counters down to the deepest level present, then the task.
      const int parts[] = {g1, g2, g3};
      for (int level = 0; level < deepest; ++level) {
        AppendNumber(text, parts[level], 2);
        text += '.';
      }
      AppendNumber(text, n, 2);
    }
    t.wbsCode[i] = text;
    if (useWbs) t.uniqueKey[i] = text;
  }
}

}  // namespace schedule
