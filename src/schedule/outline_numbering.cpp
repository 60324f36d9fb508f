#include <cstdio>

#include "schedule/critical_path.h"

namespace schedule {

void NumberOutline(model::ProjectData& plan, bool useWbs) {
  auto& t = plan.tasks;
  bool level1 = false, level2 = false, level3 = false;
  for (int i = 1; i <= plan.taskCount; ++i) {
    level1 |= (t.flags[i] & model::FlagHeader1) != 0;
    level2 |= (t.flags[i] & model::FlagHeader2) != 0;
    level3 |= (t.flags[i] & model::FlagHeader3) != 0;
  }
  int g1 = 0, g2 = 0, g3 = 0, n = 0;
  char text[64];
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
    if (level3) std::snprintf(text, sizeof text, "%02d.%02d.%02d.%02d", g1, g2, g3, n);
    else if (level2) std::snprintf(text, sizeof text, "%02d.%02d.%02d", g1, g2, n);
    else if (level1) std::snprintf(text, sizeof text, "%02d.%02d", g1, n);
    else std::snprintf(text, sizeof text, "%d", n);
    t.wbsCode[i] = text;
    if (useWbs) t.uniqueKey[i] = text;
  }
}

}  // namespace schedule
