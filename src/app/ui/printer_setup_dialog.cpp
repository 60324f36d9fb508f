/*
 * Lets the user choose paper, orientation and how many pages across the charts are fitted to. The
 * paper comes from Qt's page set-up dialog and is kept in layout_, while the orientation is held
 * by the radio buttons until layout() merges the two. Callers read layout() and pagesWide() after
 * the dialog has been accepted; nothing is written back to them here.
 */
#include "app/ui/printer_setup_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/ui/help_context.h"

namespace app::ui {

PrinterSetupDialog::PrinterSetupDialog(const QPageLayout& layout, int pagesWide, bool pdfOnly, QWidget* parent)
    : QDialog(parent), layout_(layout), pdfOnly_(pdfOnly) {
  setObjectName("PrinterSetupDialog");
  SetHelpTopic(*this, app::help::Printing);
  setWindowTitle(pdfOnly ? "Printer Setup: no printer is installed, printouts are PDF files" : "Printer Setup");
  auto* rows = new QVBoxLayout(this);

  auto* paperRow = new QHBoxLayout;
  paper_ = new QLabel(this);
  paper_->setObjectName("PaperName");
  auto* choose = new QPushButton("&Paper...", this);
  choose->setObjectName("ChoosePaper");
  choose->setToolTip("Paper size, source and margins");
  connect(choose, &QPushButton::clicked, this, &PrinterSetupDialog::choosePaper);
  paperRow->addWidget(paper_, 1);
  paperRow->addWidget(choose);
  rows->addLayout(paperRow);

  auto* orientation = new QGroupBox("Orientation", this);
  auto* orientationRow = new QHBoxLayout(orientation);
  portrait_ = new QRadioButton("P&ortrait", orientation);
  portrait_->setObjectName("Portrait");
  landscape_ = new QRadioButton("&Landscape", orientation);
  landscape_->setObjectName("Landscape");
  auto* group = new QButtonGroup(orientation);
  group->addButton(portrait_);
  group->addButton(landscape_);
  orientationRow->addWidget(portrait_);
  orientationRow->addWidget(landscape_);
  rows->addWidget(orientation);

  auto* fitRow = new QHBoxLayout;
  fit_ = new QCheckBox("&Fit charts to", this);
  fit_->setObjectName("FitPagesWide");
  fit_->setToolTip("Gantt and PERT charts are spread over this many pages across");
  pagesWide_ = new QSpinBox(this);
  pagesWide_->setObjectName("PagesWide");
  pagesWide_->setRange(1, 99);
  // The spin box cannot hold 0, so "not fitted" lives in the check box alone: 0 gives an unticked
  // box and a disabled 1, while 3 gives a ticked box and an enabled 3.
  pagesWide_->setValue(pagesWide > 0 ? pagesWide : 1);
  fit_->setChecked(pagesWide > 0);
  // Set by hand because the toggled signal is connected only on the next line and reports changes,
  // not the starting state.
  pagesWide_->setEnabled(pagesWide > 0);
  connect(fit_, &QCheckBox::toggled, pagesWide_, &QWidget::setEnabled);
  fitRow->addWidget(fit_);
  fitRow->addWidget(pagesWide_);
  fitRow->addWidget(new QLabel("pages wide", this));
  fitRow->addStretch(1);
  rows->addLayout(fitRow);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  rows->addWidget(buttons);
  // Needs the label and both radio buttons to exist already.
  showPaper();
  // Wide enough for its title, which says where printouts go.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);
}

QPageLayout PrinterSetupDialog::layout() const {
  // Works on a copy, so asking for the layout leaves layout_ as it was.
  QPageLayout chosen = layout_;
  chosen.setOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
  return chosen;
}

int PrinterSetupDialog::pagesWide() const { return fit_->isChecked() ? pagesWide_->value() : 0; }

void PrinterSetupDialog::choosePaper() {
  QPrinter printer(QPrinter::HighResolution);
  if (pdfOnly_) printer.setOutputFormat(QPrinter::PdfFormat);
  // Passes layout() rather than layout_, so an orientation just picked here carries over into the
  // page set-up.
  printer.setPageLayout(layout());
  QPageSetupDialog dialog(&printer, this);
  dialog.setWindowTitle(windowTitle());
  // The printer is only a carrier for the layout, so cancelling drops it and changes nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  layout_ = printer.pageLayout();
  showPaper();
}

// Also brings the radio buttons into line with layout_, since the page set-up can change the
// orientation too.
void PrinterSetupDialog::showPaper() {
  paper_->setText("Paper: " + layout_.pageSize().name());
  (layout_.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
}

}  // namespace app::ui
