#pragma once
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "dates/working_day_store.h"
#include "exchange/mspdi_calendar.h"
#include "exchange/mspdi_content.h"

namespace exchange::mspdi {

// The Tasks element of a document as the plan's rows and links: summary tasks
// become group rows, durations come from Duration or from Start and Finish over
// `days`, and what the plan cannot hold goes to `report`. Times of day count against
// `hours`: a start at or after the end of a day's work begins on the next working
// day, a finish at or before its beginning ends on the working day before. A fault or a limit
// passed refuses the document (see mspdi_elements.h).
class TaskReader {
 public:
  TaskReader(const dates::WorkingDayStore& days, const WeekHours& hours, int minutesPerDay,
             std::vector<std::string>& report)
      : days_(days), hours_(hours), minutesPerDay_(minutesPerDay), report_(report) {}

  void Read(pugi::xml_node tasks);

  const std::vector<ImportedTask>& Tasks() const { return tasks_; }
  const std::vector<PlannedLink>& Links() const { return links_; }

 private:
  std::string Fitted(const std::string& text, size_t width, const std::string& what, bool keepLineBreaks = false);
  // Refused above `most` days.
  int32_t Days(double minutes, bool elapsed, const std::string& owner, const char* what, int32_t most);
  const DayHours& HoursOn(dates::DayNumber day) const;
  dates::DayNumber StartDay(DateTime start) const;
  // The day a start moment begins, working or not.
  dates::DayNumber DayOfStart(DateTime start) const;
  dates::DayNumber FinishDay(DateTime finish, bool allDays) const;
  int32_t DurationFromDates(const ImportedTask& task, const std::string& owner);
  void ReadDuration(ImportedTask& task, const std::string& owner);
  void ReadConstraint(pugi::xml_node node, ImportedTask& task, const std::string& owner);
  void ReadLinks(pugi::xml_node node, ImportedTask& task, const std::string& owner);
  // False when the task holds baselines other than number 0, which the plan has no place for.
  bool ReadBaseline(pugi::xml_node node, ImportedTask& task, const std::string& owner);
  void PlaceGroups();
  bool Encloses(int group, int row) const;
  void PlanLinks();
  void AddRelation(int precedent, int dependent, const ImportedLink& link);

  const dates::WorkingDayStore& days_;
  WeekHours hours_;
  int minutesPerDay_;
  std::vector<std::string>& report_;
  std::set<long long> uids_;
  std::vector<ImportedTask> tasks_;
  std::vector<PlannedLink> links_;
};

}  // namespace exchange::mspdi
