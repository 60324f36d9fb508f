/*
 * Keeps the administrative boxes and the current task in step in both directions. Typing goes
 * through details_ at once, except for the unique key, which waits until its box is left. Task and
 * plan signals come back through loadTask(), which compares the plan with shown_, the values seen
 * last, and rewrites only what moved unless a full reload is asked for. typingBox_ marks the box
 * whose edit is being stored, so that a signal raised by the store does not overwrite what the
 * user is typing.
 */
#include "editing/ui/admin_panel.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/keep_place.h"
#include "app/ui/number_input.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "editing/ui/task_detail_commands.h"
#include "model/task_flags.h"

namespace editing::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Calls `left` when the box loses the focus to another widget of the window; a
// message box or menu taking the focus for a moment is not leaving.
class LeaveFilter : public QObject {
 public:
  LeaveFilter(QObject* parent, std::function<void()> left) : QObject(parent), left_(std::move(left)) {}
  // Returning false lets the box handle the event itself; the filter only watches.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) left_();
    }
    return false;
  }

 private:
  std::function<void()> left_;
};

}  // namespace

AdminPanel::AdminPanel(app::ui::PlanSession& session, TaskDetailCommands& details, QWidget* parent)
    : QFrame(parent), session_(session), details_(details) {
  setObjectName("AdminPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, QString(), "CloseAdminPanel");
  close_ = close;
  taskLabel_ = new QLabel(this);
  taskLabel_->setObjectName("AdminTaskLabel");
  wbsLabel_ = new QLabel(this);
  wbsLabel_->setObjectName("wbslabel");
  layout->addWidget(taskLabel_);
  layout->addWidget(wbsLabel_);

  auto lineEdit = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 32);
    return edit;
  };
  auto label = [this](const QString& text) { return new QLabel(text, this); };
  auto twoLines = [this, label](const QString& first, const QString& second) {
    auto* box = new QWidget(this);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(label(first));
    lines->addWidget(label(second));
    return box;
  };

  auto* grid = new QGridLayout;
  costCode_ = lineEdit("CostCodeEditBox");
  grid->addWidget(label(tr("Cost Code:")), 0, 0);
  grid->addWidget(costCode_, 0, 1);
  uniqueKey_ = lineEdit("UniqueKeyEditBox");
  grid->addWidget(label(tr("Unique Key:")), 1, 0);
  grid->addWidget(uniqueKey_, 1, 1);
  auto* wbsBox = new QWidget(this);
  auto* wbsLines = new QVBoxLayout(wbsBox);
  wbsLines->setContentsMargins(0, 0, 0, 0);
  wbsLines->setSpacing(0);
  useWbs_ = new QCheckBox(tr("Use WBS"), wbsBox);
  useWbs_->setObjectName("usewbs");
  wbsLines->addWidget(useWbs_);
  wbsLines->addWidget(new QLabel(tr("as keys"), wbsBox));
  grid->addWidget(wbsBox, 1, 2);
  manager_ = lineEdit("ManagerEditBox");
  grid->addWidget(label(tr("Manager:")), 2, 0);
  grid->addWidget(manager_, 2, 1);
  grid->addWidget(twoLines(tr("NAME, CODE"), tr("or EMAIL")), 2, 2);
  layout->addLayout(grid);

  layout->addWidget(label(tr("Task Notes (free form)")));
  notes_ = new QPlainTextEdit(this);
  notes_->setObjectName("TaskNotesIn");
  // Tab goes on to the cost boxes below; the notes are one free-form text.
  notes_->setTabChangesFocus(true);
  // Four text lines high, as many as NotesLine keeps.
  notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 4 + 2 * notes_->frameWidth() + 8);
  layout->addWidget(notes_);

  auto* cost = new QGridLayout;
  eventCostLabel_ = label(tr("One-time Event Cost:"));
  eventCost_ = lineEdit("EventCostIn");
  // A credit may be entered as a negative cost.
  app::ui::AcceptNumbers(*eventCost_, {.digits = 9, .negative = true});
  // Wide enough for the lowest int32_t, the type SetEventCost returns for the stored cost.
  eventCost_->setMinimumWidth(eventCost_->fontMetrics().horizontalAdvance("-2147483648") + 12);
  cost->addWidget(eventCostLabel_, 0, 0);
  cost->addWidget(eventCost_, 0, 1);
  forLabel_ = label(tr("for:"));
  forLabel_->setObjectName("EventForLabel");
  eventDescription_ = lineEdit("EventDescIn");
  cost->addWidget(forLabel_, 1, 0, Qt::AlignRight);
  cost->addWidget(eventDescription_, 1, 1, 1, 2);
  cost->setColumnStretch(2, 1);
  layout->addLayout(cost);
  // The cost shows for tasks and its description for a cost: their places stay either way.
  for (QWidget* shown : std::initializer_list<QWidget*>{eventCostLabel_, eventCost_, forLabel_, eventDescription_})
    app::ui::KeepPlaceWhenHidden(*shown);

  const std::pair<QLineEdit*, editing::AdminText> texts[] = {
      {costCode_, editing::AdminText::CostCode},
      {manager_, editing::AdminText::Manager},
      {eventDescription_, editing::AdminText::EventDescription},
  };
  // Runs parallel to texts: boxes[i] must name the box of texts[i], or loadTask() would protect
  // the wrong box while the user types.
  const Box boxes[] = {CostCodeBox, ManagerBox, EventDescriptionBox};
  for (int i = 0; i < 3; ++i) {
    const auto [edit, field] = texts[i];
    const Box box = boxes[i];
    // textEdited comes only from the user's typing, not from setText(), so filling the boxes in
    // loadTask() stores nothing.
    connect(edit, &QLineEdit::textEdited, this, [this, field = field, box](const QString& text) {
      typingBox_ = box;
      details_.setAdminText(field, text);
      typingBox_ = -1;
    });
  }
  connect(eventCost_, &QLineEdit::textEdited, this, [this](const QString& text) {
    typingBox_ = EventCostBox;
    details_.setEventCost(text);
    typingBox_ = -1;
    // Follows the store, because the description's visibility is read from the cost in the plan
    // and not from the box.
    showEventDescription();
  });
  // A plain text edit has no signal for user edits alone, and textChanged also fires when code
  // sets the text. loadTask() therefore blocks the signal while it fills the notes.
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
    typingBox_ = NotesBox;
    details_.setNotes(notes_->toPlainText());
    typingBox_ = -1;
  });
  // The key is tested on leaving because a half-typed one may belong to another task: "A1" is
  // passed on the way to "A12". The panel is the filter's parent and deletes it.
  uniqueKey_->installEventFilter(new LeaveFilter(this, [this] { leaveUniqueKey(); }));
  connect(useWbs_, &QCheckBox::clicked, this, [this](bool on) {
    const model::ProjectData& plan = session_.plan();
    const int row = session_.currentTask();
    // Shows the WBS code in the box at once. When the choice is switched off, this handler leaves
    // the text as it is and only lets it be edited again.
    if (on && row >= 1 && row <= plan.taskCount) uniqueKey_->setText(Q(plan.tasks.wbsCode[row]));
    uniqueKey_->setEnabled(!on);
    details_.setUseWbs(on);
  });
  connect(close_, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // Another task reloads every box; a change of the plan rewrites only the boxes whose values
  // moved.
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, [this] { loadTask(true); });
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] { loadTask(false); });
  hide();
}

void AdminPanel::open() {
  // Shown first because loadTask() returns at once while the panel is hidden. Row 0 is no task, so
  // the next load counts as a new row.
  show();
  shownRow_ = 0;
  loadTask(true);
  raise();
}

// Indexes the table with the current task unchecked; loadTask() tests the row before calling it.
std::array<std::string, AdminPanel::BoxCount> AdminPanel::planValues() const {
  const model::TaskTable& t = session_.plan().tasks;
  const int row = session_.currentTask();
  std::array<std::string, BoxCount> values;
  values[CostCodeBox] = t.costCode[row];
  values[ManagerBox] = t.manager[row];
  values[EventDescriptionBox] = t.eventDescription[row];
  values[UniqueKeyBox] = t.uniqueKey[row];
  values[EventCostBox] = std::to_string(t.eventCost[row]);
  values[NotesBox] = t.notes[row];
  return values;
}

void AdminPanel::loadTask(bool reload) {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  // A load skipped here loses nothing: shownRow_ and shown_ keep their old values, so the next
  // call still sees the new row or the changed values.
  if (!isVisible() || row < 1 || row > plan.taskCount || plan.bulkUpdate) return;
  if (row != shownRow_) reload = true;
  shownRow_ = row;
  taskLabel_->setText(Q(plan.tasks.name[row]));
  wbsLabel_->setText(Q("WBS: " + plan.tasks.wbsCode[row]));

  const auto values = planValues();
  // Placed by Box value; the null entry is the notes, which are not a line edit and are filled in
  // the other branch.
  QLineEdit* const lines[BoxCount] = {costCode_, manager_, eventDescription_, uniqueKey_, eventCost_, nullptr};
  for (int box = 0; box < BoxCount; ++box) {
    const bool moved = values[box] != shown_[box];
    // Recorded even for the box being typed in. If "a" and "b" typed on two lines are kept as "a
    // b", a load during the store notes "a b" as seen and leaves the two lines alone; the next
    // full reload shows the single line.
    shown_[box] = values[box];
    // The box being typed in already shows what the user typed.
    if (box == typingBox_ || !(reload || moved)) continue;
    const QString text = Q(values[box]);
    if (lines[box]) {
      // setText() moves the cursor to the end and drops the selection and undo history, so an
      // equal text is left alone.
      if (lines[box]->text() != text) lines[box]->setText(text);
    } else if (notes_->toPlainText() != text) {
      const QSignalBlocker block(notes_);
      notes_->setPlainText(text);
      notes_->moveCursor(QTextCursor::End);
      notes_->ensureCursorVisible();
    }
  }

  {
    const QSignalBlocker block(useWbs_);
    useWbs_->setChecked(session_.choices().useWbs);
  }
  uniqueKey_->setEnabled(!session_.choices().useWbs);
  enableForTask(!model::IsHeader(plan.tasks.flags[row]));
}

void AdminPanel::enableForTask(bool task) {
  const bool wasTask = task_;
  task_ = task;
  eventCostLabel_->setVisible(task);
  eventCost_->setVisible(task);
  // A group row's box is emptied without storing; a task's shows its cost again.
  if (!task) eventCost_->clear();
  else if (!wasTask) eventCost_->setText(Q(shown_[EventCostBox]));
  showEventDescription();
}

void AdminPanel::showEventDescription() {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  // The row is tested before the cost is read, since typing can call this without going through
  // loadTask().
  const bool show = task_ && row >= 1 && row <= plan.taskCount && plan.tasks.eventCost[row] != 0;
  forLabel_->setVisible(show);
  eventDescription_->setVisible(show);
}

// Stores the key when it differs from the plan's. A refused key stays in the box as typed, so the
// user can correct it.
void AdminPanel::leaveUniqueKey() {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  // While a refusal is waiting or on screen, leaving the box again must not queue a second
  // message.
  if (keyRefusalShowing_ || row < 1 || row > plan.taskCount) return;
  if (uniqueKey_->text() == Q(plan.tasks.uniqueKey[row])) return;
  const auto refusal = details_.setUniqueKey(uniqueKey_->text());
  if (!refusal) return;
  // Told once the focus has moved on; then the box takes it back.
  keyRefusalShowing_ = true;
  QMetaObject::invokeMethod(
      this,
      [this, row, refusal = *refusal] {
        app::ui::ShowRefusal(session_.prompter(), refusal, app::ui::Prompter::Error);
        // Cleared before the focus returns, so the next time the box is left its key is tested
        // again. The focus goes back only if the panel is still open on the same task.
        keyRefusalShowing_ = false;
        if (isVisible() && session_.currentTask() == row) uniqueKey_->setFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

}  // namespace editing::ui
