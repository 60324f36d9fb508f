/*
 * Presents the plan's daily resource use and daily costs as two read-only table models. Each keeps
 * references to the plan and the usage store and caches only its counts, which its refresh() takes
 * again inside a model reset. Cell and header texts are made on request, so refresh() must follow
 * any change of the plan's span or resource count. Rows are day offsets from the project start in
 * both models, so equal rows mean the same day.
 */
#include "resources/ui/resource_schedule_model.h"

#include <QColor>
#include <algorithm>

#include "app/ui/qt_colour.h"

namespace resources::ui {
namespace {

const QColor OverLimit(255, 0, 0);
const QColor Plain(0, 0, 0);
const QColor Paper(255, 255, 255);

QString DateText(const model::ProjectData& plan, const dates::DateFormat& format, int day) {
  return QString::fromStdString(dates::FormatDayNumber(plan.projectStart + day, format.dateType, format.names));
}

}  // namespace

int ScheduleDays(const model::ProjectData& plan) {
  // Both ends count, hence the + 1: a start of 100 and a latest finish of 104 give 5 rows. A
  // finish before the start gives 0. The 64-bit sum keeps far-apart day numbers from overflowing
  // before the clamp.
  const int64_t span = int64_t{plan.latestFinish} - plan.projectStart + 1;
  return static_cast<int>(std::clamp<int64_t>(span, 0, ResourceUsage::Days));
}

QString UseCellText(int32_t use, int32_t limit) {
  // No use leaves the cell blank even where there is a limit. Figures are in hundredths: use 250
  // with limit 200 reads " 2.50 Used, Limit is 2.00".
  if (use == 0) return {};
  if (limit == 0) return QString::asprintf("%5.2f Used ", use / 100.0);
  return QString::asprintf("%5.2f Used, Limit is %.2f", use / 100.0, limit / 100.0);
}

ResourceScheduleModel::ResourceScheduleModel(const model::ProjectData& plan, const ResourceUsage& usage,
                                             const dates::DateFormat& format, const style::ColourTable& colours,
                                             QObject* parent)
    : QAbstractTableModel(parent), plan_(plan), usage_(usage), format_(format), colours_(colours) {
  refresh();
}

void ResourceScheduleModel::refresh() {
  beginResetModel();
  days_ = ScheduleDays(plan_);
  // Clamped because columns index the plan's fixed range of resources.
  resources_ = std::clamp(plan_.resourceCount, 0, model::MaxResources);
  endResetModel();
}

QVariant ResourceScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= days_ || index.column() >= resources_) return {};
  // Columns count from 0 and resources from 1, so column 0 is resource 1.
  const int resource = index.column() + 1;
  const int32_t use = usage_.Use(resource, index.row());
  const int32_t limit = plan_.resources.limit[resource];
  switch (role) {
    case Qt::DisplayRole: return UseCellText(use, limit);
    // A limit of 0 means no limit, and use equal to the limit is still within it: with a limit of
    // 200, 200 is black and 201 is red.
    case Qt::ForegroundRole: return limit != 0 && use > limit ? OverLimit : Plain;
    case Qt::BackgroundRole: return Paper;
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant ResourceScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= resources_) return {};
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(plan_.resources.name[section + 1]);
      case Qt::ForegroundRole: return usage_.ResourceOverLimit(section + 1) ? OverLimit : Plain;
      case Qt::BackgroundRole: return app::ui::ToQColor(colours_.Get(style::ColourResourcePanels));
      default: return {};
    }
  }
  if (section < 0 || section >= days_) return {};
  switch (role) {
    case Qt::DisplayRole: return DateText(plan_, format_, section);
    case Qt::ForegroundRole: return usage_.DayOverLimit(section) ? OverLimit : Plain;
    case Qt::BackgroundRole: return Paper;
    case DayKindRole: {
      // The calendar is asked by day number, while the usage store above is asked by offset from
      // the project start.
      const bool working = plan_.workingDays.IsWorkingDay(dayOfRow(section));
      return app::ui::ToQColor(colours_.Get(working ? style::ColourWorkingDays : style::ColourNonWorkingDays));
    }
    default: return {};
  }
}

CostCalendarModel::CostCalendarModel(const model::ProjectData& plan, const ResourceUsage& usage,
                                     const dates::DateFormat& format, QObject* parent)
    : QAbstractTableModel(parent), plan_(plan), usage_(usage), format_(format) {
  refresh();
}

void CostCalendarModel::refresh() {
  beginResetModel();
  days_ = ScheduleDays(plan_);
  endResetModel();
}

QVariant CostCalendarModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= days_ || index.column() > 1) return {};
  if (role == Qt::DisplayRole) {
    // Column 0 is the day's own cost and column 1 the running total.
    const int64_t cost = index.column() == 0 ? usage_.DailyCost(index.row()) : usage_.CumulativeCost(index.row());
    return QString::number(cost);
  }
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant CostCalendarModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return section == 0 ? tr("Day's cost") : tr("Cumulative Cost");
  if (section < 0 || section >= days_) return {};
  return DateText(plan_, format_, section);
}

}  // namespace resources::ui
