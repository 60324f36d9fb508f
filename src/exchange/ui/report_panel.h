#pragma once
#include <QFrame>
#include <QString>
#include <vector>

#include "exchange/report_lines.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace app::ui {
class PlanSession;
}

namespace exchange::ui {
class ReportPreview;

// The report panel: the report's options, its pages as they print, and the commands
// that print the displayed report and copy its text.
class ReportPanel : public QFrame {
  Q_OBJECT
 public:
  ReportPanel(app::ui::PlanSession& session, QWidget* parent);

  // Preview/Print Report: recalculates, builds the report and shows the panel.
  void open();
  // Print Displayed Report: the pages of the report as last built.
  void print();
  // Copy Report: the displayed report's text to the clipboard.
  void copy();
  // Save to a Rich Text File: the report as last built, not rebuilt.
  void saveAsRtf();

  const std::vector<ReportLine>& lines() const { return lines_; }
  // The displayed report as the clipboard receives it.
  QString text() const;
  ReportPreview& preview() const { return *preview_; }
  // The box of one of the report's ticks (lineNumbers to uniqueKey); nullptr for another field.
  QCheckBox* option(bool ReportOptions::*tick) const;
  QPushButton* printButton() const { return print_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* closeButton() const { return close_; }
  QPushButton* rtfButton() const { return rtf_; }
  QPushButton* webPageButton() const { return webPage_; }

 signals:
  void closed();
  // Save as a web page: the export panel writes it with columns from these options.
  void webPageRequested(const exchange::ReportOptions& report);

 private:
  // Builds the report again from the recalculated plan and lays out its pages.
  void rebuild();
  ReportOptions reportOptions() const;

  app::ui::PlanSession& session_;
  std::vector<ReportLine> lines_;
  std::vector<QCheckBox*> options_;
  ReportPreview* preview_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* rtf_ = nullptr;
  QPushButton* webPage_ = nullptr;
};

}  // namespace exchange::ui
