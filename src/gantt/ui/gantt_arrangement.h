#pragma once
#include <QRect>
#include <optional>
#include <utility>
#include <vector>

class GanttWindow;
class QAction;
class QCheckBox;
struct GanttBoxes;

namespace gantt::ui {

// While a row is being defined the Gantt window shows beside the insert panel, with the
// links of the selected task and row numbers, following the selection; afterwards it
// goes back to where and how it was.
class GanttArrangement {
 public:
  // Saves the window's place, state and button (once per opening) and shows it right of `beside`.
  void setUp(GanttWindow& gantt, QAction& button, const QRect& beside);
  // Puts back what setUp saved; nothing when nothing was saved.
  void restore(GanttWindow& gantt, QAction& button);

 private:
  struct Saved {
    Qt::WindowStates state;
    QRect geometry;
    bool buttonPressed = false;
    std::vector<std::pair<QCheckBox * GanttBoxes::*, bool>> boxes;  // ticked or not
  };
  std::optional<Saved> saved_;
};

}  // namespace gantt::ui
