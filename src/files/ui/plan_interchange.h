#pragma once
#include <QString>

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace files::ui {

// Plans to and from Microsoft Project XML, for moving them between planners.

// Reads the document at `path` as a new, unnamed plan that replaces the session's, and
// shows what could not be carried over. A document that is refused leaves the session's
// plan as it was and says why. True when the plan was replaced.
bool ImportMspdiPlan(app::ui::PlanSession& session, const QString& path);

// Asks where to write, then writes the recalculated plan as a document.
void ExportMspdiPlan(app::ui::PlanSession& session);

}  // namespace files::ui
