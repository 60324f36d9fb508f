/*
 * Holds the default colours of the named items and the sixteen custom colours, and converts
 * colours to and from text. ColourTable takes its defaults from the item table, whose index is the
 * item number. Custom colours are kept as "key=hex" strings, which the CustomColours methods read
 * and write through ValueText and SetValueText.
 */
#include "style/colour_items.h"

#include <cstdio>
#include <cstdlib>

namespace style {
namespace {

struct ItemDefault {
  const char* name;
  Colour colour;
};

// Row order defines the item numbers, and lookup by name needs the exact text, so reordering or
// renaming a row affects callers.
constexpr ItemDefault kItems[ColourItemCount] = {
    {"Working Days", 6201958},
    {"NonWorking Days", 3031761},
    {"Critical Tasks & Precedence Links", 255},
    {"Marginal Tasks & Precedence Links", 16711680},
    {"Regular Precedence Links", 16711935},
    {"Special A Precedence Links", 3289750},
    {"Special B Precedence Links", 3302550},
    {"Special C Precedence Links", 3315350},
    {"Special D Precedence Links", 3315250},
    {"Special E Precedence Links", 9868850},
    {"Special F Precedence Links", 16711830},
    {"Completion Bar", 12632256},
    {"Remaining Duration Bar", 65535},
    {"Float Bar", 65280},
    {"Interfering Float (on-screen shading)", 51200},
    {"Negative Float Bar", 255},
    {"Resource Panels", 11776845},
    {"Web Page Background", 6710835},
    {"Web Page Titles", 9480621},
    {"Web Page Data", 6710835},
    {"Web Page Border", 9480621},
    {"Web Page Table Background", 12771552},
    {"Web Page Data Background", 16777215},
    {"Data Export Panel", 12771552},
    {"Admin Details Panel", 11568768},
    {"Task Definition Assistance Panel", 11568768},
};

constexpr const char* kBuiltInCustom[CustomColours::Count] = {
    "0E63B8", "685771", "404080", "969132", "3D8B44", "8A39C6", "CD5532", "C43C91",
    "53755B", "5757EE", "52ACEF", "CF9372", "A653AC", "498644", "4A6A7B", "0E63B8"};

}  // namespace

const char* ColourItemName(int item) { return (item >= 0 && item < ColourItemCount) ? kItems[item].name : ""; }

Colour DefaultColour(int item) { return (item >= 0 && item < ColourItemCount) ? kItems[item].colour : 0; }

int ColourItemByName(const std::string& name) {
  for (int i = 0; i < ColourItemCount; ++i) {
    if (name == kItems[i].name) return i;
  }
  return -1;
}

void ColourTable::RestoreDefaults() {
  values_.fill(0);
  for (int i = 0; i < ColourItemCount; ++i) values_[i] = kItems[i].colour;
}

// An unknown name gives 0, which cannot be told apart from an item whose colour is 0.
Colour ColourTable::Get(const std::string& name) const {
  const int item = ColourItemByName(name);
  return item >= 0 ? values_[item] : 0;
}

// The index is not checked, so `item` must be valid. The qualifier is needed because the member
// hides the free function of the same name.
std::string ColourTable::RgbText(int item) const { return style::RgbText(values_[item]); }

std::string RgbText(Colour colour) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return buf;
}

// HLS lightness on a scale of 0 to 240, from the largest and smallest component; adding 255, half
// the divisor, rounds it. Pure red gives (255 * 240 + 255) / 510 = 120.
int Lightness(Colour colour) {
  int hi = RedOf(colour), lo = RedOf(colour);
  for (int v : {GreenOf(colour), BlueOf(colour)}) {
    if (v > hi) hi = v;
    if (v < lo) lo = v;
  }
  return ((hi + lo) * 240 + 255) / 510;
}

// The second test catches bright yellows: full red and green without blue has a lightness of only
// 120 but still gets black text.
bool ListTextIsBlack(Colour colour) {
  return Lightness(colour) > 125 || (RedOf(colour) > 200 && GreenOf(colour) > 200);
}

void CustomColours::RestoreBuiltIn() {
  for (int i = 0; i < Count; ++i) SetValueText(i, kBuiltInCustom[i]);
}

// Skips the seven characters of a prefix such as "ColorA="; substr throws if the entry is shorter.
std::string CustomColours::ValueText(int i) const { return entries_[i].substr(7); }

void CustomColours::SetValueText(int i, const std::string& hex) { entries_[i] = Key(i) + "=" + hex; }

// An empty stored text keeps the present value, and "AAAAAA" is turned into white.
void CustomColours::LoadStored(int i, const std::string& stored) {
  if (stored.empty()) return;
  SetValueText(i, stored == "AAAAAA" ? "FFFFFF" : stored);
}

// The hex digits are the colour number itself, as SetColour writes it, not the red-first order of
// RgbText. Text without leading hex digits gives 0.
Colour CustomColours::ColourOf(int i) const {
  return static_cast<Colour>(std::strtoul(ValueText(i).c_str(), nullptr, 16)) & 0xFFFFFF;
}

void CustomColours::SetColour(int i, Colour colour) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", colour & 0xFFFFFF);
  SetValueText(i, buf);
}

void CustomColours::Tidy() {
  // All comparisons use this snapshot, so blanking one pair does not hide a third equal entry.
  std::array<std::string, Count> before;
  for (int i = 0; i < Count; ++i) before[i] = ValueText(i);
  // Duplicates among B..P are both blanked to white.
  for (int i = 1; i < Count; ++i) {
    for (int j = i + 1; j < Count; ++j) {
      if (before[i] == before[j]) {
        SetValueText(i, "FFFFFF");
        SetValueText(j, "FFFFFF");
      }
    }
  }
  if (entries_[0] == "ColorA=FFFFFF" || entries_[0] == "ColorA=AAAAAA") return;
  // Copies the first colour into the first slot that was blank before the call; slots blanked
  // above do not count. With A = 112233, B = C = 445566 and D = FFFFFF, B and C turn white and D
  // becomes 112233.
  for (int i = 0; i < Count; ++i) {
    if (before[i] == "FFFFFF" || before[i] == "AAAAAA") {
      SetValueText(i, before[0]);
      return;
    }
  }
}

}  // namespace style
