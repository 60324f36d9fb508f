#include "app/ui/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QScopedValueRollback>
#include <QStyle>

namespace app::ui {
namespace {

constexpr int kDefaultRowHeight = 18;

}  // namespace

void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
  const Qt::Alignment placed = QStyle::visualAlignment(painter.layoutDirection(), alignment);
  painter.save();
  painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  painter.drawText(rect, placed, text);
  painter.restore();
}

namespace {

// Draws fixed cells like title cells, hands other cells to the grid's callback,
// and reports every keystroke of its editor.
class StringGridDelegate : public QStyledItemDelegate {
 public:
  explicit StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    if (grid_->drawCell() && grid_->drawCell()(*painter, index.column(), index.row(), option.rect, selected)) return;
    const GridModel* model = grid_->gridModel();
    const bool fixed = index.row() < model->fixedRows() || index.column() < model->fixedCols();
    if (fixed) {
      painter->fillRect(option.rect, option.palette.button());
      painter->setPen(option.palette.mid().color());
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
      painter->setPen(option.palette.buttonText().color());
      DrawCellText(*painter, option.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   index.data().toString());
      return;
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

 protected:
  // The text reads in its own direction, placed from the layout's side (see DrawCellText).
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  }

 public:
  // While a keystroke is being handled the editor's text is the user's, whatever
  // the model repaints around it; any other change of the cell shows in the editor.
  // A text the user has not touched arrives selected, so typing replaces it, as it
  // does on entering a cell; an unchanged text keeps the caret where it is.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (grid_->typing()) return;
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return QStyledItemDelegate::setEditorData(editor, index);
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() == text) return;
    // Read before setText(), which resets the modified flag and would make each text look
    // untouched.
    const bool untouched = !line->isModified();
    line->setText(text);
    if (untouched) line->selectAll();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setFrame(false);
      const int col = index.column(), row = index.row();
      QObject::connect(line, &QLineEdit::textEdited, grid_, [this, col, row](const QString& text) {
        grid_->gridModel()->storeEdited(col, row, text);
        grid_->reportTyping(col, row, text);
      });
      if (grid_->editorSetUp()) grid_->editorSetUp()(*line, col, row);
      grid_->editorOpened(line);
    }
    return editor;
  }

 protected:
  // The grid's key hook sees keys before the editor does.
  bool eventFilter(QObject* object, QEvent* event) override {
    // Returning true consumes the key: neither the editor nor the delegate's own handling, such as
    // Enter or Escape, sees it.
    if (event->type() == QEvent::KeyPress && grid_->offerEditorKey(*static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusOut) grid_->noteFocusLeaving();
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  StringGrid* grid_;
};

}  // namespace

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return cell(index.column(), index.row());
  return {};
}

// Fixed cells are enabled but neither selectable nor editable, whatever cellEditable() says.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.row() < fixedRows() || index.column() < fixedCols()) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (cellEditable(index.column(), index.row())) f |= Qt::ItemIsEditable;
  return f;
}

// With a title row, the horizontal header takes its captions from row 0, which the view itself
// hides.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && fixedRows() > 0) return cell(section, 0);
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Typing has already been stored by storeEdited(), so a commit usually finds the same text and
  // ends here without a signal.
  if (cells_[index.row()][index.column()] == value.toString()) return true;
  cells_[index.row()][index.column()] = value.toString();
  emit dataChanged(index, index);
  return true;
}

void StringGridModel::resize(int cols, int rows) {
  // A change of columns resets the whole model, which costs the view its current cell, open editor
  // and column widths; setColCount() puts the widths back.
  if (cols != cols_) {
    beginResetModel();
    cols_ = cols;
    rows_ = rows;
    cells_.resize(rows);
    for (auto& row : cells_) row.resize(cols);
    endResetModel();
    return;
  }
  // Rows come and go at the end, so the current cell and its editor survive.
  if (rows > rows_) {
    // The range is inclusive and must be announced before the cells change. Growing from 5 to 8
    // rows announces 5 to 7; shrinking from 8 to 5 removes the same range.
    beginInsertRows({}, rows_, rows - 1);
    cells_.resize(rows);
    for (int r = rows_; r < rows; ++r) cells_[r].resize(cols_);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    cells_.resize(rows);
    rows_ = rows;
    endRemoveRows();
  }
}

QString StringGridModel::cell(int col, int row) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
  return cells_[row][col];
}

// Positions outside the grid are ignored, and an unchanged text emits nothing, so writing the same
// values repeatedly causes no repaint.
void StringGridModel::setCell(int col, int row, const QString& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  if (cells_[row][col] == text) return;
  cells_[row][col] = text;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i);
  // Row 0 also supplies the header captions, which do not follow dataChanged.
  if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
}

// Emits no dataChanged: the text came from the editor, which already shows it.
void StringGridModel::storeEdited(int col, int row, const QString& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  cells_[row][col] = text;
}

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent), textCells_(new StringGridModel(this)), model_(textCells_) {
  setModel(model_);
  setItemDelegate(new StringGridDelegate(this));
  KeepLightCells(*this);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(10);
  horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
  horizontalHeader()->setMinimumSectionSize(4);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionsClickable(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  // A press held near the edge would scroll the rows under a still pointer and select
  // the one that comes under it. One cell is chosen at a time: the wheel and the scroll
  // bar scroll.
  setAutoScroll(false);
  viewport()->setMouseTracking(true);
  connect(model_, &QAbstractItemModel::modelReset, this, &StringGrid::hideTitleRows);
  fitRowHeight();
}

void KeepLightCells(QWidget& widget) {
  QPalette light = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    light.setColor(group, QPalette::Base, Qt::white);
    light.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    light.setColor(group, QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    light.setColor(group, QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    light.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      light.setColor(group, role, Qt::black);
  }
  light.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  light.setColor(QPalette::Disabled, QPalette::Text, QColor(0x78, 0x78, 0x78));
  widget.setPalette(light);
}

// Rows are as tall as the font needs, never less than the design's height.
void StringGrid::fitRowHeight() {
  QFont bold = font();
  bold.setBold(true);
  // Measured in bold so that bold text fits too. A bold height of 17 gives rows of 21 and a header
  // of 23; a height of 12 gives the minimum of 18 and a header of 20.
  const int height = std::max(kDefaultRowHeight, QFontMetrics(bold).height() + 4);
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height + 2);
}

void StringGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitRowHeight();
    emit fontChanged();
  }
}

// The grid's own text model stays alive, and setCell(), setRowCount() and setColCount() still
// address it. Cells of a model set here are changed through that model.
void StringGrid::setGridModel(GridModel* model) {
  disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  setModel(model);
  connect(model_, &QAbstractItemModel::modelReset, this, &StringGrid::hideTitleRows);
  // Such a model adds rows on its own, without passing setRowCount(), so the title row has to be
  // hidden from here.
  connect(model_, &QAbstractItemModel::rowsInserted, this, &StringGrid::hideTitleRows);
  hideTitleRows();
}

// The title row stays in view as the header; it is still row 0 of the cells.
void StringGrid::hideTitleRows() {
  if (rowCount() > 0) setRowHidden(0, model_->fixedRows() > 0);
}

// A model that supplies nothing for this role yields 0.
int StringGrid::rowId(int row) const { return model_->index(row, 0).data(GridModel::RowIdRole).toInt(); }

void StringGrid::setCell(int col, int row, const QString& text) { textCells_->setCell(col, row, text); }

// While the slots run, typing_ keeps setEditorData() from replacing the text under the user's
// caret. This covers only slots called directly, not queued ones.
void StringGrid::reportTyping(int col, int row, const QString& text) {
  typing_ = true;
  emit setEditText(col, row, text);
  typing_ = false;
}

void StringGrid::setColCount(int cols) {
  const int oldCols = colCount();
  QVector<int> widths;
  // Saved because the model reset loses them. Widths of 40 and 60 survive growth to three columns;
  // the third gets the default.
  for (int c = 0; c < oldCols; ++c) widths.push_back(columnWidth(c));
  textCells_->resize(cols, rowCount());
  for (int c = 0; c < cols; ++c) setColumnWidth(c, c < oldCols ? widths[c] : defaultColWidth_);
  hideTitleRows();
}

void StringGrid::setRowCount(int rows) {
  textCells_->resize(colCount(), rows);
  hideTitleRows();
}

void StringGrid::setFixedRows(int n) {
  textCells_->fixedRows_ = n;
  hideTitleRows();
}

// Also overwrites widths that were set for single columns.
void StringGrid::setDefaultColWidth(int width) {
  defaultColWidth_ = width;
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < colCount(); ++c) setColumnWidth(c, width);
}

int StringGrid::defaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

int StringGrid::row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
int StringGrid::col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

bool StringGrid::canSelect(int col, int row) const {
  // Limits are tested before the hook, so it is asked only about existing cells outside the fixed
  // area. With no hook set, all of those can be selected.
  if (row < fixedRows() || col < fixedCols() || row >= rowCount() || col >= colCount()) return false;
  return !canSelect_ || canSelect_(col, row);
}

void StringGrid::setCurrentCell(int col, int row) {
  if (!canSelect(col, row)) return;
  const QModelIndex i = model_->index(row, col);
  if (i != currentIndex()) setCurrentIndex(i);
}

// rowAt() gives -1 when no row lies at the top edge, as in an empty grid; the first row after the
// fixed ones stands in then.
int StringGrid::topRow() const {
  const int r = rowAt(0);
  return r < 0 ? fixedRows() : r;
}

void StringGrid::setTopRow(int row) {
  const QModelIndex i = model_->index(row, 0);
  if (i.isValid()) scrollTo(i, QAbstractItemView::PositionAtTop);
}

QRect StringGrid::cellRect(int col, int row) const { return visualRect(model_->index(row, col)); }

// True means the hook consumed the key. Otherwise the key and its modifiers are remembered for
// keyPressEvent(), with 0 meaning that none is waiting.
bool StringGrid::offerEditorKey(QKeyEvent& event) {
  editorKeyOffered_ = 0;
  if (keyDown_ && keyDown_(event)) return true;
  // The editor may pass the key on to the grid; the hook has seen it already.
  editorKeyOffered_ = event.key() | int(event.modifiers());
  return false;
}

void StringGrid::openEditor() {
  const QModelIndex current = currentIndex();
  if (lookedAt_.isValid()) return;
  if (!alwaysShowEditor_ || !current.isValid() || !(model_->flags(current) & Qt::ItemIsEditable)) return;
  // A grid not on screen yet cannot hold an editor; it opens when the grid gets the focus.
  if (!isVisible() || isRowHidden(current.row())) return;
  if (state() != QAbstractItemView::EditingState) edit(current);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!current.isValid() || current == previous) return;
  if (!pressingLookedAt_) stopLooking();
  scrollTo(current);
  emit selectCell(current.column(), current.row());
  if (currentIndex() == current) openEditor();
}

QModelIndex StringGrid::tabStop(bool next) const {
  const QModelIndex current = currentIndex();
  const int cols = colCount(), cells = cols * rowCount();
  const int step = next ? 1 : -1;
  // Without a current cell, Tab enters at the first stop and Shift+Tab at the last.
  int at = current.isValid() ? current.row() * cols + current.column() : (next ? -1 : cells);
  for (at += step; at >= 0 && at < cells; at += step) {
    const int row = at / cols, col = at % cols;
    if (isRowHidden(row) || isColumnHidden(col) || !canSelect(col, row)) continue;
    const QModelIndex index = model_->index(row, col);
    if (model_->flags(index) & Qt::ItemIsEditable) return index;
  }
  return {};
}

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!pressing_) QTableView::scrollTo(index, hint);
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext || action == MovePrevious) return tabStop(action == MoveNext);
  const QModelIndex next = QTableView::moveCursor(action, modifiers);
  if (next.isValid() && !canSelect(next.column(), next.row())) return currentIndex();
  return next;
}

bool StringGrid::focusNextPrevChild(bool next) {
  if (tabKeyNavigation() && isVisible() && isEnabled()) {
    // The key hook sees Tab on the grid as it does in the editor.
    QKeyEvent key(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    if (keyDown_ && keyDown_(key)) return true;
    const QModelIndex target = tabStop(next);
    if (target.isValid()) {
      setCurrentIndex(target);
      return true;
    }
  }
  return leave(next);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
  if (!tab) return QTableView::closeEditor(editor, hint);
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const QModelIndex target = tabStop(next);
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (!target.isValid()) {
    leave(next);
    return;
  }
  // The step is ours: the view's own would ask the cell for a second editor after the
  // one the new current cell opens, and warn that it failed.
  setCurrentIndex(target);
  if (state() != QAbstractItemView::EditingState && currentIndex() == target) edit(target);
}

// The focus goes to the control before or after the grid in the window's tab chain,
// never to the grid's own parts (its editor, header and scroll bars).
bool StringGrid::leave(bool next) {
  for (QWidget* w = this;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == this) return false;
    if (isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QScopedValueRollback<bool> pressing(pressing_, true);
  const QModelIndex target = indexAt(event->position().toPoint());
  const bool selectable = target.isValid() && canSelect(target.column(), target.row());
  if (!selectable && target.isValid() && alwaysShowEditor_) lookAt(target);
  pressingLookedAt_ = lookedAt_.isValid();
  emit mousePressed(event->button(), event->position().toPoint());
  pressingLookedAt_ = false;
  if (!selectable) return;
  stopLooking();
  const QModelIndex before = currentIndex();
  QTableView::mousePressEvent(event);
  // A click on the current cell is still a click.
  if (event->button() == Qt::LeftButton && target == before && currentIndex() == before)
    emit selectCell(before.column(), before.row());
  openEditor();
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint());
  QTableView::mouseMoveEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  const int key = event->key() | int(event->modifiers());
  const bool seen = editorKeyOffered_ == key;
  editorKeyOffered_ = 0;
  if (!seen && keyDown_ && keyDown_(*event)) return;
  if (refuseTyping(*event)) return;
  QTableView::keyPressEvent(event);
}

bool StringGrid::refuseTyping(QKeyEvent& event) {
  if (!lookedAt_.isValid()) return false;
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      // Moving on: the keys act from the current cell again, whose editor comes back.
      stopLooking();
      openEditor();
      return event.key() == Qt::Key_Escape;
    default: break;
  }
  const bool command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (command || (event.text().isEmpty() && event.key() != Qt::Key_F2)) return false;
  QApplication::beep();
  emit typingRefused(lookedAt_.column(), lookedAt_.row());
  return true;
}

void StringGrid::lookAt(const QModelIndex& cell) {
  if (editor_) {
    // Handed over as leaving the cell would.
    commitData(editor_);
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    editor_ = nullptr;
  }
  lookedAt_ = cell;
  viewport()->update();
}

void StringGrid::stopLooking() {
  if (!lookedAt_.isValid()) return;
  lookedAt_ = QPersistentModelIndex();
  viewport()->update();
}

void StringGrid::commitData(QWidget* editor) {
  QTableView::commitData(editor);
  // Only what the user typed is handed over; an editor merely left is not.
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line || !line->isModified()) return;
  line->setModified(false);
  emit editorCommitted();
}

// The looked-at cell wears a dotted frame, since no editor shows where the user is.
void StringGrid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!lookedAt_.isValid()) return;
  QPainter painter(viewport());
  QPen pen(palette().text().color());
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(visualRect(lookedAt_).adjusted(1, 1, -2, -2));
}

// A message box closes the editor; it opens again when the grid has the focus back.
void StringGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  openEditor();
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  noteFocusLeaving();
}

// Only a move to another control of the same window leaves the grid: the grid's
// own editor, a message box or another program taking the focus do not.
void StringGrid::noteFocusLeaving() {
  // Qt has already set the new focus widget when the focus-out event arrives, so this is where the
  // focus went. It is null when no widget of this program has it.
  QWidget* now = QApplication::focusWidget();
  if (!now || now == this || isAncestorOf(now) || now->window() != window()) return;
  emit focusLeft();
}

}  // namespace app::ui
