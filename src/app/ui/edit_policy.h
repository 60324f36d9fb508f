#pragma once

namespace app::ui {

// Which keystrokes are one undo step: edits with equal keys that follow one another
// merge (the keystrokes of one cell). The default key merges with nothing.
struct MergeKey {
  enum class Source {
    None,
    TaskCell,       // a task's name or duration, in the grid or the insert panel
    TaskCommand,    // the parts of one task detail command (change, calculation, progress)
    TaskDetail,     // a task's administrative boxes
    ProjectDetail,  // the project details' texts
    PertEdit,       // the PERT window's name and duration edits
  };
  Source source = Source::None;
  int row = 0;
  int field = 0;

  bool merges() const { return source != Source::None; }
  bool operator==(const MergeKey&) const = default;
};

// What undoing or redoing a step does besides putting the plan back.
enum class StepKind {
  Plain,
  PickUpRow,  // undone, the row is back in place and no longer picked up; redone, picked up again
};

// What an edit needs besides its change.
struct EditPolicy {
  MergeKey merge = {};
  StepKind kind = StepKind::Plain;
};

}  // namespace app::ui
