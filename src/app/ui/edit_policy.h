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

// When the dates follow an accepted edit. The deferred refresh re-reads the views and
// recalculates first when the plan asks for it and automatic recalculation is on; a
// later request replaces an earlier one.
enum class Recalc {
  None,        // not through this edit: what its change asks waits for the next refresh
  Now,         // straight after the edit, when the plan asks for it
  Committed,   // straight after the edit while automatic recalculation is on: an edit the
               // user has finished (a date entered, a row operation, an amount typed)
  NextTick,    // the deferred refresh on the next tick, once the event has returned
  AfterPause,  // the deferred refresh after the pause that typing leaves
};

// What an edit needs besides its change. The session applies it once the change has
// been accepted, whether or not it changed anything.
struct EditPolicy {
  Recalc recalc = Recalc::None;
  // The edit itself asks for a calculation (recalcNeeded), inside its step; the core
  // operations that move dates ask on their own.
  bool marksRecalc = false;
  MergeKey merge = {};
  StepKind kind = StepKind::Plain;
};

}  // namespace app::ui
