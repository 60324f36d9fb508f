#include "resources/ui/schedule_grid_view.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/ui/string_grid.h"
#include "resources/ui/resource_schedule_model.h"

namespace resources::ui {
namespace {

constexpr int TextIndent = 2;
constexpr int StripWidth = 3;

QColor ColourOf(const QVariant& value, const QColor& otherwise) {
  return value.canConvert<QColor>() ? value.value<QColor>() : otherwise;
}

void DrawText(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour) {
  painter.setPen(colour);
  painter.drawText(rect.adjusted(TextIndent, 0, -TextIndent, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text);
}

// Every use cell is drawn from the model's colours; the selection shows only as the
// current cell's outline, so an over-limit day keeps its red while it is chosen.
class ScheduleCellDelegate : public QStyledItemDelegate {
 public:
  ScheduleCellDelegate(QTableView& view, int outlineInset)
      : QStyledItemDelegate(&view), view_(view), inset_(outlineInset) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    painter->fillRect(option.rect, ColourOf(index.data(Qt::BackgroundRole), Qt::white));
    DrawText(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
             ColourOf(index.data(Qt::ForegroundRole), Qt::black));
    if (index == view_.currentIndex()) {
      painter->setPen(Qt::black);
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option.rect.adjusted(inset_, inset_, -1 - inset_, -1 - inset_));
    }
    painter->restore();
  }

 private:
  QTableView& view_;
  int inset_;
};

// Titles and dates drawn as the grid's fixed row and column: the model's background
// and font colours, and on a date the strip of its kind of day along the right edge.
class ScheduleHeader : public QHeaderView {
 public:
  ScheduleHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
  }

 protected:
  // Room for the indent and the strip beside the text.
  QSize sectionSizeFromContents(int section) const override {
    QSize size = QHeaderView::sectionSizeFromContents(section);
    if (orientation() == Qt::Vertical) size.rwidth() += 2 * TextIndent + StripWidth + 2;
    return size;
  }

  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    if (!rect.isValid() || !model()) return;
    const Qt::Orientation o = orientation();
    painter->save();
    painter->fillRect(rect, ColourOf(model()->headerData(section, o, Qt::BackgroundRole), palette().button().color()));
    painter->setPen(palette().mid().color());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const QVariant strip = model()->headerData(section, o, ResourceScheduleModel::DayKindRole);
    QRect textRect = rect;
    if (strip.canConvert<QColor>()) {
      const QRect band(rect.right() - StripWidth, rect.top(), StripWidth, rect.height());
      painter->fillRect(band, strip.value<QColor>());
      textRect.setRight(band.left() - 1);
    }
    DrawText(*painter, textRect, model()->headerData(section, o, Qt::DisplayRole).toString(),
             ColourOf(model()->headerData(section, o, Qt::ForegroundRole), Qt::black));
    painter->restore();
  }
};

}  // namespace

ScheduleGridView::ScheduleGridView(ResourceScheduleModel& model, int columnWidth, int outlineInset, QWidget* parent)
    : QTableView(parent), model_(model) {
  app::ui::KeepLightCells(*this);
  setHorizontalHeader(new ScheduleHeader(Qt::Horizontal, this));
  setVerticalHeader(new ScheduleHeader(Qt::Vertical, this));
  setModel(&model);
  setItemDelegate(new ScheduleCellDelegate(*this, outlineInset));
  // Fixed sizes: the view never asks every cell for its size.
  // Rows as low as the grid's 15 pixels, whatever the font would ask for.
  verticalHeader()->setMinimumSectionSize(15);
  verticalHeader()->setDefaultSectionSize(15);
  // Never narrower than the longest use text, which the font may make wider than the grid's own width.
  const int textWidth = fontMetrics().horizontalAdvance("99.99 Used, Limit is 99.99") + 8;
  horizontalHeader()->setDefaultSectionSize(std::max(columnWidth, textWidth));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->viewport()->installEventFilter(this);
  // Qt gives no accessor for the button where the headers meet: it is the view's one button child.
  for (QObject* child : children()) {
    corner_ = qobject_cast<QAbstractButton*>(child);
    if (corner_) break;
  }
  if (corner_) corner_->installEventFilter(this);
}

void ScheduleGridView::showCell(int row, int column) {
  if (model_.rowCount() < 1 || model_.columnCount() < 1) return;
  const QModelIndex index =
      model_.index(std::clamp(row, 0, model_.rowCount() - 1), std::clamp(column, 0, model_.columnCount() - 1));
  setCurrentIndex(index);
  scrollTo(index);
}

void ScheduleGridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Below the last row or right of the last column nothing more happens.
  if (!index.isValid()) {
    QTableView::mousePressEvent(event);
    return;
  }
  if (event->button() == Qt::RightButton) {
    setCurrentIndex(index);
    emit dayRightPressed(index.row());
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit cellPressed(index);
}

bool ScheduleGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      const int row = verticalHeader()->logicalIndexAt(mouse->position().toPoint());
      if (row >= 0) {
        showCell(row, currentIndex().isValid() ? currentIndex().column() : 0);
        emit dayRightPressed(row);
      }
      return true;
    }
  }
  if (watched == corner_ && event->type() == QEvent::Paint) {
    paintCorner(*corner_);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void ScheduleGridView::paintCorner(QWidget& corner) const {
  QPainter painter(&corner);
  const QRect rect = corner.rect();
  painter.fillRect(rect,
                   ColourOf(model_.headerData(0, Qt::Horizontal, Qt::BackgroundRole), palette().button().color()));
  DrawText(painter, rect, "Date", model_.anyOverLimit() ? QColor(255, 0, 0) : QColor(Qt::black));
}

}  // namespace resources::ui
