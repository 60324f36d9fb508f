#pragma once
#include <QDialog>
#include <QPageLayout>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace app::ui {

// The printer set-up: the paper (through the printer's own page set-up), its orientation,
// and whether the charts are fitted to a number of pages across. Both charts print and
// count their pages by what it chose.
class PrinterSetupDialog : public QDialog {
  Q_OBJECT
 public:
  // `pdfOnly` when no printer is installed and printing writes PDF files.
  PrinterSetupDialog(const QPageLayout& layout, int pagesWide, bool pdfOnly, QWidget* parent = nullptr);

  QPageLayout layout() const;
  // 0 when the charts are not fitted.
  int pagesWide() const;

 private:
  void choosePaper();
  void showPaper();

  QPageLayout layout_;
  bool pdfOnly_;
  QLabel* paper_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QCheckBox* fit_ = nullptr;
  QSpinBox* pagesWide_ = nullptr;
};

}  // namespace app::ui
