#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace style {

// A colour is 0xBBGGRR: red in the low byte.
using Colour = uint32_t;

inline int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
inline int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Item numbers of the named colours.
enum ColourItemId {
  ColourWorkingDays = 0,
  ColourNonWorkingDays,
  ColourCritical,
  ColourMarginal,
  ColourRegularLinks,
  ColourSpecialA,  // .. ColourSpecialA + 5 for Special F
  ColourCompletionBar = 11,
  ColourRemainingBar,
  ColourFloatBar,
  ColourInterferingFloat,
  ColourNegativeFloatBar,
  ColourResourcePanels,
  ColourWebBackground,
  ColourWebTitles,
  ColourWebData,
  ColourWebBorder,
  ColourWebTableBackground,
  ColourWebDataBackground,
  ColourDataExportPanel,
  ColourAdminPanel,
  ColourAssistancePanel,
  ColourItemCount  // 26
};

constexpr int ColourTableRoom = 30;

const char* ColourItemName(int item);  // "" past the last item
Colour DefaultColour(int item);
// Item number of a name (exact match), or -1.
int ColourItemByName(const std::string& name);

// The user's colour table.
class ColourTable {
 public:
  ColourTable() { RestoreDefaults(); }
  void RestoreDefaults();
  Colour Get(int item) const { return values_[item]; }
  Colour Get(const std::string& name) const;
  void Set(int item, Colour colour) { values_[item] = colour & 0xFFFFFF; }
  // "RRGGBB" in upper-case hexadecimal, for the web page.
  std::string RgbText(int item) const;

 private:
  std::array<Colour, ColourTableRoom> values_{};
};

std::string RgbText(Colour colour);
// HLS lightness on the 0..240 scale.
int Lightness(Colour colour);
// The colour list shows a name in black when its own colour would be too light.
bool ListTextIsBlack(Colour colour);

// The colour dialog's 16 custom colours, each held as "ColorX=BBGGRR".
class CustomColours {
 public:
  static constexpr int Count = 16;
  CustomColours() { RestoreBuiltIn(); }
  void RestoreBuiltIn();
  static char KeyLetter(int i) { return static_cast<char>('A' + i); }
  static std::string Key(int i) { return std::string("Color") + KeyLetter(i); }
  // The six hexadecimal digits of entry i.
  std::string ValueText(int i) const;
  const std::string& Entry(int i) const { return entries_[i]; }
  void SetValueText(int i, const std::string& hex);
  // The stored value as read from the settings; "AAAAAA" reads as "FFFFFF".
  void LoadStored(int i, const std::string& stored);
  Colour ColourOf(int i) const;
  void SetColour(int i, Colour colour);
  // Runs before the colour dialog opens.
  void Tidy();

 private:
  std::array<std::string, Count> entries_;
};

}  // namespace style
