#pragma once
#include <QString>

#include "model/refusal.h"

class QWidget;

namespace app::ui {

// A caption word in the window's language.
QString ShownCaption(model::Caption caption);

// Every message box of the program goes through a Prompter, so tests can answer them.
class Prompter {
 public:
  enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
  enum Icon { NoIcon, Information, Warning, Error, Question };
  // OR'ed into `buttons`: Return answers No, for a question whose Yes would lose work or is costly.
  static constexpr int NoIsDefault = 0x100;

  virtual ~Prompter() = default;
  // Shows `text` with `caption` and the buttons (an OR of Button); returns the button pressed.
  virtual Button ask(const QString& text, const QString& caption, int buttons, Icon icon) = 0;

  void inform(const QString& text, const QString& caption, Icon icon = Information) { ask(text, caption, Ok, icon); }

  // The same under one of the program's caption words.
  Button ask(const QString& text, model::Caption caption, int buttons, Icon icon) {
    return ask(text, ShownCaption(caption), buttons, icon);
  }
  void inform(const QString& text, model::Caption caption, Icon icon = Information) { ask(text, caption, Ok, icon); }
};

// Tells the user why an operation was refused: its message under its caption.
void ShowRefusal(Prompter& prompter, const model::Refusal& refusal, Prompter::Icon icon = Prompter::Warning);

// The real message boxes.
class MessageBoxPrompter : public Prompter {
 public:
  explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  // Boxes open over the window the user is working in, else over this one.
  void setParentWidget(QWidget* parent) { parent_ = parent; }
  Button ask(const QString& text, const QString& caption, int buttons, Icon icon) override;

 private:
  QWidget* parent_;
};

}  // namespace app::ui
