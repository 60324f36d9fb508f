#pragma once
#include <QAbstractTableModel>

#include "dates/date_format.h"
#include "model/project_data.h"
#include "resources/resource_usage.h"
#include "style/colour_items.h"

namespace resources::ui {

// Days the schedule grids show after a calculation: from the project start to the
// latest finish, as far as the daily figures reach.
int ScheduleDays(const model::ProjectData& plan);

// The text of one use cell: empty for no use, "%5.2f Used " or, for a resource with
// a limit, "%5.2f Used, Limit is %.2f".
QString UseCellText(int32_t use, int32_t limit);

// The resource schedule: a row per day from the project start and a column per
// resource. Cells are read from the usage store as they are drawn, so a refresh
// after a calculation costs the same whatever the plan's size.
class ResourceScheduleModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The date headers' strip colour: the working-day or non-working-day colour.
  static constexpr int DayKindRole = Qt::UserRole + 1;

  ResourceScheduleModel(const model::ProjectData& plan, const ResourceUsage& usage, const dates::DateFormat& format,
                        const style::ColourTable& colours, QObject* parent = nullptr);

  // The figures were rebuilt: re-reads the counts and names.
  void refresh();
  // The corner's "Date" turns red when any resource is over its limit on any day.
  bool anyOverLimit() const { return usage_.AnyOverLimit(); }
  // The day a row shows.
  dates::DayNumber dayOfRow(int row) const { return plan_.projectStart + row; }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : days_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : resources_; }
  QVariant data(const QModelIndex& index, int role) const override;
  // Resource names across on the "Resource Panels" colour, dates down on white;
  // over-limit ones in red.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const model::ProjectData& plan_;
  const ResourceUsage& usage_;
  const dates::DateFormat& format_;
  const style::ColourTable& colours_;
  int days_ = 0;
  int resources_ = 0;
};

// What each day costs and the cost so far, a row per day.
class CostCalendarModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  CostCalendarModel(const model::ProjectData& plan, const ResourceUsage& usage, const dates::DateFormat& format,
                    QObject* parent = nullptr);

  void refresh();

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : days_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const model::ProjectData& plan_;
  const ResourceUsage& usage_;
  const dates::DateFormat& format_;
  int days_ = 0;
};

}  // namespace resources::ui
