/*
 * Lets the user choose where task data goes and which columns and rows it holds, then writes it to
 * the clipboard or a file. The widgets are the working state: options() reads them into an
 * ExportOptions and showOptions() puts one back. Ticks are stored in the plan's settings block as
 * they change, and a change of file state makes the panel read that block or fill it. The web page
 * texts take another path: open() loads them from the plan and exportNow() writes back the edited
 * ones.
 */
#include "exchange/ui/export_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/ui/file_chooser.h"
#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/qt_colour.h"
#include "app/ui/radio_group.h"
#include "app/ui/system_services.h"
#include "exchange/clipboard_tasks.h"
#include "exchange/exchange_texts.h"
#include "exchange/export_settings.h"
#include "exchange/ui/task_clipboard.h"
#include "files/atomic_file.h"
#include "model/settings_block.h"

namespace exchange::ui {
namespace {

using app::ui::Prompter;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Object names and captions of the column boxes, in ExportColumn order.
constexpr std::pair<const char*, const char*> kColumnBoxes[] = {
    {"ClipRow", "Row Number"},        {"ClipDuration", "Duration"},
    {"ClipES", "Early Start"},        {"ClipLS", "Late Start"},
    {"ClipEF", "Early Finish"},       {"ClipLF", "Late Finish"},
    {"ClipFloat", "Float"},           {"ClipCost", "Cost"},
    {"ClipCostCode", "Cost Code"},    {"ClipManager", "Manager"},
    {"ClipUniqueKey", "Unique Key"},  {"ClipPercent", "Percent Complete"},
    {"ClipPrecedents", "Precedents"}, {"ClipDependents", "Dependents"},
    {"ClipResources", "Resources"},   {"ClipTaskNotes", "Task Notes"},
    {"ClipLevel", "Status Number"},   {"ClipBaselineStart", "Baseline Start"},
    {"ClipBaselineFinish", "Baseline Finish"}, {"ClipStartVariance", "Start Variance"},
    {"ClipFinishVariance", "Finish Variance"},
};

// In ExportRowFilter order.
constexpr std::pair<const char*, const char*> kRowBoxes[] = {
    {"ExportAllRows", "Export All Rows"},
    {"ExportHeadersOnly", "Export Heading Rows Only"},
    {"ExportHeadersEmph", "Export Headings and Emphasized"},
    {"ExportEmphOnly", "Export Emphasized Tasks Only"},
};

// In WebPageTexts order.
constexpr std::pair<const char*, const char*> kWebBoxes[] = {
    {"WebTitle1", "Title 1:"},    {"WebTitle2", "Title 2:"},  {"WebLink1", "Link text 1:"},
    {"WebLink2", "Link Text 2:"}, {"WebURL1", "Link URL 1:"}, {"WebURL2", "Link URL 2:"},
};

// The least panel width, and the panel's top edge in its parent. place() subtracts OpenTop from
// the room and open() moves to it, so both must use the same value.
constexpr int WebPageWidth = 600;
constexpr int OpenTop = 32;

}  // namespace

// Builds the widgets from the tables above, whose order gives each box its index. The closing
// calls come last because destinationChosen() and readPlan() touch the web fields and all the
// boxes. The panel stays hidden until open() is called.
ExportPanel::ExportPanel(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent), session_(session) {
  setObjectName("ClipPanel");
  const auto [frame, close] = app::ui::SetUpFloatingPanel(*this, "Task Data Export Options", "ExportPanelClose");
  close_ = close;
  // The boxes scroll in a window too low for them all; the title and the buttons stay in view.
  boxes_ = new QScrollArea(this);
  boxes_->setObjectName("ExportBoxes");
  boxes_->setAccessibleName("Task Data Export Options");
  boxes_->setFrameShape(QFrame::NoFrame);
  boxes_->setWidgetResizable(true);
  boxes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* body = new QWidget(boxes_);
  body->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  boxes_->setWidget(body);
  boxes_->viewport()->setAutoFillBackground(false);
  frame->addWidget(boxes_, 1);
  auto* memo = new QLabel(
      "You may copy the chosen columns and rows to the system clipboard or a file and then paste or import the result "
      "into another program such as a spreadsheet, database or word processor.",
      this);
  memo->setObjectName("Memo4");
  memo->setWordWrap(true);
  layout->addWidget(memo);

  auto* destinationBox = new QGroupBox("Destination for exported data", this);
  destinationBox->setObjectName("ExportDestination");
  // Button ids are cast straight to ExportDestination, so these captions must stand in that enum's
  // order.
  destinations_ = app::ui::FillRadioGroup(
      destinationBox, {"System Clipboard", "Tab delimited file", "Comma Separated File", "HTML file (Web Page)"});
  app::ui::ShowRadioChecked(destinations_, 0);
  connect(destinations_, &QButtonGroup::idClicked, this, &ExportPanel::destinationChosen);
  layout->addWidget(destinationBox);

  // The tick is set before the signal is connected. Otherwise a box ticked here would call
  // storeTicks(), and through it options(), while later boxes do not exist yet.
  const auto addBox = [this](const char* name, const char* text, bool checked) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(checked);
    connect(box, &QCheckBox::toggled, this, &ExportPanel::storeTicks);
    return box;
  };
  headings_ = addBox("HeadersToClipboard", "Include a row with Column Names", true);
  groupDetails_ = addBox("GroupLevelAllDetails", "Include details for Group/Headers", true);
  layout->addWidget(headings_);
  layout->addWidget(groupDetails_);
  auto* memo5 = new QLabel(
      "Choose further task data with the boxes below. Without details for Group/Headers a header line holds its name "
      "only, which may cause problems with programs that need data in every chosen column.",
      this);
  memo5->setObjectName("Memo5");
  memo5->setWordWrap(true);
  layout->addWidget(memo5);

  auto* columnGrid = new QGridLayout;
  const ExportColumns initial = DefaultExportColumns();
  for (int c = 0; c < ExportColumnCount; ++c) {
    QCheckBox* box = addBox(kColumnBoxes[c].first, kColumnBoxes[c].second, initial[c]);
    columns_.push_back(box);
    // Three boxes to a row: column 7, Cost, lands in row 2, column 1, counted from 0. The help
    // button below takes the next cell after the last box.
    columnGrid->addWidget(box, c / 3, c % 3);
  }
  auto* statusHelp = new QPushButton("Status Number", this);
  statusHelp->setObjectName("StatusNumberDetail");
  connect(statusHelp, &QPushButton::clicked, this, [this] { session_.requestHelp(app::help::StatusNumber); });
  columnGrid->addWidget(statusHelp, ExportColumnCount / 3, ExportColumnCount % 3);
  layout->addLayout(columnGrid);

  auto* rowGrid = new QGridLayout;
  for (size_t i = 0; i < std::size(kRowBoxes); ++i) {
    auto* box = new QCheckBox(kRowBoxes[i].second, this);
    box->setObjectName(kRowBoxes[i].first);
    box->setChecked(i == 0);
    // Connected to clicked, not toggled, so that unticking the other boxes in rowFilterChosen()
    // does not call it again.
    connect(box, &QCheckBox::clicked, this, [this, box] { rowFilterChosen(box); });
    rowFilters_.push_back(box);
    rowGrid->addWidget(box, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  layout->addLayout(rowGrid);

  auto* webGrid = new QGridLayout;
  for (size_t i = 0; i < std::size(kWebBoxes); ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(kWebBoxes[i].first);
    auto* label = new QLabel(kWebBoxes[i].second, this);
    label->setBuddy(edit);
    webGrid->addWidget(label, static_cast<int>(i), 0);
    webGrid->addWidget(edit, static_cast<int>(i), 1);
    webTexts_.push_back(edit);
  }
  webColour_ = addBox("WebColour", "Use colours in web page", true);
  webGrid->addWidget(webColour_, static_cast<int>(std::size(kWebBoxes)), 0, 1, 2);
  layout->addLayout(webGrid);

  auto* commands = new QHBoxLayout;
  export_ = new QPushButton("Export", this);
  export_->setObjectName("ClipPanelOK");
  cancel_ = new QPushButton("Close", this);
  cancel_->setObjectName("ClipPanelCancel");
  commands->addStretch(1);
  commands->addWidget(export_);
  commands->addWidget(cancel_);
  frame->addLayout(commands);
  export_->setDefault(true);
  app::ui::GiveDialogKeys(*this, {cancel_});

  // The dialogs and questions of an export wait until the click has been handled.
  connect(export_, &QPushButton::clicked, this,
          [this] { QMetaObject::invokeMethod(this, &ExportPanel::exportNow, Qt::QueuedConnection); });
  connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, &ExportPanel::readPlan);
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, &ExportPanel::showColour);
  showColour();
  destinationChosen(0);
  readPlan();
  hide();
}

// Reloads the web texts from the plan each time, so edits that were never exported are dropped
// when the panel is opened again.
void ExportPanel::open() {
  const WebPageTexts web = WebPageTextsOf(session_.plan());
  const std::string* texts[] = {&web.title1, &web.title2, &web.link1, &web.link2, &web.url1, &web.url2};
  for (size_t i = 0; i < webTexts_.size(); ++i) webTexts_[i]->setText(Q(*texts[i]));
  // Where the window first shows it, tall enough for every box.
  place();
  move(100, OpenTop);
  app::ui::KeepPanelInWindow(*this);
  show();
  raise();
}

// As wide as the web page needs whatever the destination, so choosing one moves nothing.
void ExportPanel::place() {
  const QWidget* body = boxes_->widget();
  // The height at which nothing scrolls: the scroll area's own hint is replaced by that of its
  // contents. With a panel hint of 500, a scroll area hint of 200 and contents of 700, the whole
  // is 1000.
  const int whole = sizeHint().height() - boxes_->sizeHint().height() + body->sizeHint().height();
  // From where it opens down to the status bar.
  const int room = app::ui::PanelClientArea(*parentWidget()).bottom() + 1 - OpenTop;
  // The bar takes width from the contents only when they do not fit. Horizontal scrolling is off,
  // so without this allowance the right edge of the boxes could be cut.
  const int scrollBar = whole > room ? boxes_->verticalScrollBar()->sizeHint().width() : 0;
  const QMargins margins = layout()->contentsMargins();
  const int least = body->minimumSizeHint().width() + margins.left() + margins.right() + 2 * frameWidth();
  // The height is the smaller of contents and room, but not below the panel's minimum: 1000 wanted
  // with room for 800 gives 800 and a scroll bar.
  resize(std::max(WebPageWidth, least + scrollBar), std::max(std::min(whole, room), minimumSizeHint().height()));
}

// Fills the panel with the session's colour for it. The scroll area's viewport and body do not
// paint their own background, so this colour shows behind the boxes too.
void ExportPanel::showColour() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, app::ui::ToQColor(session_.display().colours().Get(style::ColourDataExportPanel)));
  setPalette(palette);
  setAutoFillBackground(true);
}

// A file destination ticks the group details, though the user may untick them afterwards. The web
// fields can be edited only for a web page, but they keep their text while disabled.
void ExportPanel::destinationChosen(int id) {
  const auto destination = static_cast<ExportDestination>(id);
  if (destination != ExportDestination::Clipboard) groupDetails_->setChecked(true);
  const bool web = destination == ExportDestination::WebPage;
  for (QLineEdit* edit : webTexts_) edit->setEnabled(web);
  webColour_->setEnabled(web);
}

// Makes the boxes exclusive while still allowing none: ticking one clears the others, and
// unticking the only ticked one leaves no filter, which options() reports as
// ExportRowFilter::None.
void ExportPanel::rowFilterChosen(QCheckBox* chosen) {
  if (!chosen->isChecked()) return;
  for (QCheckBox* box : rowFilters_)
    if (box != chosen) box->setChecked(false);
}

// Takes a snapshot of the panel, with the date format, colours and float choice from the session.
// It needs all the boxes to exist, since it indexes columns_ up to ExportColumnCount.
ExportOptions ExportPanel::options() const {
  ExportOptions o;
  // checkedId() is -1 when no button is checked; that becomes 0, the system clipboard.
  o.destination = static_cast<ExportDestination>(std::max(0, destinations_->checkedId()));
  o.headings = headings_->isChecked();
  o.groupDetails = groupDetails_->isChecked();
  for (int c = 0; c < ExportColumnCount; ++c) o.columns[c] = columns_[c]->isChecked();
  o.rows = ExportRowFilter::None;
  for (size_t i = 0; i < rowFilters_.size(); ++i)
    if (rowFilters_[i]->isChecked()) o.rows = static_cast<ExportRowFilter>(i);
  o.webColour = webColour_->isChecked();
  o.calendarFloat = session_.choices().floatCalendarDays;
  o.format = session_.display().dateFormat();
  std::string* texts[] = {&o.web.title1, &o.web.title2, &o.web.link1, &o.web.link2, &o.web.url1, &o.web.url2};
  for (size_t i = 0; i < webTexts_.size(); ++i) *texts[i] = webTexts_[i]->text().toStdString();
  o.colours = WebPageColoursOf(session_.display().colours());
  return o;
}

// Shows the destination, ticks and row filter only; the web texts are filled by open(). Boxes that
// change here emit toggled and so store a half-updated state, which is why readPlan() stores once
// more at the end.
void ExportPanel::showOptions(const ExportOptions& o) {
  app::ui::ShowRadioChecked(destinations_, static_cast<int>(o.destination));
  // Called by hand because setting a radio button from code does not emit idClicked. It must
  // precede the group details line below, as it may tick that box and would override the value in
  // `o`.
  destinationChosen(static_cast<int>(o.destination));
  headings_->setChecked(o.headings);
  groupDetails_->setChecked(o.groupDetails);
  for (int c = 0; c < ExportColumnCount; ++c) columns_[c]->setChecked(o.columns[c]);
  for (size_t i = 0; i < rowFilters_.size(); ++i) rowFilters_[i]->setChecked(static_cast<int>(o.rows) == int(i));
  webColour_->setChecked(o.webColour);
}

void ExportPanel::storeTicks() { StoreExportSettings(options(), session_.plan().settings); }

void ExportPanel::readPlan() {
  model::SettingsBlock& settings = session_.plan().settings;
  if (settings.OptionsApplyOnOpen()) {
    // Starts from the panel's present state, so a field that ReadExportSettings leaves alone keeps
    // what is shown.
    ExportOptions o = options();
    ReadExportSettings(settings, o);
    showOptions(o);
  }
  // A plan without saved options takes the panel's ticks, so that Save keeps what is shown.
  storeTicks();
}

// Asks for a path and writes the finished bytes there. An empty result means that the dialog was
// cancelled, overwriting was declined or the write failed; only the failed write is reported to
// the user, and that is done here.
QString ExportPanel::writeFile(ExportDestination destination, const std::string& bytes) {
  app::ui::FileDialogRequest request;
  // The dialog takes the description and its pattern, without the bar between them.
  request.filter = Q(ExportFileFilter(destination)).section('|', 0, 0);
  request.defaultExtension = ExportDefaultExtension(destination);
  request.folder = Q(session_.session().lastFolder);
  request.suggestedName = Q(ExportDefaultFileName(session_.plan().projectFileName, destination));
  const app::ui::FileDialogAnswer answer = session_.fileChooser().chooseSave(request);
  if (!answer.accepted()) return {};
  Prompter& prompter = session_.prompter();
  if (QFileInfo::exists(answer.path) &&
      prompter.ask(Q(OverwriteQuestion(answer.path.toStdString())), model::Caption::FileExists,
                   Prompter::Yes | Prompter::No, Prompter::Question) != Prompter::Yes)
    return {};
  if (!files::WriteFileAtomically(answer.path.toStdString(), bytes)) {
    prompter.inform(Q(CannotOpenMessage(answer.path.toStdString())), model::Caption::CannotOpenFile, Prompter::Error);
    return {};
  }
  return answer.path;
}

// Recalculates first, then reads the panel once and uses that snapshot throughout. The clipboard
// branch ends early; the file branches share writeFile(), and only a web page goes on to the offer
// to open it.
void ExportPanel::exportNow() {
  // An export shows a fresh calculation.
  session_.recalculate();
  const ExportOptions o = options();
  if (o.destination == ExportDestination::Clipboard) {
    PutTasksOnClipboard(WriteClipboardTasks(session_.plan(), o));
    hide();
    return;
  }
  // The web texts belong to the plan and are saved with it.
  if (o.destination == ExportDestination::WebPage) {
    // A text left as the plan shows it stays unset, so the titles keep following the project name.
    const WebPageTexts shown = WebPageTextsOf(session_.plan());
    // Both arrays follow the order of kWebBoxes and of the plan's webPageTexts, because one index
    // serves all three. If only the second title was edited, only webPageTexts[1] is set. This
    // happens before the file dialog, so edited texts stay in the plan even when the dialog is
    // cancelled.
    const std::string* before[] = {&shown.title1, &shown.title2, &shown.link1, &shown.link2, &shown.url1, &shown.url2};
    const std::string* texts[] = {&o.web.title1, &o.web.title2, &o.web.link1, &o.web.link2, &o.web.url1, &o.web.url2};
    for (size_t i = 0; i < std::size(texts); ++i)
      if (*texts[i] != *before[i]) session_.plan().webPageTexts[i] = *texts[i];
  }
  const QString path = writeFile(o.destination, WriteExport(session_.plan(), o));
  // After a cancelled or failed write the panel stays open with its choices, ready for another
  // try.
  if (path.isEmpty()) return;
  hide();
  if (o.destination != ExportDestination::WebPage) return;
  Prompter& prompter = session_.prompter();
  if (prompter.ask(WebPageCreatedQuestion, path, Prompter::Yes | Prompter::No, Prompter::NoIcon) != Prompter::Yes)
    return;
  if (!session_.system().openWithDesktop(path))
    prompter.inform("No program on this desktop is set up to open " + path + ".", model::Caption::Sorry,
                    Prompter::Warning);
}

// Runs a report's web page request through the normal export. The preset has to be put into the
// widgets first, because exportNow() takes its options from them and not from `o`. open() then
// supplies the plan's web texts, which showOptions() does not set.
void ExportPanel::saveReportAsWebPage(const ReportOptions& report) {
  ExportOptions o = options();
  PresetWebPageFromReport(report, o);
  showOptions(o);
  open();
  exportNow();
}

}  // namespace exchange::ui
