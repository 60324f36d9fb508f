#pragma once
#include <optional>
#include <utility>
#include <vector>

class GanttWindow;
class QAction;
class QCheckBox;
struct GanttBoxes;

namespace gantt::ui {

// While a row is being defined the Gantt view shows in front, with the links of the
// selected task and row numbers, following the selection; afterwards its button and
// boxes go back to how they were. The view stays where the user has it.
class GanttArrangement {
 public:
  // Saves the button and boxes (once per opening) and shows the view in front.
  void setUp(GanttWindow& gantt, QAction& button);
  // Puts back what setUp saved; nothing when nothing was saved.
  void restore(GanttWindow& gantt, QAction& button);

 private:
  struct Saved {
    bool buttonPressed = false;
    std::vector<std::pair<QCheckBox * GanttBoxes::*, bool>> boxes;  // ticked or not
  };
  std::optional<Saved> saved_;
};

}  // namespace gantt::ui
