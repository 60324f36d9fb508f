/*
 * Builds two reports as clipboard data and puts them on the clipboard. A copy recalculates the
 * session, writes the text from the plan, the usage figures and the date format, then hands over
 * one object. The functions that only build the object use the figures as they stand.
 */
#include "resources/ui/resource_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/ui/plan_session.h"
#include "exchange/clipboard_tasks.h"
#include "exchange/resource_texts.h"

namespace resources::ui {
namespace {

QMimeData* Clip(const std::string& text) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(text));
  data->setHtml(QString::fromStdString(exchange::TabLinesToHtml(text, true)));
  return data;
}

}  // namespace

QMimeData* ResourceUseClip(app::ui::PlanSession& session) {
  const model::ProjectData& plan = session.plan();
  return Clip(exchange::ResourceUseMatrixText(plan, plan.latestFinish, exchange::FiguresOf(session.usage()),
                                              session.display().dateFormat()));
}

QMimeData* CostCalendarClip(app::ui::PlanSession& session) {
  const model::ProjectData& plan = session.plan();
  return Clip(exchange::CostCalendarText(plan, plan.latestFinish, exchange::FiguresOf(session.usage()),
                                         session.display().dateFormat()));
}

void CopyResourceUse(app::ui::PlanSession& session) {
  session.recalculate();
  // The clipboard takes ownership of the object, so it must not be deleted or kept here.
  QGuiApplication::clipboard()->setMimeData(ResourceUseClip(session));
}

void CopyCostCalendar(app::ui::PlanSession& session) {
  session.recalculate();
  QGuiApplication::clipboard()->setMimeData(CostCalendarClip(session));
}

}  // namespace resources::ui
