#pragma once

class QWidget;

namespace app::ui {

// Gives each control under `root` that has no name of its own, no text and no buddy
// label the text of the label before it in its layout (to its left, or above it in
// a grid), so that a screen reader says what the control is for.
void NameControlsByTheirLabels(QWidget& root);

}  // namespace app::ui
