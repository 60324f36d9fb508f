/*
 * Guides the user through adding a row to the plan and filling it in. A small form asks for above
 * or below; chooseLocation then inserts the row through RowCommands and shows the full form, whose
 * boxes write straight into the plan through the session's edits. newRow_ is the row being
 * defined, 0 until one is in, and linkedPrecedent_ the row this panel linked it to, 0 for none;
 * most handlers check newRow_ before touching the plan. Clicks that change rows are deferred by
 * zero-length timers, so they check the state again when they run. closePanel ends the round,
 * resetting both numbers and handing back the arrangement asked for.
 */
#include "editing/ui/insert_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/ui/floating_panel.h"
#include "app/ui/number_input.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/radio_group.h"
#include "editing/cell_edit.h"
#include "editing/insert_assist.h"
#include "editing/row_operations.h"
#include "editing/ui/row_commands.h"
#include "model/task_flags.h"

namespace editing::ui {
namespace {

// The plan's texts are taken as UTF-8, matching toStdString() on the way back.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

InsertPanel::InsertPanel(app::ui::PlanSession& session, RowCommands& rows, QWidget* parent)
    : QFrame(parent), session_(session), rows_(rows) {
  build();
  // A child widget left unhidden would appear together with its parent window.
  hide();
  // Follows changes to the row made elsewhere. The range check matters because the row may have
  // been deleted since newRow_ was set. setText() does not emit textEdited, so a refreshed name is
  // not stored again as typing.
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] {
    if (!isVisible() || newRow_ < 1 || newRow_ > session_.plan().taskCount) return;
    // The grid may have changed the row meanwhile; a box being typed into keeps its text.
    const model::ProjectData& plan = session_.plan();
    if (!name_->hasFocus() && name_->text() != Q(plan.tasks.name[newRow_])) name_->setText(Q(plan.tasks.name[newRow_]));
    app::ui::ShowRadioChecked(dayType_, (plan.tasks.flags[newRow_] & model::FlagAllDays) ? 1 : 0);
    updatePrecedentEnabled();
  });
}

// Builds both forms in one frame: the heading and the above/below choice are shared, while the
// remaining boxes sit in full_. Signals are connected at the end, once the widgets they name
// exist.
void InsertPanel::build() {
  setObjectName("InsertPanel");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  // The panel floats over other widgets of its window, which would show through an unfilled
  // background.
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);

  auto* top = new QHBoxLayout;
  auto* title = new QLabel("Add new row", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  top->addWidget(title);
  newRowLabel_ = new QLabel(this);
  newRowLabel_->setObjectName("InsertNewRowLabel");
  newRowLabel_->setFont(bold);
  top->addWidget(newRowLabel_);
  top->addStretch(1);
  hideSmall_ = new QPushButton("X", this);
  hideSmall_->setObjectName("InsertPanelHide");
  closeFull_ = new QPushButton("X", this);
  closeFull_->setObjectName("InsertFinish2");
  for (QPushButton* x : {hideSmall_, closeFull_}) {
    x->setFixedWidth(x->fontMetrics().horizontalAdvance("X") + 14);
    top->addWidget(x);
  }
  layout->addLayout(top);

  auto* where = new QHBoxLayout;
  auto* locationBox = new QGroupBox("(Please select)", this);
  locationBox->setObjectName("InsertRowLocation");
  location_ = app::ui::FillRadioGroup(locationBox, {"above ->", "below ->"}, false);
  where->addWidget(locationBox);
  reference_ = new QLabel(this);
  reference_->setObjectName("InsertRowLabel");
  reference_->setWordWrap(true);
  // A word-wrapped label can be squeezed very narrow by its layout; room for 28 letters keeps the
  // reference readable.
  reference_->setMinimumWidth(reference_->fontMetrics().horizontalAdvance(QString(28, 'n')));
  where->addWidget(reference_, 1);
  layout->addLayout(where);

  // One holder for what the full form adds, so that showPanel switches it with a single
  // setVisible().
  full_ = new QWidget(this);
  auto* fullLayout = new QVBoxLayout(full_);
  fullLayout->setContentsMargins(0, 0, 0, 0);
  auto* form = new QFormLayout;
  name_ = new QLineEdit(full_);
  name_->setObjectName("InsertTaskName");
  form->addRow("Name/Description:", name_);
  auto* durationRow = new QHBoxLayout;
  duration_ = new QLineEdit(full_);
  duration_->setObjectName("InsertDuration");
  duration_->setAccessibleName("Duration");
  app::ui::AcceptNumbers(*duration_, {});
  duration_->setMaximumWidth(duration_->fontMetrics().horizontalAdvance("0000000") + 12);
  durationRow->addWidget(duration_);
  auto* dayTypeBox = new QGroupBox("measured in", full_);
  dayTypeBox->setObjectName("InsertDayType");
  dayType_ = app::ui::FillRadioGroup(dayTypeBox, {"Working days", "Calendar days"}, true);
  durationRow->addWidget(dayTypeBox, 1);
  form->addRow("Duration", durationRow);
  fullLayout->addLayout(form);
  auto* typeBox = new QGroupBox("As (select one)", full_);
  typeBox->setObjectName("InsertType");
  type_ = app::ui::FillRadioGroup(
      typeBox, {"Task", "Group/Header level 1", "Group/Header level 2", "Group/Header level 3 ", "Emphasized Task"},
      false);
  auto* middle = new QHBoxLayout;
  middle->addWidget(typeBox);
  auto* precedentColumn = new QVBoxLayout;
  precedent_ = new QCheckBox("Start after finish of", full_);
  precedent_->setObjectName("InsertPrecedent");
  precedentColumn->addWidget(precedent_);
  precedents_ = new QComboBox(full_);
  precedents_->setObjectName("InsertPrecedentsComboBox");
  precedents_->setAccessibleName("Start after finish of");
  // The box keeps a width set by a number of characters, so a long row name in the list does not
  // stretch the panel.
  precedents_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  precedents_->setMinimumContentsLength(24);
  precedentColumn->addWidget(precedents_);
  precedentColumn->addStretch(1);
  auto* help = new QPushButton("What assistance?", full_);
  help->setObjectName("DefinitionAssistanceHelp");
  precedentColumn->addWidget(help);
  middle->addLayout(precedentColumn, 1);
  fullLayout->addLayout(middle);
  auto* buttons = new QHBoxLayout;
  addAnother_ = new QPushButton("Add Another", full_);
  addAnother_->setObjectName("InsertAddAnother");
  auto* remove = new QPushButton("Remove", full_);
  remove->setObjectName("InsertCancel");
  auto* ok = new QPushButton("OK", full_);
  ok->setObjectName("InsertFinish");
  buttons->addWidget(addAnother_, 1);
  buttons->addWidget(remove);
  buttons->addWidget(ok);
  fullLayout->addLayout(buttons);
  layout->addWidget(full_);

  // Handlers that add or delete rows, ask or tell run after the click that asked for them.
  auto later = [this](auto run) { return [this, run] { QTimer::singleShot(0, this, run); }; };
  connect(location_, &QButtonGroup::idClicked, this,
          [this](int id) { QTimer::singleShot(0, this, [this, id] { chooseLocation(id == 1); }); });
  // setRowType takes no row and works on the current one, so the click is dropped if the user has
  // moved off the new row by the time this runs. When the change is not made, the buttons return
  // to the type the plan still holds.
  connect(type_, &QButtonGroup::idClicked, this, [this](int id) {
    QTimer::singleShot(0, this, [this, id] {
      if (!isVisible() || newRow_ != session_.currentTask()) return;
      if (!rows_.setRowType(id))
        app::ui::ShowRadioChecked(type_, editing::RowTypeIndex(session_.plan().tasks.flags[newRow_]));
      updatePrecedentEnabled();
    });
  });
  connect(dayType_, &QButtonGroup::idClicked, this, [this](int id) {
    QTimer::singleShot(0, this, [this, id] {
      if (isVisible() && newRow_ == session_.currentTask()) rows_.setDayType(id);
    });
  });
  // Connected to clicked, which setChecked() does not emit: clearing the tick for a new row from
  // code therefore leaves the previous row's link in the plan.
  connect(precedent_, &QCheckBox::clicked, this,
          [this](bool ticked) { QTimer::singleShot(0, this, [this, ticked] { onPrecedentTicked(ticked); }); });
  // Activated comes from the user's choice, not from setCurrentIndex() or clear(), so refilling
  // the list does not repoint a link.
  connect(precedents_, &QComboBox::activated, this,
          [this](int index) { QTimer::singleShot(0, this, [this, index] { onPrecedentChosen(index); }); });
  connect(name_, &QLineEdit::textEdited, this, &InsertPanel::onNameEdited);
  connect(duration_, &QLineEdit::textEdited, this, &InsertPanel::onDurationEdited);
  ok->setDefault(true);
  // Esc is the X of the form showing: the small form hides, the full one finishes.
  app::ui::GiveDialogKeys(*this, {hideSmall_, closeFull_});
  // Return, Tab or leaving a box commits its typing: the dates follow at once.
  for (QLineEdit* box : {name_, duration_})
    connect(box, &QLineEdit::editingFinished, this,
            [this] { QTimer::singleShot(0, &session_, &app::ui::PlanSession::commitTyping); });
  connect(addAnother_, &QPushButton::clicked, this, later([this] { addAnother(); }));
  connect(ok, &QPushButton::clicked, this, later([this] { finish(); }));
  connect(closeFull_, &QPushButton::clicked, this, later([this] { finish(); }));
  connect(remove, &QPushButton::clicked, this, later([this] { removeRow(); }));
  // The small form has inserted nothing yet, so its X closes without asking for the arrangement or
  // the admin panel to be put back.
  connect(hideSmall_, &QPushButton::clicked, this, [this] { closePanel(false); });
  connect(help, &QPushButton::clicked, &session_, [this] { session_.requestHelp(app::help::Assistance); });
  name_->installEventFilter(this);
  duration_->installEventFilter(this);
}

// Switches between the two forms and shows the panel. The parts are shown or hidden before
// placeOnScreen, which measures the form that will be seen. arranged_ makes the arrangement
// request go out once per round, however often the full form is shown again, and pairs it with
// arrangementDone in closePanel.
void InsertPanel::showPanel(bool full) {
  full_->setVisible(full);
  hideSmall_->setVisible(!full);
  closeFull_->setVisible(full);
  session_.session().insertPanelShowing = true;
  placeOnScreen();
  show();
  raise();
  if (full && !arranged_) {
    arranged_ = true;
    emit arrangementWanted();
  }
}

// Puts the panel's top left corner on the anchor's, or at the left edge halfway down when there is
// no visible anchor. Positions are in the parent's coordinates, so a parent is required.
void InsertPanel::placeOnScreen() {
  adjustSize();
  QWidget* window = parentWidget();
  QPoint at(4, window->height() / 2);
  if (anchor_ && anchor_->isVisible()) at = anchor_->mapTo(window, QPoint(0, 0));
  // Pulls the panel back inside the window: 400 wide in a window of 1000 with the anchor at 700,
  // it lands at 600. The inner max keeps the upper bound from going below 0 when the panel is
  // larger than the window, which std::clamp does not allow.
  at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - width())));
  at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - height())));
  move(at);
}

// Starts a round with no row: newRow_ at 0 is what makes the next location choice insert one.
void InsertPanel::openSmall() {
  newRow_ = 0;
  linkedPrecedent_ = 0;
  app::ui::ShowRadioChecked(location_, -1);
  newRowLabel_->clear();
  precedent_->setChecked(false);
  reference_->setText(Q(editing::RowReference(session_.plan(), session_.currentTask())));
  showPanel(false);
}

// Skips the question by answering "below" itself. The panel has to be showing first, since
// chooseLocation returns at once when it is hidden.
void InsertPanel::openBelowLastRow() {
  openSmall();
  showPanel(true);
  app::ui::ShowRadioChecked(location_, 1);
  chooseLocation(true);
}

// Row 1 is already in the plan here, so nothing is inserted and later location choices just steer
// Add Another. With the precedent list emptied, updatePrecedentEnabled turns the tick box off, as
// there is no earlier row to follow.
void InsertPanel::openForFirstRow() {
  const model::ProjectData& plan = session_.plan();
  newRow_ = 1;
  below_ = true;
  linkedPrecedent_ = 0;
  newRowLabel_->setText("1");
  name_->setText(Q(plan.tasks.name[1]));
  duration_->setText("0");
  precedents_->clear();
  precedent_->setChecked(false);
  app::ui::ShowRadioChecked(type_, 0);
  app::ui::ShowRadioChecked(location_, 1);
  addAnother_->setText(editing::AddAnotherBelowText);
  reference_->setText(editing::FirstRowReferenceText);
  showPanel(true);
  emit adminPanelWanted(true);
  updatePrecedentEnabled();
  session_.recalculate();
  name_->setFocus();
}

// Inserts next to the current row and sets newRow_, returning false with newRow_ unchanged if no
// row was added. With 5 rows and row 3 current, "above" gives new row 3; "below" moves to row 4
// first and inserts there, giving 4. Below row 5 there is nothing to insert in front of, so the
// row is appended as 6.
bool InsertPanel::insertRow(bool below) {
  const model::ProjectData& plan = session_.plan();
  const int before = plan.taskCount;
  const int current = std::clamp(session_.currentTask(), 1, std::max(1, before));
  if (below && current >= before) {
    rows_.addTask();
  } else {
    if (below) session_.goToTask(current + 1, 1);
    rows_.insertTask();
  }
  // The commands return nothing, so success is read from the count; plan is a reference and shows
  // the new value, while before is a copy.
  if (plan.taskCount == before) return false;
  newRow_ = below ? current + 1 : current;
  addAnother_->setText(below ? editing::AddAnotherBelowText : editing::AddAnotherAboveText);
  return true;
}

void InsertPanel::chooseLocation(bool below) {
  if (!isVisible()) return;
  below_ = below;
  // Once the row is in, the choice only says where "Add Another" puts the next one.
  if (newRow_ != 0) {
    addAnother_->setText(below ? editing::AddAnotherBelowText : editing::AddAnotherAboveText);
    return;
  }
  // newRow_ is still 0 after a failed insert, so clearing the choice lets the user pick again.
  if (!insertRow(below)) {
    app::ui::ShowRadioChecked(location_, -1);
    return;
  }
  reference_->setText(Q(editing::LocationReference(session_.plan(), newRow_, below)));
  showNewRow();
  showPanel(true);
  emit adminPanelWanted(true);
  rebuildPrecedents();
  // Focus is set after the admin panel has been asked for, leaving the keys in the name box with
  // its text selected for overtyping.
  name_->setFocus();
  name_->selectAll();
}

void InsertPanel::addAnother() {
  if (!isVisible() || newRow_ < 1) return;
  // Taken before the insert, while the current row is still the one the new row will go next to.
  reference_->setText(Q(editing::RowReference(session_.plan(), session_.currentTask())));
  if (!insertRow(below_)) return;
  showNewRow();
  // The row just finished keeps its link: nothing is chosen when the box is cleared.
  precedents_->clear();
  precedent_->setChecked(false);
  // Left standing, the old number would be paired with the new newRow_, and unticking would try to
  // remove a link the new row does not have.
  linkedPrecedent_ = 0;
  rebuildPrecedents();
  name_->setFocus();
  name_->selectAll();
}

// Fills the boxes from the plan, so newRow_ must already be the inserted row. A new row is shown
// as type 0, a plain task.
void InsertPanel::showNewRow() {
  const model::ProjectData& plan = session_.plan();
  newRowLabel_->setText(QString::number(newRow_));
  name_->setText(Q(plan.tasks.name[newRow_]));
  duration_->setText(QString::number(plan.tasks.duration[newRow_]));
  app::ui::ShowRadioChecked(type_, 0);
  app::ui::ShowRadioChecked(dayType_, (plan.tasks.flags[newRow_] & model::FlagAllDays) ? 1 : 0);
}

// Each entry carries its row number as item data; the handlers read that, not the position in the
// list.
void InsertPanel::rebuildPrecedents() {
  const editing::InsertPrecedentChoices choices = editing::InsertPanelPrecedents(session_.plan(), newRow_);
  const QSignalBlocker block(precedents_);
  precedents_->clear();
  for (const auto& item : choices.items) precedents_->addItem(Q(item.text), item.row);
  precedents_->setCurrentIndex(choices.preselected);
  updatePrecedentEnabled();
}

// A link can be ticked for an existing row that is no header, and with an entry chosen in the
// list. It changes whether the box can be used, not its tick.
void InsertPanel::updatePrecedentEnabled() {
  const model::ProjectData& plan = session_.plan();
  const bool task = newRow_ >= 1 && newRow_ <= plan.taskCount && !model::IsHeader(plan.tasks.flags[newRow_]);
  precedent_->setEnabled(task && precedents_->currentIndex() >= 0);
}

// Adds or removes the link, with linkedPrecedent_ deciding whether there is one to add or remove.
// An empty list gives no data, which toInt() turns into 0, so nothing is linked.
void InsertPanel::onPrecedentTicked(bool ticked) {
  if (!isVisible() || newRow_ < 1 || newRow_ > session_.plan().taskCount) return;
  const int chosen = precedents_->currentData().toInt();
  if (ticked && linkedPrecedent_ == 0 && chosen >= 1) {
    // Filled inside the edit and shown after it has returned, so the message does not open in the
    // middle of a change to the plan.
    std::optional<model::Refusal> refusal;
    session_.edit("Start after finish of", [&](model::ProjectData& plan) {
      refusal = editing::AddStartAfterLink(plan, newRow_, chosen);
      return !refusal;
    });
    if (refusal) {
      precedent_->setChecked(false);
      app::ui::ShowRefusal(session_.prompter(), *refusal);
      return;
    }
    linkedPrecedent_ = chosen;
  } else if (!ticked && linkedPrecedent_ != 0) {
    // Removes the link that was recorded, whatever the list shows now.
    const int precedent = linkedPrecedent_;
    session_.edit("Start after finish of",
                  [&](model::ProjectData& plan) { return editing::RemoveStartAfterLink(plan, newRow_, precedent); });
    linkedPrecedent_ = 0;
  }
  session_.session().refresh.Request(editing::DeferredRefresh::AfterPause);
}

// Moves an existing link to the newly chosen row. Linked to 3 and choosing 5, the link is
// repointed from 3 to 5 and 5 is remembered; if the edit fails, 3 stays, so unticking still names
// the link in the plan.
void InsertPanel::onPrecedentChosen(int index) {
  updatePrecedentEnabled();
  if (!isVisible() || !precedent_->isChecked() || linkedPrecedent_ == 0 || index < 0) return;
  const int chosen = precedents_->itemData(index).toInt();
  const int previous = linkedPrecedent_;
  if (session_.edit("Start after finish of", [&](model::ProjectData& plan) {
        return editing::RepointStartAfterLink(plan, newRow_, previous, chosen);
      }))
    linkedPrecedent_ = chosen;
  session_.session().refresh.Request(editing::DeferredRefresh::AfterPause);
}

// ApplyCellEdit takes both the name and the duration, so the one not being typed is passed as the
// plan has it. The merge key names the row and column 1, the same for successive keystrokes in
// this box.
void InsertPanel::onNameEdited(const QString& text) {
  if (newRow_ < 1 || newRow_ > session_.plan().taskCount) return;
  const std::string name = text.toStdString();
  const std::string duration = std::to_string(session_.plan().tasks.duration[newRow_]);
  session_.edit(
      "Typing a Name",
      [&](model::ProjectData& plan) { return editing::ApplyCellEdit(plan, newRow_, 1, name, duration).stored; },
      {.merge = {app::ui::MergeKey::Source::TaskCell, newRow_, 1}});
}

// The counterpart for column 2. Recalculation waits for a pause in the typing, so half-typed
// numbers need not move the dates at each key.
void InsertPanel::onDurationEdited(const QString& text) {
  if (newRow_ < 1 || newRow_ > session_.plan().taskCount) return;
  const std::string name = session_.plan().tasks.name[newRow_];
  const std::string duration = text.toStdString();
  session_.edit(
      "Typing a Duration",
      [&](model::ProjectData& plan) { return editing::ApplyCellEdit(plan, newRow_, 2, name, duration).stored; },
      {.recalc = app::ui::Recalc::AfterPause, .merge = {app::ui::MergeKey::Source::TaskCell, newRow_, 2}});
}

// Down in the name or duration box acts as Add Another, as if stepping onto a row past the end: on
// row 8 of 8 with "below" chosen it adds row 9. Returning true keeps the key from the box; in
// other cases the event goes on as usual.
bool InsertPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == name_ || watched == duration_)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && below_ &&
        session_.currentTask() == session_.plan().taskCount) {
      QTimer::singleShot(0, this, [this] { addAnother(); });
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void InsertPanel::finish() {
  session_.commitTyping();  // what was typed for the row is committed with OK
  closePanel(true);
}

// Takes back the row being defined. The link is removed while newRow_ still names the row, and
// goToTask comes before deleteTask because the delete works on the current row. The panel closes
// even if the row has already gone.
void InsertPanel::removeRow() {
  if (isVisible() && newRow_ >= 1 && newRow_ <= session_.plan().taskCount) {
    if (linkedPrecedent_ != 0) {
      const int precedent = linkedPrecedent_;
      session_.edit("Start after finish of",
                    [&](model::ProjectData& plan) { return editing::RemoveStartAfterLink(plan, newRow_, precedent); });
      linkedPrecedent_ = 0;
    }
    session_.goToTask(newRow_, 1);
    rows_.deleteTask();
  }
  closePanel(true);
}

void InsertPanel::closeForOptionOff() { closePanel(true); }

// Ends the round. With newRow_ at 0, plan changes and late typing no longer reach the old row.
// restore is false for the small form's X; otherwise arrangementDone goes out if an arrangement
// was asked for, and the admin panel is told to close.
void InsertPanel::closePanel(bool restore) {
  hide();
  session_.session().insertPanelShowing = false;
  newRow_ = 0;
  linkedPrecedent_ = 0;
  if (restore && arranged_) {
    arranged_ = false;
    emit arrangementDone();
  }
  if (restore) emit adminPanelWanted(false);
}

}  // namespace editing::ui
