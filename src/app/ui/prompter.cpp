/*
 * Puts the program's questions to the user as modal Qt message boxes, translating the caller's
 * button bits into Qt's standard buttons and the answer back again.
 */
#include "app/ui/prompter.h"

#include <QMessageBox>

#include "app/help_topics.h"
#include "app/ui/box_owner.h"
#include "app/ui/help_context.h"

namespace app::ui {

Prompter::Button MessageBoxPrompter::ask(const QString& text, const QString& caption, int buttons, Icon icon) {
  QMessageBox box(BoxOwner(parent_));
  box.setWindowTitle(caption);
  SetHelpTopic(box, app::help::Messages);
  box.setText(text);
  switch (icon) {
    case Information: box.setIcon(QMessageBox::Information); break;
    case Warning: box.setIcon(QMessageBox::Warning); break;
    case Error: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case NoIcon: break;
  }
  QMessageBox::StandardButtons standard;
  if (buttons & Yes) standard |= QMessageBox::Yes;
  if (buttons & No) standard |= QMessageBox::No;
  if (buttons & Ok) standard |= QMessageBox::Ok;
  if (buttons & Cancel) standard |= QMessageBox::Cancel;
  box.setStandardButtons(standard);
  // The default moves to No only if No is offered, as with Yes | No | NoIsDefault (0x10C);
  // otherwise the flag has no effect.
  if ((buttons & NoIsDefault) && (buttons & No)) box.setDefaultButton(QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Cancel: return Cancel;
    // An OK press ends here, as does any other result without a case: it counts as Ok if that was
    // offered, else as Cancel.
    default: return (buttons & Ok) ? Ok : Cancel;
  }
}

void ShowRefusal(Prompter& prompter, const model::Refusal& refusal, Prompter::Icon icon) {
  prompter.inform(QString::fromStdString(refusal.text), QString::fromStdString(refusal.ShownCaption()), icon);
}

}  // namespace app::ui
