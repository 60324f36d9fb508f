/*
 * A report is built from the recalculated plan as a list of lines, previewed as pages, and
 * printed, copied or saved as rich text. rebuild is the centre: it fills lines_ and lays the same
 * lines out in the preview. Copying, saving and printing then work from lines_, so they give the
 * report as last built even if the plan has changed since. The web page command passes on only the
 * ticked options. The ticks live in the check boxes themselves, and options_ runs parallel to
 * kOptions.
 */
#include "exchange/ui/report_panel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/file_chooser.h"
#include "app/ui/floating_panel.h"
#include "app/ui/page_printing.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "app/ui/window_language.h"
#include "exchange/exchange_texts.h"
#include "exchange/report_pages.h"
#include "exchange/rtf_writer.h"
#include "exchange/ui/report_preview.h"
#include "files/atomic_file.h"
#include "gfx/qt/picture_files.h"

namespace exchange::ui {
namespace {

// One row ties a tick in ReportOptions, through a member pointer, to its box's object name and
// text. The constructor, option and reportOptions all go through the table, so a new row is enough
// to create a box and have it read. The texts are only marked for translation here; tr looks them
// up when the boxes are made.
struct OptionBox {
  bool ReportOptions::*tick;
  const char* name;
  const char* text;
};

// In the order ReportOptions lists them.
constexpr OptionBox kOptions[] = {
    {&ReportOptions::lineNumbers, "IncludeLineNumbers",
     QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Include Line Numbers")},
    {&ReportOptions::precedents, "ReportPrecedents",
     QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Show precedent relationships")},
    {&ReportOptions::costs, "ReportCosts", QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Costs")},
    {&ReportOptions::resources, "ReportResources", QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Resources")},
    {&ReportOptions::notes, "ReportNotes", QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Task Notes")},
    {&ReportOptions::manager, "ReportManager", QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Manager")},
    {&ReportOptions::uniqueKey, "ReportKey", QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Unique Key")},
    {&ReportOptions::baseline, "ReportBaseline", QT_TRANSLATE_NOOP("exchange::ui::ReportPanel", "Baseline")},
};

constexpr const char* kBottomNote =
    "+ against a duration indicates that the activity occurs on all days not only \"working days\".  * against a "
    "precedent indicates that it is the governing precedent.";

// The resolution the paper's pixels are counted in, from one long line measured on the
// paper and on the screen: printers use whole numbers of dots per inch.
double PaperDotsPerInch(const gfx::Canvas& paper) {
  // Widths are whole pixels, so a long line keeps the rounding error small: one pixel is a tenth
  // of a 10-pixel letter but a thousandth of a 1000-pixel line.
  const std::string probe(100, 'M');
  const auto screen = gfx::ScreenMetrics();
  // At least 1, because it is the divisor below.
  const int onScreen = std::max(1, screen->TextWidth(ReportFont(), probe));
  return std::max(1.0, std::round(96.0 * paper.TextWidth(ReportFont(), probe) / onScreen));
}

}  // namespace

ReportPanel::ReportPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("ReportPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Report"), "Button11");
  close_ = close;
  close_->setToolTip(tr("Close report preview"));

  auto* commands = new QHBoxLayout;
  print_ = new QPushButton(tr("Print"), this);
  print_->setObjectName("PrintReportButton");
  print_->setToolTip(tr("Print to selected printer"));
  copy_ = new QPushButton(tr("Copy"), this);
  copy_->setObjectName("CopyReportToClipBoard");
  copy_->setToolTip(tr("Copy report to Clipboard"));
  rtf_ = new QPushButton(tr("Rich Text"), this);
  rtf_->setObjectName("SaveAsRTF");
  rtf_->setToolTip(tr("Save to a Rich Text File"));
  webPage_ = new QPushButton(tr("Web Page"), this);
  webPage_->setObjectName("SaveAsWebPage");
  webPage_->setToolTip(tr("Save the report as a web page"));
  commands->addWidget(print_);
  commands->addWidget(copy_);
  commands->addWidget(rtf_);
  commands->addWidget(webPage_);
  commands->addStretch(1);
  layout->addLayout(commands);

  auto* boxes = new QGridLayout;
  // Four boxes go in a row, so index 5 lands in row 1, column 1. Only a user's click rebuilds the
  // report; setting a box from code does not emit clicked.
  for (size_t i = 0; i < std::size(kOptions); ++i) {
    auto* box = new QCheckBox(tr(kOptions[i].text), this);
    box->setObjectName(kOptions[i].name);
    boxes->addWidget(box, static_cast<int>(i / 4), static_cast<int>(i % 4));
    // The boxes must be added in table order, since the other methods use one index for both
    // options_ and kOptions.
    options_.push_back(box);
    // Rebuilding recalculates, which waits until the click has been handled.
    connect(box, &QCheckBox::clicked, this,
            [this] { QMetaObject::invokeMethod(this, &ReportPanel::rebuild, Qt::QueuedConnection); });
  }
  layout->addLayout(boxes);

  preview_ = new ReportPreview;
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("ReportScroll");
  scroll_->setAccessibleName(tr("Report"));
  // The scroll area takes ownership of the preview, which was made without a parent. It is not
  // told to resize its widget, so the preview keeps the size it gives itself from its pages.
  scroll_->setWidget(preview_);
  scroll_->setBackgroundRole(QPalette::Dark);
  layout->addWidget(scroll_, 1);
  auto* note = new QLabel(kBottomNote, this);
  note->setObjectName("ReportBottomLabel");
  note->setWordWrap(true);
  layout->addWidget(note);

  connect(print_, &QPushButton::clicked, this,
          [this] { QMetaObject::invokeMethod(this, &ReportPanel::print, Qt::QueuedConnection); });
  // Copying needs neither a recalculation nor a dialog, so it runs within the click, unlike
  // printing and saving.
  connect(copy_, &QPushButton::clicked, this, &ReportPanel::copy);
  connect(rtf_, &QPushButton::clicked, this,
          [this] { QMetaObject::invokeMethod(this, &ReportPanel::saveAsRtf, Qt::QueuedConnection); });
  // The boxes are read at the moment of the click, and the receiver gets options rather than the
  // lines on display.
  connect(webPage_, &QPushButton::clicked, this, [this] { emit webPageRequested(reportOptions()); });
  // The panel is hidden before closed is emitted, so a receiver finds it already gone. Hiding it
  // in another way emits nothing.
  connect(close_, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // A new or opened plan starts with the preview cleared.
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, [this] {
    // A report on display stays, with its lines and pages still in agreement. For a hidden panel
    // both are cleared together, and the empty lines_ later makes print build a fresh report.
    if (isVisible()) return;
    lines_.clear();
    preview_->clear();
  });
  hide();
}

QCheckBox* ReportPanel::option(bool ReportOptions::*tick) const {
  for (size_t i = 0; i < std::size(kOptions); ++i)
    if (kOptions[i].tick == tick) return options_[i];
  // A tick that has no row in the table has no box, so callers must allow for null.
  return nullptr;
}

ReportOptions ReportPanel::reportOptions() const {
  ReportOptions o;
  for (size_t i = 0; i < options_.size(); ++i) o.*kOptions[i].tick = options_[i]->isChecked();
  // These three values have no box: they come from the plan's choices, the system's locale and the
  // session's display settings. They are read at each build, so a change to them appears only
  // after the next rebuild.
  o.calendarFloat = session_.choices().floatCalendarDays;
  o.currency = QLocale::system().currencySymbol().toStdString();
  o.format = session_.display().dateFormat();
  return o;
}

void ReportPanel::open() {
  // Rebuilding comes first, so the panel does not appear with the pages of an earlier report.
  rebuild();
  show();
  raise();
}

void ReportPanel::rebuild() {
  // The report is built from the plan's calculated values, so the recalculation must come before
  // BuildReport.
  session_.recalculate();
  lines_ = BuildReport(session_.plan(), reportOptions());
  // The page grid and the resolution are both measured on the paper's canvas, not the screen's, so
  // that the preview breaks its pages by the paper's measure.
  app::ui::MeasurePaper(session_, [this](gfx::Canvas& metrics, const gfx::Paper& sheet) {
    const ReportPaper paper{sheet.width, sheet.height};
    preview_->setReport(lines_, paper, MeasureReportPage(paper, metrics), PaperDotsPerInch(metrics));
  });
}

QString ReportPanel::text() const { return QString::fromStdString(ReportText(lines_)); }

void ReportPanel::copy() {
  // A word processor or spreadsheet takes the table; a text editor the lines.
  auto* data = new QMimeData;
  data->setText(text());
  data->setHtml(QString::fromStdString(ReportHtml(lines_)));
  // The clipboard takes ownership of the data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void ReportPanel::saveAsRtf() {
  using app::ui::Prompter;
  app::ui::FileDialogRequest request;
  // The dialog takes the description and its pattern, without the bar between them.
  request.filter = QString::fromStdString(RtfFileFilter()).section('|', 0, 0);
  request.defaultExtension = RtfDefaultExtension;
  request.folder = QString::fromStdString(session_.session().lastFolder);
  request.suggestedName = QString::fromStdString(RtfDefaultFileName(session_.plan().projectFileName));
  const app::ui::FileDialogAnswer answer = session_.fileChooser().chooseSave(request);
  if (!answer.accepted()) return;
  const std::string path = answer.path.toStdString();
  Prompter& prompter = session_.prompter();
  // The question is asked only when the file exists, and any answer but Yes leaves that file
  // untouched.
  if (QFileInfo::exists(answer.path) &&
      prompter.ask(QString::fromStdString(OverwriteQuestion(path)), model::Caption::FileExists,
                   Prompter::Yes | Prompter::No, Prompter::Question) != Prompter::Yes)
    return;
  // A failed write ends here, before the offer to open a file that may not be there.
  if (!files::WriteFileAtomically(path, WriteRtf(lines_))) {
    prompter.inform(QString::fromStdString(CannotOpenMessage(path)), model::Caption::CannotOpenFile, Prompter::Error);
    return;
  }
  // The file's path serves as the caption of this question.
  if (prompter.ask(app::ui::ShownText("exchange::ExchangeTexts", RtfCreatedQuestion), answer.path,
                   Prompter::Yes | Prompter::No, Prompter::NoIcon) != Prompter::Yes)
    return;
  // By now the file is written, so failing to open it brings only a warning.
  if (!session_.system().openWithDesktop(answer.path))
    prompter.inform(ReportPanel::tr("No program on this desktop is set up to open %1.").arg(answer.path),
                    model::Caption::Sorry, Prompter::Warning);
}

void ReportPanel::print() {
  // Nothing displayed yet: the report is built and shown, so the printout is what the panel shows.
  if (lines_.empty()) open();
  // Still empty after a fresh build means the report has no lines, and no print job is started.
  if (lines_.empty()) return;
  // Printing works on a copy, so a rebuild or a cleared preview in the meantime cannot change the
  // lines between pages. The drawing function holds the copy by reference and must therefore
  // finish before print returns.
  const std::vector<ReportLine> lines = lines_;
  const QString title = QString::fromStdString(ReportPrintTitle(session_.plan().projectName));
  // The report's lines are bounded, so its pages are never counted before it prints.
  app::ui::PrintPages(session_, this, title, {{}, [&lines](gfx::Canvas& canvas, const gfx::Paper& sheet) {
                                                // The grid is measured again on the canvas being
                                                // printed to, because its sheet and resolution need
                                                // not be those the preview was laid out with.
                                                const ReportPaper paper{sheet.width, sheet.height};
                                                const ReportPageGrid grid = MeasureReportPage(paper, canvas);
                                                for (const ReportPage& page :
                                                     PaginateReport(static_cast<int>(lines.size()), grid)) {
                                                  // The canvas starts on its first page, so a new one
                                                  // is begun only from page 2 on: three pages need two
                                                  // calls.
                                                  if (page.number > 1) canvas.NewPage();
                                                  DrawReportPage(lines, page, paper, grid, canvas);
                                                }
                                              }});
}

}  // namespace exchange::ui
