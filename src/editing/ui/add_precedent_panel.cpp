/*
 * Edits one precedence link in a panel that floats over its window. open() fills the task list and
 * passes the link's values through showInputs(); a click on an overlap box reads the widgets back
 * and shows them again after the overlap rules. OK queues accept(), which changes the plan through
 * session_.edit, and both it and cancel() end in finish(), which clears the panel and emits
 * closed. Being open is the same as being visible, so hide() and show() decide which handlers act.
 */
#include "editing/ui/add_precedent_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/keep_place.h"
#include "app/ui/number_input.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/qt_colour.h"

namespace editing::ui {
namespace {

// Item data slot for the candidate's task row, which accept() reads back instead of parsing the
// item's text.
constexpr int kTaskRole = Qt::UserRole + 1;
constexpr int kLagInputChars = 7;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Indexed by link class, which is also the id of the radio button. The names are only marked here
// and translated by tr() in build(), so the context must stay the name of this class.
const char* const kClassNames[editing::LinkClassCount] = {
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Regular"),
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Special A"),
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Special B"),
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Special C"),
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Special D"),
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Special E"),
    QT_TRANSLATE_NOOP("editing::ui::AddPrecedentPanel", "Special F")};

}  // namespace

AddPrecedentPanel::AddPrecedentPanel(app::ui::PlanSession& session, QWidget* window)
    : QFrame(window), session_(session) {
  setObjectName("AddPrecedentPanel");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  build();
  hide();

  // The panel belongs to its task: moving to another task or another plan abandons it.
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, [this](int row) {
    // A signal that names the panel's own task leaves it open, so the user's entries are kept.
    if (isOpen() && row != edited_.dependent) cancel();
  });
  connect(&session_, &app::ui::PlanSession::fileStateChanged, this, [this] {
    if (isOpen()) cancel();
  });
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, &AddPrecedentPanel::showClassColour);
}

void AddPrecedentPanel::build() {
  auto* layout = new QVBoxLayout(this);
  auto* task = new QHBoxLayout;
  task->addWidget(new QLabel(tr("Selected task"), this));
  taskNumber_ = new QLabel(this);
  taskNumber_->setObjectName("PrecNumLabel");
  task->addWidget(taskNumber_);
  taskName_ = new QLabel(this);
  taskName_->setObjectName("PrecNameLabel");
  task->addWidget(taskName_, 1);
  layout->addLayout(task);

  auto* body = new QHBoxLayout;
  tasks_ = new QListWidget(this);
  tasks_->setObjectName("TasksListBox");
  tasks_->setAccessibleName(tr("Precedent task"));
  tasks_->setSelectionMode(QAbstractItemView::SingleSelection);
  tasks_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(24, QChar('M'))));
  body->addWidget(tasks_, 1);
  classGroup_ = new QGroupBox(this);
  classGroup_->setObjectName("LinkTypeSelect");
  auto* classLayout = new QVBoxLayout(classGroup_);
  classes_ = new QButtonGroup(this);
  for (int k = 0; k < editing::LinkClassCount; ++k) {
    auto* choice = new QRadioButton(tr(kClassNames[k]), classGroup_);
    choice->setObjectName(QString("LinkType%1").arg(k));
    classes_->addButton(choice, k);
    classLayout->addWidget(choice);
  }
  body->addWidget(classGroup_);
  layout->addLayout(body, 1);

  workingDays_ = new QCheckBox(tr("Check here if lags are working days"), this);
  workingDays_->setObjectName("WorkDayLags");
  layout->addWidget(workingDays_);
  overlap_ = new QCheckBox(tr("Check here if tasks may overlap"), this);
  overlap_->setObjectName("TaskOverlap");
  layout->addWidget(overlap_);

  auto* lags = new QGridLayout;
  auto lagInput = [this](const char* name) {
    auto* input = new QLineEdit(this);
    input->setObjectName(name);
    // The magnitude only: "working days" says which kind of day it counts.
    app::ui::AcceptNumbers(*input, {});
    input->setMaximumWidth(fontMetrics().horizontalAdvance(QString(kLagInputChars, QChar('0'))) + 12);
    return input;
  };
  finishToStartLabel_ = new QLabel(tr("Finish to Start lag"), this);
  finishToStartLabel_->setObjectName("FtoSLabel");
  finishToStart_ = lagInput("FtoSin");
  startToStartBox_ = new QCheckBox(tr("Start to Start lag"), this);
  startToStartBox_->setObjectName("StoSbox");
  startToStart_ = lagInput("StoSin");
  finishToFinishBox_ = new QCheckBox(tr("Finish to Finish lag"), this);
  finishToFinishBox_->setObjectName("FtoFbox");
  finishToFinish_ = lagInput("FtoFin");
  lags->addWidget(finishToStartLabel_, 0, 0);
  lags->addWidget(finishToStart_, 0, 1);
  lags->addWidget(startToStartBox_, 1, 0);
  lags->addWidget(startToStart_, 1, 1);
  lags->addWidget(finishToFinishBox_, 2, 0);
  lags->addWidget(finishToFinish_, 2, 1);
  // Said beside the boxes, so a click that ticks the other box is no surprise.
  overlapRule_ = new QLabel(editing::OverlapRuleText, this);
  overlapRule_->setObjectName("OverlapRule");
  overlapRule_->setWordWrap(true);
  app::ui::KeepPlaceWhenHidden(*overlapRule_);
  for (QCheckBox* box : {startToStartBox_, finishToFinishBox_}) box->setToolTip(editing::OverlapRuleText);
  lags->addWidget(overlapRule_, 3, 0, 1, 3);
  lags->setColumnStretch(2, 1);
  // The relations come and go with the overlap boxes; their places stay, so the
  // panel keeps its size and nothing in it moves under the pointer.
  for (QWidget* relation : std::initializer_list<QWidget*>{finishToStartLabel_, finishToStart_, startToStartBox_,
                                                           startToStart_, finishToFinishBox_, finishToFinish_})
    app::ui::KeepPlaceWhenHidden(*relation);
  layout->addLayout(lags);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("LagEnterOK");
  ok_->setEnabled(false);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName("LagEnterCancel");
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  // OK changes the plan and the grids under the widget that asked: it runs once
  // the click or double click has returned.
  auto acceptLater = [this] { QTimer::singleShot(0, this, &AddPrecedentPanel::accept); };
  ok_->setDefault(true);
  app::ui::GiveDialogKeys(*this, {cancel_});
  // accept() tests again that the panel is open and a task is chosen, since either can change
  // before the queued call runs. If two calls are queued, the second finds the panel closed and
  // does nothing.
  connect(ok_, &QPushButton::clicked, this, acceptLater);
  connect(tasks_, &QListWidget::itemDoubleClicked, this, acceptLater);
  connect(cancel_, &QPushButton::clicked, this, &AddPrecedentPanel::cancel);
  connect(tasks_, &QListWidget::itemSelectionChanged, this, &AddPrecedentPanel::updateOkButton);
  // The boxes are wired to clicked, which setChecked() does not emit. showInputs() can therefore
  // set them without starting the overlap rules again.
  connect(overlap_, &QCheckBox::clicked, this, [this] { overlapClicked(false); });
  connect(finishToFinishBox_, &QCheckBox::clicked, this, [this] { overlapClicked(false); });
  connect(startToStartBox_, &QCheckBox::clicked, this, [this] { overlapClicked(true); });
  connect(classes_, &QButtonGroup::idClicked, this, &AddPrecedentPanel::showClassColour);
}

bool AddPrecedentPanel::open(const editing::EditedLink& edited, const QPoint& at) {
  const model::ProjectData& plan = session_.plan();
  const int t = edited.dependent;
  if (t < 1 || t > plan.taskCount || model::IsHeader(plan.tasks.flags[t])) return false;
  const editing::PrecedentChoices choices = editing::PrecedentChoicesFor(plan, edited);
  // Up to here no member has changed, so a request that is turned down leaves the panel as it was.
  if (choices.items.empty()) {
    session_.prompter().inform(editing::NoValidPrecedentsText, model::Caption::PrecedentAdding);
    return false;
  }
  edited_ = edited;
  taskNumber_->setText(QString::number(t));
  taskName_->setText(Q(plan.tasks.name[t]));
  tasks_->clear();
  for (const auto& choice : choices.items) {
    auto* item = new QListWidgetItem(Q(choice.text), tasks_);
    item->setData(kTaskRole, choice.task);
    item->setToolTip(" " + item->text());
  }
  // A negative index means no candidate is preselected; OK then stays disabled until the user
  // picks one.
  if (choices.preselected >= 0) tasks_->setCurrentRow(choices.preselected);
  showInputs(editing::InputForLink(plan, edited.link));

  // Sized after the texts are filled in, because the clamping below needs the final width and
  // height.
  adjustSize();
  QWidget* window = parentWidget();
  // std::clamp needs its upper bound at or above the lower, hence the inner max. A panel 300 wide
  // asked to x = 600 in a window 800 wide goes to 500; in a window only 200 wide it goes to 0 and
  // keeps its left edge in view.
  const int x = std::clamp(at.x(), 0, std::max(0, window->width() - width()));
  const int y = std::clamp(at.y(), 0, std::max(0, window->height() - height()));
  move(x, y);
  show();
  raise();
  updateOkButton();  // OK needs the panel open
  tasks_->setFocus();
  return true;
}

// Takes a copy and runs the overlap rules before any widget is filled, so the boxes and lags show
// the input as the rules leave it. The returned display decides separately which of them are
// visible; a hidden one is still given its value.
void AddPrecedentPanel::showInputs(editing::LinkEditInput input) {
  const editing::OverlapDisplay display = editing::ShowOverlap(input);
  workingDays_->setChecked(input.workingDays);
  overlap_->setChecked(input.overlap);
  startToStartBox_->setChecked(input.startToStartBox);
  finishToFinishBox_->setChecked(input.finishToFinishBox);
  finishToStart_->setText(Q(input.finishToStart));
  startToStart_->setText(Q(input.startToStart));
  finishToFinish_->setText(Q(input.finishToFinish));
  finishToStartLabel_->setVisible(display.finishToStart);
  finishToStart_->setVisible(display.finishToStart);
  startToStartBox_->setVisible(display.startToStartBox);
  startToStart_->setVisible(display.startToStartInput);
  finishToFinishBox_->setVisible(display.finishToFinishBox);
  finishToFinish_->setVisible(display.finishToFinishInput);
  overlapRule_->setVisible(display.startToStartBox);
  // A class index outside the range shows the nearest class, so -1 checks the first button.
  if (QAbstractButton* choice = classes_->button(std::clamp(input.classIndex, 0, editing::LinkClassCount - 1)))
    choice->setChecked(true);
  showClassColour();
}

// Reads hidden inputs as well as shown ones, so a value put in by showInputs() survives the round
// trip. The precedent is left unset, because only accept() needs the chosen task. With no class
// button checked, checkedId() is -1 and the first class is taken.
editing::LinkEditInput AddPrecedentPanel::readInputs() const {
  editing::LinkEditInput input;
  input.finishToStart = finishToStart_->text().toStdString();
  input.startToStart = startToStart_->text().toStdString();
  input.finishToFinish = finishToFinish_->text().toStdString();
  input.workingDays = workingDays_->isChecked();
  input.overlap = overlap_->isChecked();
  input.startToStartBox = startToStartBox_->isChecked();
  input.finishToFinishBox = finishToFinishBox_->isChecked();
  input.classIndex = std::max(0, classes_->checkedId());
  return input;
}

// clicked arrives after the box has changed, so readInputs() already sees its new state. Only the
// start to start box has a rule of its own to run first; the other two rely on what showInputs()
// applies.
void AddPrecedentPanel::overlapClicked(bool startToStartBox) {
  editing::LinkEditInput input = readInputs();
  if (startToStartBox) editing::StartToStartClicked(input);
  showInputs(input);
}

// The link colours must lie one after another in the colour table, in class order from
// ColourRegularLinks, because the class index is added to it. The palette is set on the group box,
// from which its radio buttons inherit.
void AddPrecedentPanel::showClassColour() {
  const int index = std::max(0, classes_->checkedId());
  QPalette palette = classGroup_->palette();
  palette.setColor(QPalette::WindowText,
                   app::ui::ToQColor(session_.display().colours().Get(style::ColourRegularLinks + index)));
  palette.setColor(QPalette::ButtonText,
                   app::ui::ToQColor(session_.display().colours().Get(style::ColourRegularLinks + index)));
  classGroup_->setPalette(palette);
}

void AddPrecedentPanel::updateOkButton() { ok_->setEnabled(isOpen() && !tasks_->selectedItems().isEmpty()); }

// Gathers everything from the widgets before hiding, then applies the link as one edit. The panel
// closes whether or not the edit succeeds, so after a refusal the user has to open it again.
void AddPrecedentPanel::accept() {
  if (!isOpen()) return;
  const QList<QListWidgetItem*> chosen = tasks_->selectedItems();
  if (chosen.isEmpty()) return;
  editing::LinkEditInput input = readInputs();
  input.precedent = chosen.front()->data(kTaskRole).toInt();
  // A copy, so the target of the edit does not depend on the member while the session's signals
  // run. With the panel hidden, isOpen() is false and those signals cannot cancel it halfway.
  const editing::EditedLink edited = edited_;
  // Hidden first: the views the edit refreshes no longer show the new link's row.
  hide();
  editing::LinkEditOutcome outcome;
  // Link 0 stands for a link not yet in the plan, which decides the name of the step.
  session_.edit(edited.link == 0 ? QT_TRANSLATE_NOOP("app::ui::EditSteps", "Add Precedent")
                                 : QT_TRANSLATE_NOOP("app::ui::EditSteps", "Edit Precedent"),
                [&](model::ProjectData& plan) {
                  outcome = editing::ApplyLinkEdit(plan, edited, input);
                  return outcome.done;
                });
  // The panel is finished before the message is shown, so closed has gone out before the prompter
  // is called. An outcome without a refusal ends quietly.
  if (!outcome.done) {
    finish(false);
    if (outcome.refusal) app::ui::ShowRefusal(session_.prompter(), *outcome.refusal);
    return;
  }
  // The dates follow at once when automatic recalculation is on, and the lists again after a pause.
  session_.refreshViews();
  session_.session().refresh.Request(editing::DeferredRefresh::AfterPause);
  // Comes after the refresh, so receivers of closed find it already requested.
  finish(true);
}

void AddPrecedentPanel::cancel() {
  // Without this test, cancelling a closed panel would emit closed a second time.
  if (isOpen()) finish(false);
}

// The signal goes out last, when the link is forgotten, the list is empty and OK is disabled. A
// receiver can open the panel again from its slot without this function wiping the new contents.
void AddPrecedentPanel::finish(bool applied) {
  hide();
  edited_ = {};
  tasks_->clear();
  ok_->setEnabled(false);
  emit closed(applied);
}

}  // namespace editing::ui
