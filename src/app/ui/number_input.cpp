/*
 * Limits what can be typed into number boxes and the number columns of tables. AcceptNumbers puts
 * a validator on a line edit, and the column delegate does the same for each line edit it creates,
 * so both follow one set of rules.
 */
#include "app/ui/number_input.h"

#include <QApplication>
#include <QLineEdit>

namespace app::ui {

QValidator::State NumberValidator::validate(QString& input, int&) const {
  const auto digitAt = [&input](qsizetype i) { return i < input.size() && input[i] >= '0' && input[i] <= '9'; };
  qsizetype i = 0;
  while (i < input.size() && input[i] == ' ') ++i;
  if (shape_.negative && i < input.size() && input[i] == '-') ++i;
  int digits = 0;
  // With five digits allowed, "  12345" passes and a sixth digit is refused at once. Figures after
  // the decimal point are not counted.
  for (; digitAt(i); ++i)
    if (++digits > shape_.digits) return Invalid;
  if (shape_.hundredths && i < input.size() && input[i] == '.')
    for (++i; digitAt(i);) ++i;
  // Empty text, blanks alone and a lone permitted "-" are Acceptable too, so readers of the box
  // must cope with them.
  return i == input.size() ? Acceptable : Invalid;
}

void AcceptNumbers(QLineEdit& edit, NumberShape shape) {
  edit.setValidator(new NumberValidator(shape, &edit));
  // A refused character says so, as the task grid's computed cells do.
  QObject::connect(&edit, &QLineEdit::inputRejected, &edit, [] { QApplication::beep(); });
}

QWidget* NumberColumnDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) AcceptNumbers(*line, shape_);
  return editor;
}

}  // namespace app::ui
