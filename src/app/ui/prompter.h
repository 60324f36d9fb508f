#pragma once
#include <QString>

class QWidget;

namespace app::ui {

// Every message box of the program goes through a Prompter, so tests can answer them.
class Prompter {
 public:
  enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
  enum Icon { NoIcon, Information, Warning, Error, Question };

  virtual ~Prompter() = default;
  // Shows `text` with `caption` and the buttons (an OR of Button); returns the button pressed.
  virtual Button ask(const QString& text, const QString& caption, int buttons, Icon icon) = 0;

  void inform(const QString& text, const QString& caption, Icon icon = Information) { ask(text, caption, Ok, icon); }
};

// The real message boxes.
class MessageBoxPrompter : public Prompter {
 public:
  explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  // Boxes open centred over this window once it exists.
  void setParentWidget(QWidget* parent) { parent_ = parent; }
  Button ask(const QString& text, const QString& caption, int buttons, Icon icon) override;

 private:
  QWidget* parent_;
};

}  // namespace app::ui
