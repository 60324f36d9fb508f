/*
 * Creates the date panels and the calendar file handler for the main window and ties them to the
 * window's actions. The session passed to each is the state they share. Both panels have the
 * window as their Qt parent, so the returned pointers are for access and not for deletion.
 */
#include "dates/ui/dates_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "dates/ui/calendar_files.h"
#include "dates/ui/date_language_panel.h"
#include "dates/ui/work_calendar_panel.h"

namespace dates::ui {

DatesPanels InstallDates(app::ui::ShellContext& shell) {
  app::ui::PlanSession& session = shell.session;
  const app::ui::MainActions& actions = shell.actions;
  DatesPanels made;
  made.dateLanguage = new DateLanguagePanel(session, &shell.window);
  made.dateLanguage->move(192, 16);
  app::ui::SetHelpTopic(*made.dateLanguage, app::help::Languages);
  // The action only ever opens the panel; hiding is left to the panel's own close button.
  QObject::connect(actions.dateOptions, &QAction::triggered, made.dateLanguage, &DateLanguagePanel::open);

  WorkCalendarPanel* calendar = made.workCalendar = new WorkCalendarPanel(session, &shell.window);
  shell.docks.addPanel(*calendar, app::ui::DockArea::Side);
  app::ui::SetHelpTopic(*calendar, app::help::Calendar);
  app::ui::BindPanelButton(actions.calendar, calendar, [](WorkCalendarPanel& panel, bool on) { panel.setShowing(on); });
  // Applies the action's present state once, so that panel and button agree from the start and not
  // just after the next click.
  calendar->setShowing(actions.calendar->isChecked());

  made.calendarFiles = new CalendarFiles(session, session.fileChooser(), &shell.window);
  // Queued: a dialog must not run inside the menu's own event.
  QObject::connect(actions.saveCalendar, &QAction::triggered, made.calendarFiles, &CalendarFiles::save,
                   Qt::QueuedConnection);
  QObject::connect(actions.loadCalendar, &QAction::triggered, made.calendarFiles, &CalendarFiles::load,
                   Qt::QueuedConnection);
  return made;
}

}  // namespace dates::ui
