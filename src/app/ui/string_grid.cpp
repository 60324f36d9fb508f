#include "app/ui/string_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>

namespace app::ui {
namespace {

// Draws fixed cells like title cells and hands other cells to the grid's callback.
class StringGridDelegate : public QStyledItemDelegate {
 public:
  StringGridDelegate(StringGrid* grid, StringGridModel* model)
      : QStyledItemDelegate(grid), grid_(grid), model_(model) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    if (grid_->drawCell() && grid_->drawCell()(*painter, index.column(), index.row(), option.rect, selected)) return;
    const bool fixed = index.row() < model_->fixedRows || index.column() < model_->fixedCols;
    if (fixed) {
      painter->fillRect(option.rect, option.palette.button());
      painter->setPen(option.palette.mid().color());
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
      painter->setPen(option.palette.buttonText().color());
      painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        index.data().toString());
      return;
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      const int col = index.column(), row = index.row();
      QObject::connect(line, &QLineEdit::textEdited, grid_,
                       [this, col, row](const QString& text) { emit grid_->setEditText(col, row, text); });
    }
    return editor;
  }

 private:
  StringGrid* grid_;
  StringGridModel* model_;
};

}  // namespace

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return cells_[index.row()][index.column()];
  return {};
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  cells_[index.row()][index.column()] = value.toString();
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.row() < fixedRows || index.column() < fixedCols) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable) f |= Qt::ItemIsEditable;
  return f;
}

void StringGridModel::resize(int cols, int rows) {
  beginResetModel();
  cols_ = cols;
  rows_ = rows;
  cells_.resize(rows);
  for (auto& row : cells_) row.resize(cols);
  endResetModel();
}

QString StringGridModel::cell(int col, int row) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
  return cells_[row][col];
}

void StringGridModel::setCell(int col, int row, const QString& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  cells_[row][col] = text;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i);
}

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
  setModel(model_);
  setItemDelegate(new StringGridDelegate(this, model_));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(18);
  verticalHeader()->setMinimumSectionSize(10);
  horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (current.isValid()) emit selectCell(current.column(), current.row());
          });
}

void StringGrid::setColCount(int cols) {
  const int oldCols = colCount();
  QVector<int> widths;
  for (int c = 0; c < oldCols; ++c) widths.push_back(columnWidth(c));
  model_->resize(cols, rowCount());
  for (int c = 0; c < cols; ++c) setColumnWidth(c, c < oldCols ? widths[c] : defaultColWidth_);
}

void StringGrid::setRowCount(int rows) {
  const int cols = colCount();
  QVector<int> widths;
  for (int c = 0; c < cols; ++c) widths.push_back(columnWidth(c));
  const int oldRow = row(), oldCol = col();
  model_->resize(cols, rows);
  for (int c = 0; c < cols; ++c) setColumnWidth(c, widths[c]);
  if (oldRow >= 0 && oldRow < rows) setCurrentCell(oldCol, oldRow);
}

void StringGrid::setDefaultColWidth(int width) {
  defaultColWidth_ = width;
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < colCount(); ++c) setColumnWidth(c, width);
}

int StringGrid::row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
int StringGrid::col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void StringGrid::setCurrentCell(int col, int row) {
  const QModelIndex i = model_->index(row, col);
  if (i.isValid()) setCurrentIndex(i);
}

int StringGrid::topRow() const { return rowAt(0); }

void StringGrid::setTopRow(int row) {
  const QModelIndex i = model_->index(row, 0);
  if (i.isValid()) scrollTo(i, QAbstractItemView::PositionAtTop);
}

}  // namespace app::ui
