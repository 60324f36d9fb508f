#pragma once
#include <QFrame>

#include "dates/date_format.h"

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;
class QVBoxLayout;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace dates::ui {

// The language and date format panel: month and day names by language, the chosen
// ("Selected") names, and the list of date formats.
class DateLanguagePanel : public QFrame {
  Q_OBJECT
 public:
  DateLanguagePanel(app::ui::PlanSession& session, QWidget* window);

  // Selects the format in force, shows today's date in it and shows the panel.
  void open();
  QTableWidget* monthGrid() const { return months_; }
  QTableWidget* dayGrid() const { return days_; }
  QListWidget* formatList() const { return formats_; }
  // The window's language: the locale's, English or one with a catalogue, from the next start.
  QComboBox* languageChoice() const { return language_; }

 private:
  void addLanguageChoice(QVBoxLayout& layout);
  void fillGrids();
  void fillSelectedColumn();
  // Rebuilds the format list in the current names and reselects the format in force.
  void updateFormatList();
  void updateTodayLabel();
  void useNames(const dates::DateNames& names);
  void nameEdited(int row, int column, bool month);

  app::ui::PlanSession& session_;
  dates::DateNames local_;
  QTableWidget* months_ = nullptr;
  QTableWidget* days_ = nullptr;
  QListWidget* formats_ = nullptr;
  QLabel* today_ = nullptr;
  QComboBox* language_ = nullptr;
  QLabel* languageNote_ = nullptr;
  bool filling_ = false;
};

}  // namespace dates::ui
