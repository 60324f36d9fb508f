#pragma once
#include <QFrame>
#include <QString>
#include <vector>

#include "exchange/export_writer.h"
#include "exchange/report_lines.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace app::ui {
class PlanSession;
}

namespace exchange::ui {

// The export panel: the table of task data to the clipboard, a tab or comma file or a
// web page. Its ticks travel with the plan's options block; the web texts with the plan.
class ExportPanel : public QFrame {
  Q_OBJECT
 public:
  ExportPanel(app::ui::PlanSession& session, QWidget* parent);

  void open();
  // Runs the export to the chosen destination and hides the panel; a cancelled
  // dialog or a refused overwrite writes nothing and leaves the panel open.
  void exportNow();
  // The report's "Save as web page": the panel preset from the report's options, then Export.
  void saveReportAsWebPage(const ReportOptions& report);

  ExportOptions options() const;
  void showOptions(const ExportOptions& options);

  QButtonGroup* destinations() const { return destinations_; }
  QCheckBox* columnBox(ExportColumn column) const { return columns_[column]; }
  // One of the four row boxes; ExportRowFilter::None has none.
  QCheckBox* rowBox(ExportRowFilter rows) const { return rowFilters_[static_cast<size_t>(rows)]; }
  QCheckBox* headingsBox() const { return headings_; }
  QCheckBox* groupDetailsBox() const { return groupDetails_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* closeButton() const { return close_; }

 private:
  void destinationChosen(int id);
  // 600 pixels wide, room for the web page's texts whichever destination is chosen; as
  // tall as its boxes need, or as the window has room for, the boxes scrolling between
  // the title and the buttons.
  void place();
  void rowFilterChosen(QCheckBox* chosen);
  // The ticks into the plan's options block, so that Save keeps them.
  void storeTicks();
  // The panel's background is the colour item "Data Export Panel".
  void showColour();
  // A replaced plan brings its own ticks (when its options apply) and web texts.
  void readPlan();
  // Writes `bytes` to a file the user chooses; returns the path, empty when nothing was written.
  QString writeFile(ExportDestination destination, const std::string& bytes);

  app::ui::PlanSession& session_;
  QButtonGroup* destinations_ = nullptr;
  QCheckBox* headings_ = nullptr;
  QCheckBox* groupDetails_ = nullptr;
  QCheckBox* webColour_ = nullptr;
  std::vector<QCheckBox*> columns_;
  std::vector<QCheckBox*> rowFilters_;
  std::vector<QLineEdit*> webTexts_;
  QPushButton* export_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* close_ = nullptr;
  QScrollArea* boxes_ = nullptr;
};

}  // namespace exchange::ui
