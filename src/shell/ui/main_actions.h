#pragma once
#include "app/ui/main_actions.h"

class QMainWindow;
class QUndoStack;

namespace shell::ui {

// The foundation holds the struct, so that the features connect to it; the shell names it as before.
using app::ui::MainActions;

// Makes every action of `window`, puts them on its new tool bar and its menus, and
// returns them. The undo and redo items come from `undo`, without its own triggers.
MainActions BuildMainActions(QMainWindow& window, QUndoStack& undo);

}  // namespace shell::ui
