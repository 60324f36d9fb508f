/*
 * Builds the panel where month and day names, the date format and the window's language are
 * chosen. The names and the format in force live in the session's display settings; the Selected
 * columns and the format list are copies redrawn from there. A preset button or an edited cell
 * sends a whole set of names to the settings, after which the samples are rebuilt, while a click
 * on a format stores its row number as the date type. Filling a grid raises the same signal as
 * typing does, so a shared flag tells the two apart.
 */
#include "dates/ui/date_language_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/settings_access.h"
#include "app/ui/system_services.h"
#include "app/ui/window_language.h"

namespace dates::ui {
namespace {

// Column 0 holds the number, column 1 the local names and columns 2 onward one preset each. The
// five presets end at column 6, so a further preset would need this column, the grid width and the
// titles moved together.
constexpr int kSelectedColumn = 7;
// Gives the free function below a tr() that looks texts up in the panel's own translation context.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(dates::ui::DateLanguagePanel)
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both headers are hidden and row 0 carries the titles as ordinary cells. A grid therefore needs
// one row more than it has names, 13 for months and 8 for days, and a name's row equals its month
// or day number.
QTableWidget* NameGrid(int rows, const QString& firstTitle, const char* name, QWidget* parent) {
  auto* grid = new QTableWidget(rows, 8, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  const QString titles[8] = {firstTitle,         Text::tr("Local"),  Text::tr("Roman"),   Text::tr("English"),
                             Text::tr("French"), Text::tr("German"), Text::tr("Spanish"), Text::tr("Selected")};
  for (int c = 0; c < 8; ++c) grid->setItem(0, c, new QTableWidgetItem(titles[c]));
  for (int c = 0; c < 8; ++c) grid->setColumnWidth(c, 58);
  return grid;
}

}  // namespace

DateLanguagePanel::DateLanguagePanel(app::ui::PlanSession& session, QWidget* window)
    : QFrame(window), session_(session) {
  setObjectName("LanguagePanel");
  // Needed before fillGrids() below, which copies these names into column 1; the first preset
  // button uses them later as well.
  local_ = app::ui::LocalDateNames(session.system());
  const auto [layout, close] =
      app::ui::SetUpFloatingPanel(*this, tr("Language and Format Options for Dates"), "CloseMonthPanel");
  auto* grids = new QHBoxLayout;
  months_ = NameGrid(13, tr("Month #"), "MonthGrid", this);
  days_ = NameGrid(8, tr("Day #"), "DayGrid", this);
  months_->setAccessibleName(tr("Month names"));
  days_->setAccessibleName(tr("Day names"));
  grids->addWidget(months_);
  grids->addWidget(days_);
  layout->addLayout(grids, 1);
  auto* presets = new QHBoxLayout;
  // The order matters: button 0 takes the local names and button i takes preset i - 1. "Use Fren"
  // is button 3, so it picks preset 2, which fillGrids() shows in column 2 + 2 = 4 under the title
  // "French".
  const std::pair<const char*, QString> buttons[] = {
      {"MonthDefault", tr("Use local")}, {"MonthRoman", tr("Use Rom")},  {"MonthEnglish", tr("Use Engl")},
      {"MonthFrench", tr("Use Fren")},   {"MonthGerman", tr("Use Ger")}, {"MonthSpanish", tr("Use Span")}};
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(buttons[i].second, this);
    button->setObjectName(buttons[i].first);
    presets->addWidget(button);
    connect(button, &QPushButton::clicked, this,
            [this, i] { useNames(i == 0 ? local_ : dates::PresetNames(static_cast<dates::NamePreset>(i - 1))); });
  }
  layout->addLayout(presets);
  formats_ = new QListWidget(this);
  formats_->setObjectName("DateFormat");
  formats_->setAccessibleName(tr("Date format"));
  layout->addWidget(formats_);
  today_ = new QLabel(this);
  today_->setObjectName("DateFormatToday");
  layout->addWidget(today_);
  addLanguageChoice(*layout);
  resize(560, 520);
  hide();

  // The first fill runs before cellChanged is connected, and after NameGrid() has made the title
  // cells whose flags it changes.
  fillGrids();
  updateFormatList();
  app::ui::GiveDialogKeys(*this, {close});
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  // Listens for clicks, not for a change of the current row, so that updateFormatList() can clear
  // the list and select a row without writing a date type back to the settings.
  connect(formats_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    session_.display().setDateType(formats_->row(item));
    updateTodayLabel();
  });
  connect(months_, &QTableWidget::cellChanged, this, [this](int row, int col) { nameEdited(row, col, true); });
  connect(days_, &QTableWidget::cellChanged, this, [this](int row, int col) { nameEdited(row, col, false); });
}

// The window's own language beside the dates' names: stored for the next start, since
// every panel has made its texts by now.
void DateLanguagePanel::addLanguageChoice(QVBoxLayout& layout) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(tr("Language of the window:"), this);
  language_ = new QComboBox(this);
  language_->setObjectName("WindowLanguage");
  label->setBuddy(language_);
  language_->addItem(tr("As the system is set"), QString());
  language_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  for (const QString& code : app::ui::CatalogueLanguages(app::ui::CatalogueFolder(session_.system().programFolder())))
    language_->addItem(app::ui::NativeLanguageName(code), code);
  const QString stored = session_.settings().read(app::ui::LanguageSection, app::ui::LanguageKey);
  // A stored code without an entry, for instance because its catalogue is no longer there, makes
  // findData() return -1. The maximum turns that into row 0, the system's language.
  language_->setCurrentIndex(std::max(0, language_->findData(stored)));
  languageNote_ = new QLabel(tr("The window shows the language chosen from its next start."), this);
  languageNote_->setObjectName("WindowLanguageNote");
  languageNote_->hide();
  row->addWidget(label);
  row->addWidget(language_, 1);
  layout.addLayout(row);
  layout.addWidget(languageNote_);
  // This signal comes from a choice by the user, not from setCurrentIndex(), and also when the
  // entry already current is picked again.
  connect(language_, &QComboBox::activated, this, [this] {
    session_.settings().write(app::ui::LanguageSection, app::ui::LanguageKey, language_->currentData().toString());
    languageNote_->show();
  });
}

// Name arrays are read from index 1, in step with the grid rows, so row 0 keeps its titles. Each
// call puts new items in place of the old ones, which the table deletes.
void DateLanguagePanel::fillGrids() {
  filling_ = true;
  for (int month = 1; month <= 12; ++month) {
    months_->setItem(month, 0, new QTableWidgetItem(QString::number(month)));
    months_->setItem(month, 1, new QTableWidgetItem(Q(local_.months[month])));
    for (int p = 0; p < dates::PresetCount; ++p)
      months_->setItem(month, 2 + p,
                       new QTableWidgetItem(Q(dates::PresetNames(static_cast<dates::NamePreset>(p)).months[month])));
  }
  for (int day = 1; day <= 7; ++day) {
    days_->setItem(day, 0, new QTableWidgetItem(QString::number(day)));
    days_->setItem(day, 1, new QTableWidgetItem(Q(local_.days[day])));
    for (int p = 0; p < dates::PresetCount; ++p)
      days_->setItem(day, 2 + p,
                     new QTableWidgetItem(Q(dates::PresetNames(static_cast<dates::NamePreset>(p)).days[day])));
  }
  // Only the chosen names may be edited.
  for (QTableWidget* grid : {months_, days_})
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < kSelectedColumn; ++c) grid->item(r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  filling_ = false;
  // Called once the flag is down, because it raises and lowers the flag itself. Inside a section
  // that still needed the flag, it would end the protection early.
  fillSelectedColumn();
}

// Redraws the names in force from the display settings. New items are editable by default, which
// is what lets the user type in this column and in no other.
void DateLanguagePanel::fillSelectedColumn() {
  filling_ = true;
  const dates::DateNames& names = session_.display().dateFormat().names;
  for (int month = 1; month <= 12; ++month)
    months_->setItem(month, kSelectedColumn, new QTableWidgetItem(Q(names.months[month])));
  for (int day = 1; day <= 7; ++day) days_->setItem(day, kSelectedColumn, new QTableWidgetItem(Q(names.days[day])));
  // The title cell shares the editable column, so it loses its edit flag separately.
  months_->item(0, kSelectedColumn)->setFlags(Qt::ItemIsEnabled);
  days_->item(0, kSelectedColumn)->setFlags(Qt::ItemIsEnabled);
  filling_ = false;
}

void DateLanguagePanel::open() {
  // A damaged stored type writes dates as type 0 does: the list shows that one chosen.
  if (session_.display().dateFormat().dateType < 0) session_.display().setDateType(0);
  // The names may have been read from the settings since the panel was built.
  fillSelectedColumn();
  updateFormatList();
  show();
  raise();
}

// The row number must equal the date type, since a click stores the row as the type. Types below
// DateTypeJulian show a sample day written in the current names; the last two rows have a fixed
// text and must stay last, in this order.
void DateLanguagePanel::updateFormatList() {
  const dates::DateFormat& format = session_.display().dateFormat();
  formats_->clear();
  for (int type = 0; type < dates::DateTypeJulian; ++type)
    formats_->addItem(Q(dates::FormatDayNumber(dates::FormatSampleDay, type, format.names)));
  formats_->addItem(tr("Julian"));
  formats_->addItem(tr("Unix Epoch Second"));
  if (format.dateType >= 0 && format.dateType < dates::DateTypeCount) formats_->setCurrentRow(format.dateType);
  updateTodayLabel();
}

// Formats the day held by the plan rather than reading the clock, and must run again after any
// change of type or names.
void DateLanguagePanel::updateTodayLabel() {
  today_->setText(tr("Today's date in this format is: ") +
                  Q(session_.display().dateFormat().Format(session_.plan().today)));
}

// Replaces the whole set, so names typed by hand are lost. The settings are changed first because
// both refreshes read from them.
void DateLanguagePanel::useNames(const dates::DateNames& names) {
  session_.display().setDateNames(names);
  fillSelectedColumn();
  updateFormatList();
}

// Runs for every changed cell and lets through only typing in a name row of the Selected column.
// Without the flag test, fillSelectedColumn() would store names again for each cell it sets.
void DateLanguagePanel::nameEdited(int row, int column, bool month) {
  if (filling_ || column != kSelectedColumn || row < 1) return;
  QTableWidget* grid = month ? months_ : days_;
  const std::string text = grid->item(row, column)->text().toStdString();
  // The settings take a complete set, so a copy is changed in one place: typing in row 3 of the
  // month grid alters months[3] and leaves the other names as they were.
  dates::DateNames names = session_.display().dateFormat().names;
  (month ? names.months[row] : names.days[row]) = text;
  session_.display().setDateNames(names);
  updateFormatList();
}

}  // namespace dates::ui
