#pragma once
#include <QString>

#include "exchange/clipboard_tasks.h"
#include "exchange/import_source.h"

class QMimeData;

namespace exchange::ui {

// Copied tasks as the desktop's clipboard carries them: plain text and an HTML table.
QMimeData* TasksMimeData(const ClipboardTasks& tasks);
void PutTasksOnClipboard(const ClipboardTasks& tasks);

// The import grid of what `data` offers: its plain text when it has any, else the
// cells of its HTML table (a spreadsheet or a web page may offer only HTML).
ImportGrid ReadPastedTasks(const QMimeData* data);
// The same from the system clipboard; an empty clipboard gives an empty grid.
ImportGrid ReadClipboardTasks();

}  // namespace exchange::ui
