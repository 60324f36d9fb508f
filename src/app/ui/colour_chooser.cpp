/*
 * Runs Qt's colour dialog on the caller's custom colours, which are copied into QColorDialog's
 * application-wide slots before it opens and copied back once it closes.
 */
#include "app/ui/colour_chooser.h"

#include <QColorDialog>

#include "app/help_topics.h"
#include "app/ui/box_owner.h"
#include "app/ui/help_context.h"
#include "app/ui/qt_colour.h"

namespace app::ui {

std::optional<style::Colour> DialogColourChooser::choose(style::Colour preset, style::CustomColours& custom) {
  for (int i = 0; i < style::CustomColours::Count; ++i) QColorDialog::setCustomColor(i, ToQColor(custom.ColourOf(i)));
  QColorDialog dialog(ToQColor(preset), BoxOwner(parent_));
  SetHelpTopic(dialog, app::help::Colours);
  const QColor chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
  // Copied back before the result is checked, so custom colours changed in a cancelled dialog are
  // kept too.
  for (int i = 0; i < style::CustomColours::Count; ++i) custom.SetColour(i, FromQColor(QColorDialog::customColor(i)));
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

}  // namespace app::ui
