#pragma once
#include <string>

#include "app/setting_values.h"
#include "dates/date_format.h"
#include "style/colour_items.h"

namespace app {

// The date format choice: Months/DateType, or, when none is stored, the one the
// locale's short date pattern suggests.
int ReadDateType(const SettingValues& settings, const std::string& shortDatePattern);
// The names in force and the DateType, as exit stores them (Months/0..11, Days/0..6).
void StoreDateFormat(SettingValues& settings, const dates::DateFormat& format);

// Each colour item with a non-empty stored value (Colours/<item name>, decimal) takes it.
void RestoreSavedColours(const SettingValues& settings, style::ColourTable& colours);
void StoreColours(SettingValues& settings, const style::ColourTable& colours);

// The colour dialog's custom colours (Colours/ColorA..ColorP, "BBGGRR"); missing entries keep their built-in value.
void ReadCustomColours(const SettingValues& settings, style::CustomColours& custom);
void StoreCustomColours(SettingValues& settings, const style::CustomColours& custom);

// "Float is Calendar Days" (Setup/CalendarFloat): ticked unless stored exactly "FALSE".
bool ReadCalendarFloat(const SettingValues& settings);
void StoreCalendarFloat(SettingValues& settings, bool on);
// The critical-float item (Setup/CritType), item 1 when none or no item is stored.
constexpr int CritTypeItems = 18;
int ReadCritType(const SettingValues& settings);
void StoreCritType(SettingValues& settings, int item);

}  // namespace app
