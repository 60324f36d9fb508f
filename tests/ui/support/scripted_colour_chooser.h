#pragma once
#include <QList>

#include "app/ui/colour_chooser.h"

// Answers the colour dialog from a queue: a colour, or none for Cancel. Records each preset.
class ScriptedColourChooser : public app::ui::ColourChooser {
 public:
  QList<std::optional<style::Colour>> answers;
  QList<style::Colour> presets;

  std::optional<style::Colour> choose(style::Colour preset, style::CustomColours& /*custom*/) override {
    presets << preset;
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
  }
};
