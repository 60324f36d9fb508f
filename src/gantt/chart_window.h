#pragma once
#include "dates/day_number.h"
#include "model/project_data.h"

// Which rows and days the Gantt window shows, and which row a click lands on.
namespace gantt {

constexpr int HeaderHeight = 22;  // date axis and working-day strip
constexpr int RowHeight = 16;
constexpr int DefaultScale = 13;
// Where the first row band starts under the axis, unless the rows follow a grid beside the chart.
constexpr int RowsTop = HeaderHeight + 6;

// The largest late finish of the tasks, 0 when there are none.
dates::DayNumber LatestLateFinish(const model::ProjectData& plan);
// Rows that fit an image of this height from `rowsTop` down to the legend, never more
// than there are tasks.
int VisibleRowCount(int imageHeight, int taskCount, int rowHeight = RowHeight, int rowsTop = RowsTop);
// The base line of visible row i (from 1) for rows `rowHeight` high whose first band starts
// at `rowsTop`: the bar keeps its 16-pixel band, centred in a taller row.
int BaseLine(int i, int rowHeight = RowHeight, int rowsTop = RowsTop);
// Rows above the window for a vertical scroll bar at `position` of 0..maximum.
int FirstVisibleRow(int taskCount, int visibleRows, int position, int maximum);
// Days between the project start and the first column for a horizontal scroll bar.
int ScrollDays(dates::DayNumber latestFinish, dates::DayNumber projectStart, int position, int maximum);
// The task row under image height y, or 0 on the axis, above the first row band and below
// the last task.
int RowAtY(int y, int firstRow, int taskCount, int rowHeight = RowHeight, int rowsTop = RowsTop);
// Every how many days a day number is written at `scale` pixels per day.
int DayLabelInterval(int scale);

}  // namespace gantt
