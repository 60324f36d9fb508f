#pragma once
#include <QStringList>

class QButtonGroup;
class QGroupBox;

namespace app::ui {

// Fills `box` with one radio button per item, ids 0.., down the box or across it.
QButtonGroup* FillRadioGroup(QGroupBox* box, const QStringList& items, bool across = false);
// Shows `id` checked (none for -1) without running the group's handlers.
void ShowRadioChecked(QButtonGroup* group, int id);

}  // namespace app::ui
