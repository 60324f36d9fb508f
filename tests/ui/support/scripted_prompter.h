#pragma once
#include <QList>
#include <QString>

#include "app/ui/prompter.h"

// Answers message boxes from a queue and records every question asked.
class ScriptedPrompter : public app::ui::Prompter {
 public:
  struct Asked {
    QString text;
    QString caption;
    int buttons;
    Icon icon;
  };

  void queue(Button answer) { answers_.append(answer); }
  Button ask(const QString& text, const QString& caption, int buttons, Icon icon) override {
    asked.append({text, caption, buttons, icon});
    if (!answers_.isEmpty()) return answers_.takeFirst();
    // Unscripted questions take the default: No when it is, else the first button offered,
    // so no test hangs on one.
    if ((buttons & NoIsDefault) && (buttons & No)) return No;
    for (Button b : {Ok, Yes, No, Cancel})
      if (buttons & b) return b;
    return Ok;
  }
  int pending() const { return answers_.size(); }

  QList<Asked> asked;

 private:
  QList<Button> answers_;
};
