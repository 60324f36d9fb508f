#pragma once
#include <QString>

class QFrame;
class QPushButton;
class QVBoxLayout;

namespace app::ui {

// Makes `panel` a raised frame floating over the main window with a title row and its
// "X" button (named `closeName`); returns the layout below the title and the button.
struct FloatingPanelParts {
  QVBoxLayout* layout;
  QPushButton* close;
};
FloatingPanelParts SetUpFloatingPanel(QFrame& panel, const QString& title, const QString& closeName);

}  // namespace app::ui
