/*
 * Makes exclusive radio buttons whose group ids are their item positions, and later checks one by
 * that id.
 */
#include "app/ui/radio_group.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace app::ui {

QButtonGroup* FillRadioGroup(QGroupBox* box, const QStringList& items, bool across) {
  auto* group = new QButtonGroup(box);
  QBoxLayout* layout = across ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], box);
    group->addButton(radio, i);
    layout->addWidget(radio);
  }
  return group;
}

void ShowRadioChecked(QButtonGroup* group, int id) {
  // This silences the group's signals only; signals of the single buttons still go out.
  const QSignalBlocker block(group);
  // Unchecking every button needs the group to let go of its one checked button.
  group->setExclusive(false);
  // Ids start at 0, so -1 matches no button and leaves all of them unchecked.
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

}  // namespace app::ui
