#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "app/ui/wide_caption_button.h"
#include "editing/go_back_history.h"

namespace editing::ui {

// The caption of Go Back to `row` (the history's target), "Go Back" for none, in the
// window's language.
inline QString GoBackCaption(int row) {
  return row == 0 ? QCoreApplication::translate("editing::ui::GoBack", "Go Back")
                  : QCoreApplication::translate("editing::ui::GoBack", "Go Back to %1").arg(row);
}

// "Go Back", or "Go Back to" the row visited before: as wide as the widest row
// number needs, so the buttons beside it stay put while the user moves about.
inline QPushButton* NewGoBackButton(const char* name, QWidget* parent) {
  QStringList captions;
  for (int row : app::ui::WidestRowNumbers()) captions << GoBackCaption(row);
  auto* button = new app::ui::WideCaptionButton(GoBackCaption(0), captions, parent);
  button->setObjectName(name);
  button->setEnabled(false);
  return button;
}

}  // namespace editing::ui
