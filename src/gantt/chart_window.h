#pragma once
#include "dates/day_number.h"
#include "model/project_data.h"

// Which rows and days the Gantt window shows, and which row a click lands on.
namespace gantt {

constexpr int HeaderHeight = 22;  // date axis and working-day strip
constexpr int RowHeight = 16;
constexpr int DefaultScale = 13;

// The largest late finish of the tasks, 0 when there are none.
dates::DayNumber LatestLateFinish(const model::ProjectData& plan);
// Rows of 16 pixels that fit an image of this height under the axis and above the
// legend, never more than there are tasks.
int VisibleRowCount(int imageHeight, int taskCount, int rowHeight = RowHeight);
// The base line of visible row i (from 1) for rows `rowHeight` high: the bar keeps its
// 16-pixel band, centred in a taller row.
int BaseLine(int i, int rowHeight = RowHeight);
// Rows above the window for a vertical scroll bar at `position` of 0..maximum.
int FirstVisibleRow(int taskCount, int visibleRows, int position, int maximum);
// Days between the project start and the first column for a horizontal scroll bar.
int ScrollDays(dates::DayNumber latestFinish, dates::DayNumber projectStart, int position, int maximum);
// The task row under image height y, or 0 above the first row band and below the last task.
int RowAtY(int y, int firstRow, int taskCount, int rowHeight = RowHeight);
// Every how many days a day number is written at `scale` pixels per day.
int DayLabelInterval(int scale);

}  // namespace gantt
