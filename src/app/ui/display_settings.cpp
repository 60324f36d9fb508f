/*
 * Stores the new value first and then signals, even when nothing changed, so a directly connected
 * listener reads the new value.
 */
#include "app/ui/display_settings.h"

namespace app::ui {

void DisplaySettings::setDateType(int type) {
  dateFormat_.dateType = type;
  emit dateFormatChanged();
}

void DisplaySettings::setDateNames(const dates::DateNames& names) {
  dateFormat_.names = names;
  emit dateFormatChanged();
}

void DisplaySettings::setColour(int item, style::Colour colour) {
  colours_.Set(item, colour);
  emit coloursChanged();
}

// One signal for the whole table, however many items differ.
void DisplaySettings::setColours(const style::ColourTable& colours) {
  colours_ = colours;
  emit coloursChanged();
}

}  // namespace app::ui
