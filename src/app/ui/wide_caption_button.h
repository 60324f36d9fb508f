#pragma once
#include <QPushButton>
#include <QStringList>
#include <array>

namespace app::ui {

// A button whose caption changes with the program's state (a row number, a
// toggled view) but whose width does not: it asks for the room of the widest
// caption it may show, so the controls beside it stay where they are.
class WideCaptionButton : public QPushButton {
  Q_OBJECT
 public:
  WideCaptionButton(const QString& text, QStringList captions, QWidget* parent);

  // The widest caption's room wherever the window has it; a window too narrow
  // for that may still squeeze the button to its caption of the moment.
  QSize sizeHint() const override;

 private:
  QStringList captions_;
};

// Row numbers as wide as any of the largest plan's can be: four equal digits each.
std::array<int, 9> WidestRowNumbers();

}  // namespace app::ui
