/*
 * Creates the colour panel for the shell's window, gives it its place and help topic, and hands
 * the caller a plain pointer to it.
 */
#include "style/ui/style_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/shell_context.h"
#include "style/ui/colour_panel.h"

namespace style::ui {

StylePanels InstallStyle(app::ui::ShellContext& shell) {
  StylePanels made;
  made.colours = new ColourPanel(shell.session, &shell.window);
  made.colours->move(192, 16);
  app::ui::SetHelpTopic(*made.colours, app::help::Colours);
  // Both actions go to one panel, so either of them opens the same one.
  for (QAction* item : {shell.actions.changeColours, shell.actions.colours})
    QObject::connect(item, &QAction::triggered, made.colours, &ColourPanel::open);
  return made;
}

}  // namespace style::ui
