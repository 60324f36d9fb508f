#pragma once
#include <QString>
#include <QStringList>

#include "app/ui/wide_caption_button.h"
#include "editing/go_back_history.h"

namespace editing::ui {

// "Go Back", or "Go Back to" the row visited before: as wide as the widest row
// number needs, so the buttons beside it stay put while the user moves about.
inline QPushButton* NewGoBackButton(const char* name, QWidget* parent) {
  QStringList captions;
  for (int row : app::ui::WidestRowNumbers()) captions << QString::fromStdString(editing::GoBackHistory::CaptionFor(row));
  auto* button = new app::ui::WideCaptionButton(QString::fromStdString(GoBackHistory::CaptionFor(0)), captions, parent);
  button->setObjectName(name);
  button->setEnabled(false);
  return button;
}

}  // namespace editing::ui
