/*
 * Carries the user's display choices between the settings store and the program's own types, as
 * paired read and store functions that must agree on section, key and text form. They hold no
 * state of their own: the caller passes in the store and the object to fill or save. Missing
 * entries are handled while reading, so an empty store still gives usable choices.
 */
#include "app/display_settings.h"

#include "files/profile_store.h"

namespace app {
namespace {

// Item colours and custom colours share this section, so their key names must stay distinct.
constexpr const char* kColours = "Colours";

}  // namespace

int ReadDateType(const SettingValues& settings, const std::string& shortDatePattern) {
  const std::string stored = settings.read("Months", "DateType");
  if (stored.empty()) return dates::DefaultDateTypeFromPattern(shortDatePattern);
  return files::ParseProfileInt(stored);
}

// The tables count from 1 and the keys from 0: months[1] goes to Months/0, months[12] to Months/11
// and days[7] to Days/6.
void StoreDateFormat(SettingValues& settings, const dates::DateFormat& format) {
  for (int m = 1; m <= 12; ++m) settings.write("Months", std::to_string(m - 1), format.names.months[m]);
  for (int d = 1; d <= 7; ++d) settings.write("Days", std::to_string(d - 1), format.names.days[d]);
  settings.write("Months", "DateType", std::to_string(format.dateType));
}

// An item with nothing stored keeps the colour the caller's table already holds.
void RestoreSavedColours(const SettingValues& settings, style::ColourTable& colours) {
  for (int item = 0; item < style::ColourItemCount; ++item) {
    const std::string stored = settings.read(kColours, style::ColourItemName(item));
    if (!stored.empty()) colours.Set(item, static_cast<style::Colour>(files::ParseProfileInt(stored)));
  }
}

void StoreColours(SettingValues& settings, const style::ColourTable& colours) {
  for (int item = 0; item < style::ColourItemCount; ++item)
    settings.write(kColours, style::ColourItemName(item), std::to_string(colours.Get(item)));
}

void ReadCustomColours(const SettingValues& settings, style::CustomColours& custom) {
  // Starting from the built-in set keeps colours from earlier use out of the entries that have no
  // stored value.
  custom.RestoreBuiltIn();
  for (int i = 0; i < style::CustomColours::Count; ++i) {
    const std::string stored = settings.read(kColours, style::CustomColours::Key(i));
    if (!stored.empty()) custom.LoadStored(i, stored);
  }
}

void StoreCustomColours(SettingValues& settings, const style::CustomColours& custom) {
  for (int i = 0; i < style::CustomColours::Count; ++i)
    settings.write(kColours, style::CustomColours::Key(i), custom.ValueText(i));
}

// A missing key reads as "", which differs from "FALSE" and so counts as on; the comparison is
// case-sensitive, so "false" also counts as on.
bool ReadCalendarFloat(const SettingValues& settings) { return settings.read("Setup", "CalendarFloat") != "FALSE"; }

void StoreCalendarFloat(SettingValues& settings, bool on) {
  settings.write("Setup", "CalendarFloat", on ? "TRUE" : "FALSE");
}

// Items run from 0 to 17, so a stored "17" is kept while "18" or "-3" gives item 1, the same as
// the fallback for a missing key.
int ReadCritType(const SettingValues& settings) {
  const std::string text = settings.read("Setup", "CritType", "1");
  const int item = files::ParseProfileInt(text);
  // A damaged value would leave the choice showing no item.
  return item >= 0 && item <= CritTypeItems - 1 ? item : 1;
}

void StoreCritType(SettingValues& settings, int item) { settings.write("Setup", "CritType", std::to_string(item)); }

}  // namespace app
