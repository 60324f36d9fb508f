#pragma once
#include <QList>
#include <QRect>
#include <QString>

class QAbstractButton;
class QFrame;
class QWidget;
class QPushButton;
class QVBoxLayout;

namespace app::ui {

// Makes `panel` a raised frame with a title row (a widget named "PanelTitle", which a
// dock takes as its title bar) and its "X" button (named `closeName`); returns the layout
// below the title and the button.
struct FloatingPanelParts {
  QVBoxLayout* layout;
  QPushButton* close;
};
FloatingPanelParts SetUpFloatingPanel(QFrame& panel, const QString& title, const QString& closeName);

// The left mouse button drags `panel` by its frame and its labels, inside the window
// and above its status bar; a window made smaller keeps the panel inside.
void MakePanelDraggable(QFrame& panel);
// Moves `panel` whole into its window (before showing it).
void KeepPanelInWindow(QFrame& panel);
// Gives `panel` a dialog's keys, as it floats over the window without being a dialog:
// Esc presses the first of `cancel` that is showing; Return and Enter, when the focused
// control leaves them (a multi-line field or a grid keeps them), press the focused push
// button or else the panel's default one (QPushButton::setDefault); Tab and Shift+Tab go
// round the panel's controls and never leave it.
void GiveDialogKeys(QWidget& panel, const QList<QAbstractButton*>& cancel);
// Moves the focus to the next (or previous) control inside `panel`, round at its
// end, as a dialog's Tab does (a group of choices is one stop, reached by the arrows).
bool CycleFocusWithin(QWidget& panel, bool next);
// `panel`'s first control that takes input (a box, list or choice rather than a push
// button), or its first control when it has none; nullptr when nothing takes Tab.
QWidget* FirstControl(QWidget& panel);
// Gives the keyboard to FirstControl(panel).
void FocusFirstControl(QWidget& panel);
// The part of `window` below its menu and tool bars and above its status bar, where
// a panel opens without covering them.
QRect PanelClientArea(const QWidget& window);

}  // namespace app::ui
