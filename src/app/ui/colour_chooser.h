#pragma once
#include <optional>

#include "style/colour_items.h"

class QWidget;

namespace app::ui {

// The colour dialog, behind an interface so tests can script the user's choice.
class ColourChooser {
 public:
  virtual ~ColourChooser() = default;
  // The colour chosen, starting from `preset`, or none when cancelled. The dialog's
  // custom colours are `custom`, and take what the user left in them.
  virtual std::optional<style::Colour> choose(style::Colour preset, style::CustomColours& custom) = 0;
};

class DialogColourChooser : public ColourChooser {
 public:
  explicit DialogColourChooser(QWidget* parent) : parent_(parent) {}
  std::optional<style::Colour> choose(style::Colour preset, style::CustomColours& custom) override;

 private:
  QWidget* parent_;
};

}  // namespace app::ui
