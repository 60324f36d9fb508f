/*
 * Names Tab-reachable controls for screen readers from the label beside them. For each widget that
 * has no name yet, it finds the layout directly holding that widget, reads the item before it, and
 * stores the cleaned text as the accessible name. An empty text at any step leaves the widget as
 * it was.
 */
#include "app/ui/accessible_names.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace app::ui {
namespace {

// The layout under `layout` that holds `widget` itself.
QLayout* LayoutHolding(QLayout* layout, QWidget* widget) {
  if (!layout) return nullptr;
  if (layout->indexOf(widget) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = LayoutHolding(layout->itemAt(i)->layout(), widget)) return found;
  return nullptr;
}

// A null item, such as an empty grid cell, gives an empty text, and so does a label with a buddy,
// which already names that other control.
QString LabelText(QLayoutItem* item) {
  QWidget* widget = item ? item->widget() : nullptr;
  QString text;
  // A tick box that switches the control on names it as a label would.
  if (auto* label = qobject_cast<QLabel*>(widget); label && !label->buddy()) text = label->text();
  if (auto* box = qobject_cast<QCheckBox*>(widget)) text = box->text();
  text.remove('&');
  // Trailing marks then go one at a time: "Start: ->" loses the arrow, then the colon, and ends as
  // "Start".
  text = text.trimmed();
  while (text.endsWith(':') || text.endsWith("->")) text.chop(text.endsWith(':') ? 1 : 2), text = text.trimmed();
  return text;
}

QString LabelBefore(QWidget& widget) {
  QWidget* parent = widget.parentWidget();
  QLayout* layout = parent ? LayoutHolding(parent->layout(), &widget) : nullptr;
  if (!layout) return {};
  const int index = layout->indexOf(&widget);
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(index, &row, &col, &rows, &cols);
    for (const auto& [r, c] : {std::pair{row, col - 1}, {row - 1, col}})
      if (r >= 0 && c >= 0)
        if (QString text = LabelText(grid->itemAtPosition(r, c)); !text.isEmpty()) return text;
    return {};
  }
  // The nearest widget before it, past any spacing.
  for (int i = index - 1; i >= 0; --i) {
    if (!layout->itemAt(i)->widget()) continue;
    // The nearest widget decides: if it is no label, the search ends without a name.
    return LabelText(layout->itemAt(i));
  }
  return {};
}

}  // namespace

void NameControlsByTheirLabels(QWidget& root) {
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->accessibleName().isEmpty()) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // Qt's own name may come from a button's text or a buddy label, and an explicit name would
    // replace it.
    if (accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty()) continue;
    if (const QString text = LabelBefore(*widget); !text.isEmpty()) widget->setAccessibleName(text);
  }
}

}  // namespace app::ui
