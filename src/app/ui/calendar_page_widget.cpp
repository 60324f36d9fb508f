/*
 * Shows one month as a caption, four step buttons and a grid of day cells. Every change of month
 * goes through showMonth, which refills page_; painting, hit testing and the keys then all read
 * that page. The cells widget only forwards its events to the page widget, which answers with
 * signals: a click or a pick by key does not move the mark, so the receiver has to call
 * setMarkedDay. The marked day and the key cursor are kept apart, and either may lie outside the
 * month shown.
 */
#include "app/ui/calendar_page_widget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/qt_colour.h"
#include "app/ui/string_grid.h"
#include "model/project_data.h"
#include "style/colour_items.h"

namespace app::ui {

// The day cells: paints through the page and reports presses by day.
class CalendarCells : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(app::ui::CalendarCells)

 public:
  explicit CalendarCells(CalendarPageWidget& page) : QWidget(&page), page_(page) {
    setObjectName("CalendarCells");
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Days of the month"));
    setMinimumSize(sizeHint());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  // Measured in bold because paintCells draws in bold. With a widest text of 24 pixels and a line
  // height of 15, a cell comes to 30 by 17.
  QSize sizeHint() const override {
    const QFontMetrics metrics(boldFont());
    // Two digits or a day name, whichever is wider, with room either side.
    int width = metrics.horizontalAdvance("00");
    for (const std::string& name : page_.page_.dayNames)
      width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(name)));
    return {(width + 6) * dates::CalendarPage::Columns, (metrics.height() + 2) * dates::CalendarPage::Rows};
  }
  QFont boldFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    page_.paintCells(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const dates::DayNumber day = page_.dayAt(event->position().toPoint());
    // The day names' row, an empty cell and the strip beyond the last cell all give NoDate and are
    // ignored.
    if (day != dates::NoDate) emit page_.dayClicked(day);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Keys the page declines go to the base class, which leaves them to the parent widgets.
    if (!page_.onKey(*event)) QWidget::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    // The cursor's frame is drawn only while the cells have the focus, so gaining or losing it
    // needs a repaint.
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }
  // Qt's default handler would treat the second press as another mousePressEvent; with this
  // override a double click gives one dayClicked, then one dayDoubleClicked.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const dates::DayNumber day = page_.dayAt(event->position().toPoint());
    if (day != dates::NoDate) emit page_.dayDoubleClicked(day);
  }

 private:
  CalendarPageWidget& page_;
};

CalendarPageWidget::CalendarPageWidget(PlanSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(1);
  const char* texts[4] = {"<<", "<", ">", ">>"};
  for (int i = 0; i < 4; ++i) {
    steps_[i] = new QPushButton(texts[i], this);
    steps_[i]->setObjectName(QString("CalendarStep%1").arg(i));
    steps_[i]->setFixedWidth(steps_[i]->fontMetrics().horizontalAdvance(">>") + 12);
    // A click on a step button leaves the focus on the cells, so the arrow keys go on working.
    steps_[i]->setFocusPolicy(Qt::NoFocus);
  }
  caption_ = new QLabel(this);
  caption_->setObjectName("CalendarCaption");
  caption_->setAlignment(Qt::AlignCenter);
  top->addWidget(steps_[0]);
  top->addWidget(steps_[1]);
  top->addWidget(caption_, 1);
  top->addWidget(steps_[2]);
  top->addWidget(steps_[3]);
  layout->addLayout(top);
  cells_ = new CalendarCells(*this);
  KeepLightCells(*cells_);
  layout->addWidget(cells_, 1);

  connect(steps_[0], &QPushButton::clicked, this, [this] { step(&dates::PreviousYear); });
  connect(steps_[1], &QPushButton::clicked, this, [this] { step(&dates::PreviousMonth); });
  connect(steps_[2], &QPushButton::clicked, this, [this] { step(&dates::NextMonth); });
  connect(steps_[3], &QPushButton::clicked, this, [this] { step(&dates::NextYear); });
  // Day marks, colours and names are the plan's and the program's: follow them.
  connect(&session_, &PlanSession::planChanged, cells_, qOverload<>(&QWidget::update));
  connect(&session_.display(), &DisplaySettings::coloursChanged, cells_, qOverload<>(&QWidget::update));
  connect(&session_.display(), &DisplaySettings::dateFormatChanged, this, [this] {
    fitCaptionWidth();
    // page_ holds the caption and day names as finished text, so new names show only once the page
    // is filled again.
    showMonth(page_.shown);
  });
  fitCaptionWidth();
  showDay(session_.plan().today);
}

void CalendarPageWidget::showMonth(dates::PageMonth month) {
  if (yearLimits_) {
    const dates::YearClamp clamp = dates::ClampWorkCalendarYear(month.year);
    if (clamp.refused) {
      // Only the year is moved into range; the month asked for stays.
      month.year = clamp.year;
      // Told after the click that asked for the year has returned.
      QMetaObject::invokeMethod(
          this,
          [this, text = QString::fromStdString(clamp.message), caption = QString::fromStdString(clamp.caption)] {
            session_.prompter().inform(text, caption, Prompter::Information);
          },
          Qt::QueuedConnection);
    }
  }
  page_ = dates::FillCalendarPage(month, session_.display().dateFormat().names);
  caption_->setText(QString::fromStdString(page_.caption));
  // New day names may change the width the cells ask for.
  cells_->updateGeometry();
  cells_->update();
  emit monthShown(page_.shown);
}

void CalendarPageWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitCaptionWidth();
}

// The caption keeps the width of the longest month's, so the step buttons and
// the days stay under the pointer while the user steps through the months.
void CalendarPageWidget::fitCaptionWidth() {
  const QFontMetrics metrics(caption_->font());
  int width = 0;
  for (int month = 1; month <= 12; ++month) {
    // The year 2000 stands in for any four-digit year; only the month's name makes the widths
    // differ.
    const dates::CalendarPage page = dates::FillCalendarPage({month, 2000}, session_.display().dateFormat().names);
    width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(page.caption)));
  }
  caption_->setMinimumWidth(width + metrics.horizontalAdvance(' '));
}

void CalendarPageWidget::showDay(dates::DayNumber day) {
  if (day == dates::NoDate) return;
  showMonth(dates::PageOfDay(day));
}

void CalendarPageWidget::setMarkedDay(dates::DayNumber day) {
  // Setting the same day again emits nothing, so a receiver of markedDayChanged may set it back
  // without a loop.
  if (marked_ == day) return;
  marked_ = day;
  cells_->update();
  emit markedDayChanged(day);
}

// The key cursor wins if the page holds it, then the marked day, then the page's first day.
// Stepping months by button leaves cursor_ alone, so it counts again once its month is back.
dates::DayNumber CalendarPageWidget::cursorDay() const {
  int row = 0, column = 0;
  for (const dates::DayNumber day : {cursor_, marked_})
    if (day != dates::NoDate && page_.FindDay(day, row, column)) return day;
  return page_.firstDay;
}

bool CalendarPageWidget::onKey(const QKeyEvent& event) {
  // Ctrl, Shift or Alt with a key is left to others; the keypad flag is let through because keypad
  // keys carry it.
  if (event.modifiers() & ~Qt::KeypadModifier) return false;
  dates::DayNumber day = cursorDay();
  switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit dayClicked(day); return true;
    case Qt::Key_Left: --day; break;
    case Qt::Key_Right: ++day; break;
    case Qt::Key_Up: day -= 7; break;
    case Qt::Key_Down: day += 7; break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // The same day of the other month, or its last day.
      const dates::PageMonth to =
          event.key() == Qt::Key_PageUp ? dates::PreviousMonth(page_.shown) : dates::NextMonth(page_.shown);
      const dates::PageMonth after = dates::NextMonth(to);
      const dates::DayNumber first = dates::DateToDayNumber(1, to.month, to.year);
      // From 31 January, Page Down adds an offset of 30 to 1 February, which is 3 March in a
      // common year; the minimum brings it back to 28 February.
      day = std::min(first + (day - page_.firstDay), dates::DateToDayNumber(1, after.month, after.year) - 1);
      break;
    }
    default: return false;
  }
  // Stored before the page turns, so a receiver of monthShown already reads the new cursorDay. If
  // the year limits hold the page back, cursorDay falls back to a day that is shown.
  cursor_ = day;
  int row = 0, column = 0;
  if (!page_.FindDay(day, row, column)) showDay(day);
  cells_->update();
  return true;
}

void CalendarPageWidget::step(dates::PageMonth (*next)(dates::PageMonth)) { showMonth(next(page_.shown)); }

// Painting, hit testing and cellCentre share this division, so they agree on every cell. It rounds
// down: 220 pixels over 7 columns give 31 each, and the last 3 belong to no cell.
QRect CalendarPageWidget::cellRect(int row, int column) const {
  const int w = cells_->width() / dates::CalendarPage::Columns;
  const int h = cells_->height() / dates::CalendarPage::Rows;
  return {column * w, row * h, w, h};
}

dates::DayNumber CalendarPageWidget::dayAt(const QPoint& pos) const {
  // Row 0 holds the day names, so the search starts below it.
  for (int r = 1; r < dates::CalendarPage::Rows; ++r)
    for (int c = 0; c < dates::CalendarPage::Columns; ++c)
      if (cellRect(r, c).contains(pos)) return page_.DayAt(r, c);
  return dates::NoDate;
}

QPoint CalendarPageWidget::cellCentre(dates::DayNumber day) const {
  int row = 0;
  int column = 0;
  // A day not on the page gives a point outside every cell.
  if (!page_.FindDay(day, row, column)) return {-1, -1};
  return cellRect(row, column).center();
}

void CalendarPageWidget::paintCells(QPainter& painter) {
  const model::ProjectData& plan = session_.plan();
  const style::ColourTable& colours = session_.display().colours();
  const QColor fixed = cells_->palette().button().color();
  const QColor window = cells_->palette().base().color();
  const int year = page_.shown.year;
  const dates::DayNumber cursor = cursorDay();
  // Outside the store's years the cells take the plain base colour, and the plan's calendar is not
  // asked.
  const bool plain = plainOutsideStore_ && (year < dates::FirstCalendarYear || year > dates::LastCalendarYear);
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  for (int r = 0; r < dates::CalendarPage::Rows; ++r) {
    for (int c = 0; c < dates::CalendarPage::Columns; ++c) {
      const QRect rect = cellRect(r, c);
      const dates::DayNumber day = page_.DayAt(r, c);
      QColor brush = fixed;
      if (r > 0 && day != dates::NoDate) {
        if (plain) brush = window;
        else
          brush = ToQColor(
              colours.Get(plan.workingDays.IsWorkingDay(day) ? style::ColourWorkingDays : style::ColourNonWorkingDays));
      }
      // The last pixel column and row of each cell stay unfilled and form the grid lines.
      painter.fillRect(rect.adjusted(0, 0, -1, -1), brush);
      // The NoDate test keeps empty cells from matching when marked_ itself is NoDate.
      painter.setPen(r > 0 && day != dates::NoDate && day == marked_ ? Qt::white : Qt::black);
      painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(page_.CellText(r, c)));
      if (r > 0 && day != dates::NoDate && day == cursor && cells_->hasFocus()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        // The inset keeps the two-pixel pen inside the filled part, clear of the grid lines.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
      }
    }
  }
}

}  // namespace app::ui
