#pragma once
#include <QStyledItemDelegate>
#include <QValidator>

class QLineEdit;

namespace app::ui {

// What a number box lets the user type. Leading blanks pass (a group row's duration
// shows one); everything else must fit the number, so "abc", "3 weeks" or "-4" cannot
// be typed where a count of days is meant.
struct NumberShape {
  int digits = 5;           // whole digits at most
  bool negative = false;    // one leading "-" where the field means a sign
  bool hundredths = false;  // a decimal point and its figures (amounts, limits)
};

class NumberValidator : public QValidator {
  Q_OBJECT
 public:
  NumberValidator(NumberShape shape, QObject* parent) : QValidator(parent), shape_(shape) {}
  State validate(QString& input, int& pos) const override;

 private:
  NumberShape shape_;
};

// Gives `edit` a validator of `shape`; a refused character beeps.
void AcceptNumbers(QLineEdit& edit, NumberShape shape);

// The editors of a table column that holds numbers of `shape`.
class NumberColumnDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  NumberColumnDelegate(NumberShape shape, QObject* parent) : QStyledItemDelegate(parent), shape_(shape) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  NumberShape shape_;
};

}  // namespace app::ui
