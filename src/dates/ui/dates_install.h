#pragma once

namespace app::ui {
struct ShellContext;
}

namespace dates::ui {
class CalendarFiles;
class DateLanguagePanel;
class WorkCalendarPanel;

// The date formats panel, the working-day calendar and the calendar files of the File menu.
struct DatesPanels {
  DateLanguagePanel* dateLanguage = nullptr;
  WorkCalendarPanel* workCalendar = nullptr;
  CalendarFiles* calendarFiles = nullptr;
};
DatesPanels InstallDates(app::ui::ShellContext& shell);

}  // namespace dates::ui
