#pragma once
#include <QAction>
#include <QObject>
#include <QTimer>

#include "app/ui/floating_panel.h"

namespace app::ui {

// A tool button that is pressed exactly while its floating panel shows: pressing
// it calls `show(panel, on)`, and the panel's own X (its `closed` signal) releases it.
template <typename Panel, typename Show>
void BindPanelButton(QAction* button, Panel* panel, Show show) {
  button->setCheckable(true);
  QObject::connect(button, &QAction::toggled, panel, [panel, show](bool on) { show(*panel, on); });
  QObject::connect(panel, &Panel::closed, button, [button] { button->setChecked(false); });
  // Opened by the user (button, menu item or key), the panel takes the keyboard, once it shows.
  QObject::connect(button, &QAction::triggered, panel, [panel](bool on) {
    if (on)
      QTimer::singleShot(0, panel, [panel] {
        if (panel->isVisible()) FocusFirstControl(*panel);
      });
  });
}

// The `show` of most panels' buttons: pressed opens the panel, released hides it.
inline constexpr auto OpenOrHide = [](auto& panel, bool on) { on ? panel.open() : panel.hide(); };

}  // namespace app::ui
