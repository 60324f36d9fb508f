#pragma once

class QWidget;

namespace app::ui {

// The window a box opens over: the one the user is working in when it is raised (a
// torn-off view, an open dialog, the main window), else `fallback`. A box owned by the
// main window while a torn-off view has the keys would open behind that view.
QWidget* BoxOwner(QWidget* fallback);

}  // namespace app::ui
