#pragma once
#include <QString>

class QMimeData;

namespace app::ui {
class PlanSession;
}

namespace resources::ui {

// The use matrix and the cost calendar as tab-separated text and as an HTML table,
// so that a paste into a spreadsheet or a word processor keeps the columns.
QMimeData* ResourceUseClip(app::ui::PlanSession& session);
QMimeData* CostCalendarClip(app::ui::PlanSession& session);

// Recalculates first, so the texts show a fresh calculation, then fills the clipboard.
void CopyResourceUse(app::ui::PlanSession& session);
void CopyCostCalendar(app::ui::PlanSession& session);

}  // namespace resources::ui
