/*
 * Saves the plan's present dates, durations and costs as its baseline: recalculate, ask if one
 * would be replaced, then take it inside a session edit so that it can be undone.
 */
#include "schedule/ui/save_baseline.h"

#include <QCoreApplication>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "files/baseline_side_file.h"
#include "schedule/baseline.h"

namespace schedule::ui {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(schedule::ui::SaveBaseline)
};

using app::ui::Prompter;

void SaveBaseline(app::ui::PlanSession& session) {
  // The baseline records the dates a fresh calculation gives, as the reports show them.
  session.recalculate();
  // The question is asked only when a baseline exists, and any answer but Ok leaves it untouched.
  // The recalculation above has happened by then and is not taken back.
  if (files::PlanHasBaseline(session.plan()) &&
      session.prompter().ask(Text::tr("The plan already has a baseline. Replace it with the dates, durations and costs "
                                      "the tasks have now?\n\nUndo gives back the baseline saved before."),
                             model::Caption::PleaseConfirm, Prompter::Ok | Prompter::Cancel,
                             Prompter::Question) != Prompter::Ok)
    return;
  session.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Save Baseline"), [](model::ProjectData& plan) {
    TakeBaseline(plan);
    return true;
  });
}

}  // namespace schedule::ui
