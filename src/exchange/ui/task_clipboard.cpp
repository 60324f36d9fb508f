/*
 * Turns copied tasks into clipboard data, and pasted data back into an import grid with plain text
 * preferred over HTML.
 */
#include "exchange/ui/task_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "exchange/html_table_reader.h"

namespace exchange::ui {

QMimeData* TasksMimeData(const ClipboardTasks& tasks) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(tasks.text));
  data->setHtml(QString::fromStdString(tasks.html));
  return data;
}

void PutTasksOnClipboard(const ClipboardTasks& tasks) {
  // The clipboard takes ownership of the object, so nothing here deletes it.
  QGuiApplication::clipboard()->setMimeData(TasksMimeData(tasks));
}

ImportGrid ReadPastedTasks(const QMimeData* data) {
  if (!data) return {};
  // Text of nothing but white space counts as none, so the HTML still gets its turn.
  if (data->hasText() && !data->text().trimmed().isEmpty()) return ReadImportSource(data->text().toStdString());
  if (data->hasHtml()) {
    const std::string html = data->html().toStdString();
    return ReadHtmlSource(std::string_view(html).substr(0, std::min(html.size(), HtmlMaxBytes)));
  }
  return {};
}

ImportGrid ReadClipboardTasks() { return ReadPastedTasks(QGuiApplication::clipboard()->mimeData()); }

}  // namespace exchange::ui
