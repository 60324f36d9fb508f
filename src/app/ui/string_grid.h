#pragma once
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>
#include <functional>

namespace app::ui {

// Cells are drawn with dark text over the grid's colours, next to fixed relation,
// constraint and calendar colours: such a view keeps light colours of its own, so
// it stays readable under a dark desktop theme.
void KeepLightCells(QWidget& widget);

// The model under a StringGrid: cells addressed (column, row) with fixed title
// rows and columns that are ordinary cells, so row numbers match the plan's.
class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The plan's id of the thing a row shows (task row, link number), for views
  // that must never read it back from displayed text.
  static constexpr int RowIdRole = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;
  virtual QString cell(int col, int row) const = 0;
  virtual int fixedRows() const { return 1; }
  virtual int fixedCols() const { return 1; }
  virtual bool cellEditable(int, int) const { return false; }
  // The editor's text at a keystroke; a model over the plan has nothing to store.
  virtual void storeEdited(int, int, const QString&) {}

  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The title row is shown as the header, so it stays in view.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Edits reach the plan at every keystroke; the editor's closing stores nothing more.
  bool setData(const QModelIndex&, const QVariant&, int) override { return true; }
};

// Cells of text held by the grid itself.
class StringGridModel : public GridModel {
  Q_OBJECT
 public:
  using GridModel::GridModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QString cell(int col, int row) const override;
  int fixedRows() const override { return fixedRows_; }
  int fixedCols() const override { return fixedCols_; }
  bool cellEditable(int, int) const override { return editable; }
  void storeEdited(int col, int row, const QString& text) override;

  void resize(int cols, int rows);
  // Emits a change only when the text differs, so an open editor keeps its cursor.
  void setCell(int col, int row, const QString& text);
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  bool editable = false;

 private:
  int cols_ = 0;
  int rows_ = 0;
  QVector<QVector<QString>> cells_;  // [row][col]
};

// Writes a cell's text placed from the layout's side (`alignment` as for a left-to-right
// layout) but read in the text's own direction, so that a date or a number keeps its
// order in a right-to-left layout.
void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

// A grid addressed (column, row) over a GridModel: owner drawing, an in-place editor
// that reports every keystroke, and a key hook that sees keys first. Without a model
// of its own it holds text cells (StringGridModel).
class StringGrid : public QTableView {
  Q_OBJECT
 public:
  // Not while a mouse press is handled: the pressed cell stays under the pointer.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  // Paints one cell; return false to fall back to the standard drawing.
  using DrawCellFn = std::function<bool(QPainter& painter, int col, int row, const QRect& rect, bool selected)>;
  // Decides whether (col, row) may become the current cell.
  using CanSelectFn = std::function<bool(int col, int row)>;
  // Sees a key before the grid or its editor; true consumes it.
  using KeyDownFn = std::function<bool(QKeyEvent& event)>;
  // Prepares a new in-place editor for (col, row): what it accepts.
  using EditorSetUpFn = std::function<void(QLineEdit& editor, int col, int row)>;

  explicit StringGrid(QWidget* parent = nullptr);

  // Shows `model` instead of the grid's own text cells.
  void setGridModel(GridModel* model);
  GridModel* gridModel() const { return model_; }
  int colCount() const { return model_->columnCount(); }
  int rowCount() const { return model_->rowCount(); }
  QString cell(int col, int row) const { return model_->cell(col, row); }
  // The row's id (GridModel::RowIdRole), 0 when it shows none.
  int rowId(int row) const;

  // Text cells only (the grid's own model).
  void setColCount(int cols);
  void setRowCount(int rows);
  void setCell(int col, int row, const QString& text);
  void setFixedRows(int n);
  void setFixedCols(int n) { textCells_->fixedCols_ = n; }
  void setEditable(bool on) { textCells_->editable = on; }

  int fixedRows() const { return model_->fixedRows(); }
  int fixedCols() const { return model_->fixedCols(); }
  // The editor opens on every cell that becomes current.
  void setAlwaysShowEditor(bool on) { alwaysShowEditor_ = on; }

  int defaultColWidth() const { return defaultColWidth_; }
  void setDefaultColWidth(int width);
  int defaultRowHeight() const;
  int colWidth(int col) const { return columnWidth(col); }
  void setColWidth(int col, int width) { setColumnWidth(col, width); }

  int row() const;
  int col() const;
  // Makes (col, row) current when it may be selected; the selection event follows a change.
  void setCurrentCell(int col, int row);
  int topRow() const;
  void setTopRow(int row);
  // Row under a point of the viewport, -1 outside the rows.
  int rowAtPoint(const QPoint& pos) const { return rowAt(pos.y()); }
  int colAtPoint(const QPoint& pos) const { return columnAt(pos.x()); }
  QRect cellRect(int col, int row) const;

  void setDrawCell(DrawCellFn fn) { drawCell_ = std::move(fn); }
  const DrawCellFn& drawCell() const { return drawCell_; }
  void setCanSelect(CanSelectFn fn) { canSelect_ = std::move(fn); }
  bool canSelect(int col, int row) const;
  void setKeyDown(KeyDownFn fn) { keyDown_ = std::move(fn); }
  void setEditorSetUp(EditorSetUpFn fn) { editorSetUp_ = std::move(fn); }
  const EditorSetUpFn& editorSetUp() const { return editorSetUp_; }

  // The editor's keystroke is being reported: its text is the user's.
  bool typing() const { return typing_; }
  void reportTyping(int col, int row, const QString& text);
  // The open in-place editor, or null.
  QLineEdit* editor() const { return editor_; }
  // The editor's keys reach the hook first; true consumes the key.
  bool offerEditorKey(QKeyEvent& event);
  void editorOpened(QLineEdit* editor) { editor_ = editor; }
  // Reports focusLeft when the focus has gone to another control of the window.
  void noteFocusLeaving();
  // Opens the editor on the current cell when the grid always shows one.
  void openEditor();
  // The cell the user last clicked when it takes no editor (invalid otherwise): the
  // grid keeps no editor open meanwhile and refuses what is typed there.
  QModelIndex lookedAtCell() const { return lookedAt_; }

 signals:
  // The current cell moved to (col, row), or a click landed on the current cell.
  void selectCell(int col, int row);
  // The grid's font changed; its row height already follows it.
  void fontChanged();
  // The in-place editor's text at every keystroke; the cell already holds it.
  void setEditText(int col, int row, const QString& text);
  void mousePressed(Qt::MouseButton button, const QPoint& viewportPos);
  void mouseMoved(const QPoint& viewportPos);
  void focusLeft();
  // What was typed in the editor was handed over: Return, Tab, another cell or the
  // focus left it.
  void editorCommitted();
  // A key meant as typing arrived on a cell that takes no editor; it went nowhere.
  void typingRefused(int col, int row);

 protected:
  void changeEvent(QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // Tab and Shift+Tab step through the editable cells and, past the last or the first, leave the grid.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool focusNextPrevChild(bool next) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void commitData(QWidget* editor) override;

 private:
  // A press on a cell that takes no editor: the open editor is committed and closed,
  // and the cell is looked at until the user moves elsewhere.
  void lookAt(const QModelIndex& cell);
  void stopLooking();
  // True when the key went nowhere because the looked-at cell takes no typing.
  bool refuseTyping(QKeyEvent& event);
  void fitRowHeight();
  // The next (or previous) cell that Tab stops at, invalid past the last (or first).
  QModelIndex tabStop(bool next) const;
  bool leave(bool next);
  // Fixed title rows show as the header, which stays in view.
  void hideTitleRows();

  StringGridModel* textCells_;
  GridModel* model_;
  int defaultColWidth_ = 64;
  bool alwaysShowEditor_ = false;
  DrawCellFn drawCell_;
  CanSelectFn canSelect_;
  KeyDownFn keyDown_;
  EditorSetUpFn editorSetUp_;
  QPointer<QLineEdit> editor_;
  int editorKeyOffered_ = 0;
  bool typing_ = false;  // key + modifiers the hook saw in the editor and let pass
  QPersistentModelIndex lookedAt_;
  // A press is making the looked-at cell's row current: that move keeps the look.
  bool pressingLookedAt_ = false;
  // A press is being handled: the cell under the pointer is shown already, and
  // scrolling it fully into view would move another row under the pointer.
  bool pressing_ = false;
};

}  // namespace app::ui
