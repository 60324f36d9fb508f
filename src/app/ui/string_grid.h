#pragma once
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>
#include <functional>

namespace app::ui {

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void resize(int cols, int rows);
  QString cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);
  int fixedRows = 1;
  int fixedCols = 1;
  bool editable = false;

 signals:
  void cellEdited(int col, int row, const QString& text);

 private:
  int cols_ = 0;
  int rows_ = 0;
  QVector<QVector<QString>> cells_;  // [row][col]
};

// A grid of text cells addressed (column, row) with fixed title rows and columns
// that are ordinary cells, so row numbers match the plan's row numbers.
class StringGrid : public QTableView {
  Q_OBJECT
 public:
  // Paints one cell; return false to fall back to the standard drawing.
  using DrawCellFn = std::function<bool(QPainter& painter, int col, int row, const QRect& rect, bool selected)>;

  explicit StringGrid(QWidget* parent = nullptr);

  int colCount() const { return model_->columnCount(); }
  int rowCount() const { return model_->rowCount(); }
  void setColCount(int cols);
  void setRowCount(int rows);
  QString cell(int col, int row) const { return model_->cell(col, row); }
  void setCell(int col, int row, const QString& text) { model_->setCell(col, row, text); }

  int fixedRows() const { return model_->fixedRows; }
  int fixedCols() const { return model_->fixedCols; }
  void setFixedRows(int n) { model_->fixedRows = n; }
  void setFixedCols(int n) { model_->fixedCols = n; }
  void setEditable(bool on) { model_->editable = on; }

  int defaultColWidth() const { return defaultColWidth_; }
  void setDefaultColWidth(int width);
  int colWidth(int col) const { return columnWidth(col); }
  void setColWidth(int col, int width) { setColumnWidth(col, width); }

  int row() const;
  int col() const;
  void setCurrentCell(int col, int row);
  int topRow() const;
  void setTopRow(int row);

  void setDrawCell(DrawCellFn fn) { drawCell_ = std::move(fn); }
  const DrawCellFn& drawCell() const { return drawCell_; }

 signals:
  // The current cell moved to (col, row).
  void selectCell(int col, int row);
  // The in-place editor's text at every keystroke.
  void setEditText(int col, int row, const QString& text);

 private:
  StringGridModel* model_;
  int defaultColWidth_ = 64;
  DrawCellFn drawCell_;
};

}  // namespace app::ui
