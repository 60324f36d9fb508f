/*
 * Makes tree lines into links to tasks: MakeTaskLink stores the row on the line, TaskOfLine reads
 * it back, and GoToTasksFrom connects a list so that using such a line goes to its task.
 */
#include "schedule/ui/task_link_line.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>

#include "app/ui/plan_session.h"

namespace schedule::ui {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(schedule::ui::TaskLinkLine)
};
namespace {

constexpr int TaskRole = Qt::UserRole;

// The palette's link colour, unless a theme left it too close to the background.
QColor LinkColour(const QPalette& palette) {
  const QColor link = palette.color(QPalette::Link);
  const int base = palette.color(QPalette::Base).lightness();
  // On a background of lightness 45, a link colour of 110 is only 65 away, so the light blue is
  // used; on white, at 255, it is 145 away and is kept.
  if (std::abs(link.lightness() - base) >= 96) return link;
  return base < 128 ? QColor(0x8a, 0xc4, 0xff) : QColor(0x00, 0x00, 0xcc);
}

}  // namespace

void MakeTaskLink(QTreeWidgetItem& line, int row, const QTreeWidget& list) {
  line.setData(0, TaskRole, row);
  line.setForeground(0, LinkColour(list.palette()));
  QFont font = list.font();
  font.setUnderline(true);
  line.setFont(0, font);
  line.setToolTip(0, Text::tr("Go to row %1").arg(row));
}

int TaskOfLine(const QTreeWidgetItem& line) { return line.data(0, TaskRole).toInt(); }

void GoToTasksFrom(QTreeWidget& list, app::ui::PlanSession& session) {
  auto go = [&list, &session](QTreeWidgetItem* line) {
    const int row = line ? TaskOfLine(*line) : 0;
    if (row < 1) return;
    // The row is copied because the line may be deleted before the timer fires. With the list as
    // context, the call is dropped if the list goes first.
    QTimer::singleShot(0, &list, [&session, row] {
      // The plan may have lost rows since the click.
      if (row <= session.plan().taskCount) session.goToTask(row);
    });
  };
  QObject::connect(&list, &QTreeWidget::itemClicked, &list, go);
  QObject::connect(&list, &QTreeWidget::itemActivated, &list, go);
}

}  // namespace schedule::ui
