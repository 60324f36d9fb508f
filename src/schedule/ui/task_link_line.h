#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace app::ui {
class PlanSession;
}

namespace schedule::ui {

// A line of a panel's list that names a task and goes to it: drawn as a link, in a
// colour that reads on the list's background, light or dark.
void MakeTaskLink(QTreeWidgetItem& line, int row, const QTreeWidget& list);
// The row a line goes to, 0 for a line that goes nowhere.
int TaskOfLine(const QTreeWidgetItem& line);
// A click or Return on a task line of `list` makes its task current, after the event:
// the list is filled again for the new task, which must not happen under its own click.
void GoToTasksFrom(QTreeWidget& list, app::ui::PlanSession& session);

}  // namespace schedule::ui
