#include "schedule/critical_path.h"

#include <string_view>

namespace schedule {
namespace {

// Writes n in decimal at `out`, padded with zeros to at least `width` digits (as
// "%02d" and "%d" print), and returns the end.
char* PutNumber(char* out, int n, int width) {
  if (width == 2 && n >= 0 && n < 100) {  // nearly every part of a code
    *out++ = static_cast<char>('0' + n / 10);
    *out++ = static_cast<char>('0' + n % 10);
    return out;
  }
  unsigned magnitude = static_cast<unsigned>(n);
  if (n < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;
  }
  char digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  for (int k = count; k < width; ++k) *out++ = '0';
  while (count > 0) *out++ = digits[--count];
  return out;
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
  char text[64];  // four numbers of at most 11 characters and their dots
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
    char* end = text;
    if (deepest == 0) {
      end = PutNumber(end, n, 1);
    } else {
      // "%02d" parts: the group counters down to the deepest level present, then the task.
      const int parts[] = {g1, g2, g3};
      for (int level = 0; level < deepest; ++level) {
        end = PutNumber(end, parts[level], 2);
        *end++ = '.';
      }
      end = PutNumber(end, n, 2);
    }
    const std::string_view code(text, static_cast<size_t>(end - text));
    t.wbsCode[i].assign(code);
    if (useWbs) t.uniqueKey[i].assign(code);
  }
}

}  // namespace schedule
