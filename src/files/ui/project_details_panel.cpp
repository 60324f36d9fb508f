/*
 * Shows and edits the open plan's four project texts, its start day and, for a new plan, where its
 * first tasks come from. The plan held by the session is the single store: typing and picking go
 * into it through the session's edit calls, and readPlan brings the boxes and the marked day back
 * into line with it. The two show functions set the mode flag and the source box before the common
 * showAt. Closing goes through finish, which uses that flag and the chosen source to request an
 * import, start the first assisted row or do nothing more.
 */
#include "files/ui/project_details_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/calendar_page_widget.h"
#include "app/ui/date_entry.h"
#include "app/ui/file_chooser.h"
#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/settings_access.h"
#include "app/ui/window_language.h"
#include "editing/insert_assist.h"
#include "exchange/exchange_texts.h"
#include "files/new_plan.h"
#include "model/project_data.h"
#include "model/value_limits.h"
#include "schedule/progress.h"

namespace files::ui {
namespace {

// One index ties together these fields, the names and labels below, the box arrays in the
// constructor and readPlan, and the merge key of each box. A new or moved entry must take the same
// place in all of them.
std::string model::ProjectData::*const DetailFields[] = {
    &model::ProjectData::companyName, &model::ProjectData::projectName, &model::ProjectData::projectAuthor,
    &model::ProjectData::projectAccount};
const char* const DetailEditNames[] = {"CompanyName", "ProjectName", "ProjectAuthor", "ProjectAccount"};
const char* const DetailLabels[] = {QT_TRANSLATE_NOOP("files::ui::ProjectDetailsPanel", "Company:"),
                                    QT_TRANSLATE_NOOP("files::ui::ProjectDetailsPanel", "Project:"),
                                    QT_TRANSLATE_NOOP("files::ui::ProjectDetailsPanel", "Author:"),
                                    QT_TRANSLATE_NOOP("files::ui::ProjectDetailsPanel", "Account:")};

}  // namespace

ProjectDetailsPanel::ProjectDetailsPanel(app::ui::PlanSession& session, QWidget* parent)
    : QFrame(parent), session_(session) {
  setObjectName("ProjectDetailPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Project Details:"), "ProjectDetailCloseButton");

  auto* form = new QFormLayout;
  // Addresses of the members, since the boxes do not exist yet; the loop creates each one and
  // stores it through its entry.
  QLineEdit** edits[] = {&company_, &project_, &author_, &account_};
  for (int i = 0; i < 4; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(DetailEditNames[i]);
    edit->setMaxLength(model::ProjectDetailWidth - 1);
    form->addRow(tr(DetailLabels[i]), edit);
    *edits[i] = edit;
    // Captured by value with the index, as both are gone when a key is pressed. textEdited reports
    // only the user's typing, so a setText from readPlan never comes back as an edit.
    auto field = DetailFields[i];
    // Each box's keystrokes are one undo step.
    connect(edit, &QLineEdit::textEdited, this, [this, field, i](const QString& text) {
      const std::string value = text.toStdString();
      session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Project details"),
                    [field, value](model::ProjectData& plan) {
                      plan.*field = value;
                      return true;
                    },
                    {.merge = {app::ui::MergeKey::Source::ProjectDetail, 0, i}});
    });
  }
  // Shown only until the first readPlan, which showAt runs before the panel appears. setText does
  // not emit textEdited, so this text does not reach the plan.
  company_->setText(tr("Enter Company Name Here"));
  // A new plan's company starts empty unless the user keeps a default.
  company_->setPlaceholderText(tr("Enter Company Name Here"));
  project_->setText(tr("Project Number One"));
  // Created before the date entry, which takes a reference to it.
  calendar_ = new app::ui::CalendarPageWidget(session_, this);
  calendar_->setObjectName("StartCalendar");
  calendar_->setPlainOutsideStore(true);
  showStart_ = new QPushButton(tr("Show project start month"), this);
  showStart_->setObjectName("ShowStartDate");
  startEntry_ = new app::ui::DateEntry(session_, *calendar_, this);
  startEntry_->setObjectName("StartDateEntry");
  startEntry_->setAccessibleName(tr("Start Date"));
  auto* start = new QVBoxLayout;
  start->addWidget(startEntry_);
  start->addWidget(calendar_, 1);
  start->addWidget(showStart_);
  form->addRow(tr("Start Date:"), start);
  layout->addLayout(form);
  connect(showStart_, &QPushButton::clicked, this, [this] { calendar_->showDay(session_.plan().projectStart); });
  // Queued: the plan changes, and the panel may close, after the click has returned.
  connect(
      calendar_, &app::ui::CalendarPageWidget::dayClicked, this, [this](dates::DayNumber day) { setProjectStart(day); },
      Qt::QueuedConnection);
  connect(startEntry_, &app::ui::DateEntry::dateEntered, this, &ProjectDetailsPanel::setProjectStart);
  // A double click picks its day too, then closes as OK does.
  connect(
      calendar_, &app::ui::CalendarPageWidget::dayDoubleClicked, this,
      [this](dates::DayNumber day) {
        setProjectStart(day);
        finish();
      },
      Qt::QueuedConnection);

  sourceBox_ = new QGroupBox(tr("Source of task data"), this);
  sourceBox_->setObjectName("TaskSource");
  auto* sourceLayout = new QVBoxLayout(sourceBox_);
  sources_ = new QButtonGroup(this);
  const QString items[] = {tr("Enter tasks manually"), tr("Import tasks from file"), tr("Import tasks from clipboard")};
  // The loop index becomes the button's id and must equal the Source values, because source()
  // casts the checked id straight back: 1 is the second item, FromFile.
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(items[i], sourceBox_);
    sources_->addButton(item, i);
    sourceLayout->addWidget(item);
  }
  sources_->button(Manual)->setChecked(true);
  // The file dialog waits until the click has been handled.
  connect(sources_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id == FromFile) QMetaObject::invokeMethod(this, &ProjectDetailsPanel::chooseImportFile, Qt::QueuedConnection);
  });
  layout->addWidget(sourceBox_);
  useAssistance_ = new QCheckBox(tr("Use the Task Definition Assistance panel when entering tasks manually"), this);
  useAssistance_->setObjectName("UseDefinitionAssistance");
  useAssistance_->setChecked(session_.assistance());
  layout->addWidget(useAssistance_);
  // Connected to clicked, not toggled: setChecked from assistanceChanged changes the box without
  // emitting clicked, so the two connections cannot feed each other.
  connect(useAssistance_, &QCheckBox::clicked, &session_, &app::ui::PlanSession::setAssistance);
  connect(&session_, &app::ui::PlanSession::assistanceChanged, useAssistance_, &QCheckBox::setChecked);
  // Back to the choice of where the new plan's tasks come from.
  connect(&session_, &app::ui::PlanSession::taskSourceMissing, this, &ProjectDetailsPanel::showForNewPlan,
          Qt::QueuedConnection);

  clearProgress_ = new QPushButton(tr("Clear % completions"), this);
  clearProgress_->setObjectName("ClearProgress");
  clearProgress_->setEnabled(false);
  layout->addWidget(clearProgress_, 0, Qt::AlignLeft);
  // A calculation may bring progress up to date too.
  for (auto notice : {&app::ui::PlanSession::planChanged, &app::ui::PlanSession::datesRecalculated})
    connect(&session_, notice, this, &ProjectDetailsPanel::enableClearProgress);
  connect(clearProgress_, &QPushButton::clicked, this, [this] {
    session_.endMerge();
    session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Clear all percent completions"),
                  [](model::ProjectData& plan) {
                    schedule::ClearAllProgress(plan);
                    return true;
                  });
  });

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(
      new QLabel(tr("You may change these details later by selecting Options... Change Project Options"), this), 1);
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("ProjectDetailOKButton");
  bottom->addWidget(ok);
  layout->addLayout(bottom);

  ok->setDefault(true);
  app::ui::GiveDialogKeys(*this, {close});
  connect(ok, &QPushButton::clicked, this, &ProjectDetailsPanel::finish);
  connect(close, &QPushButton::clicked, this, &ProjectDetailsPanel::finish);
  // A hidden panel ignores plan changes, since showAt reads the plan again before showing it.
  connect(&session_, &app::ui::PlanSession::planChanged, this, [this] {
    if (isVisible()) readPlan();
  });
  // Without an explicit hide, a child widget would appear together with its parent.
  hide();
}

void ProjectDetailsPanel::enableClearProgress() {
  // The rows are looked through only while the button can be seen.
  const model::ProjectData& plan = session_.plan();
  bool progress = false;
  // Task rows count from 1. The search ends at the first row with progress: with percentages 0,
  // 40, 0 it stops after row 2 and the button is enabled. While the panel is hidden no row is read
  // and the button is disabled.
  for (int r = 1; isVisible() && r <= plan.taskCount && !progress; ++r) progress = plan.tasks.percentComplete[r] != 0;
  clearProgress_->setEnabled(progress);
}

ProjectDetailsPanel::Source ProjectDetailsPanel::source() const { return static_cast<Source>(sources_->checkedId()); }

void ProjectDetailsPanel::readPlan() {
  const model::ProjectData& plan = session_.plan();
  QLineEdit* edits[] = {company_, project_, author_, account_};
  for (int i = 0; i < 4; ++i) {
    const QString text = QString::fromStdString(plan.*DetailFields[i]);
    // setText moves the cursor to the end, so a box that already holds the plan's text is left
    // alone; that is the case when the change came from typing in it.
    if (edits[i]->text() != text) edits[i]->setText(text);
  }
  calendar_->setMarkedDay(plan.projectStart);
}

void ProjectDetailsPanel::setProjectStart(dates::DayNumber day) {
  // A day out of bounds never reaches the plan: the mark goes back to the stored start, and the
  // message waits for the event loop so that the signal that brought the day can finish first.
  if (!model::PlanDayInBounds(day)) {
    calendar_->setMarkedDay(session_.plan().projectStart);
    QTimer::singleShot(0, this, [this] {
      app::ui::ShowRefusal(session_.prompter(), {std::string("The project start lies from ") + model::PlanDaysText +
                                                     ", the span of the calendar.",
                                                 model::Caption::InvalidAction});
    });
    return;
  }
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Project start"),
                [day](model::ProjectData& plan) {
                  // Picking the day that is already the start reports no change and leaves the
                  // plan untouched.
                  if (plan.projectStart == day) return false;
                  plan.projectStart = day;
                  return true;
                },
                {.recalc = app::ui::Recalc::Committed, .marksRecalc = true});
}

void ProjectDetailsPanel::showAt(int left) {
  // The order matters. The texts are read while the panel is still hidden, adjustSize settles the
  // height used by the move, and enableClearProgress comes last because it finds nothing in a
  // hidden panel.
  readPlan();
  adjustSize();
  // A third of the spare height goes above the panel: a parent of 900 and a panel of 600 give 100.
  // A panel taller than its parent starts at 0. The panel must have a parent widget.
  move(left, std::max(0, (parentWidget()->height() - height()) / 3));
  show();
  raise();
  enableClearProgress();
}

void ProjectDetailsPanel::showForNewPlan() {
  forNewPlan_ = true;
  // Shown or hidden before showAt, so that adjustSize counts the box correctly.
  sourceBox_->show();
  sources_->button(Manual)->setChecked(true);
  showAt(128);
  calendar_->showDay(session_.plan().projectStart);
  (company_->isEnabled() ? company_ : project_)->setFocus();
}

void ProjectDetailsPanel::showForChange() {
  // With the flag off, finish treats the source as Manual and neither imports nor starts the
  // assistance.
  forNewPlan_ = false;
  sourceBox_->hide();
  showAt(108);
  calendar_->showDay(session_.plan().projectStart);
  // Opened by its menu item or key, it takes the keyboard, so that Esc and Return reach it.
  app::ui::FocusFirstControl(*this);
}

void ProjectDetailsPanel::chooseImportFile() {
  // The call was queued, so by now the panel may have been closed, which hides the source box, or
  // another source chosen.
  if (!sourceBox_->isVisible() || source() != FromFile) return;
  app::ui::FileDialogRequest request;
  request.title = app::ui::ShownText("exchange::ExchangeTexts", exchange::ImportFileDialogTitle);
  request.suggestedName = session_.settings().read("Setup", "TaskFile").left(255);
  request.folder = QString::fromStdString(session_.session().lastFolder);
  const app::ui::FileDialogAnswer answer = session_.fileChooser().chooseOpen(request);
  if (!answer.accepted()) {
    // Going back to Manual as well keeps the buttons in step with the empty name, so OK then
    // continues as for tasks entered by hand.
    importFileName_.clear();
    sources_->button(Manual)->setChecked(true);
    return;
  }
  importFileName_ = answer.path;
  // Only the name a new plan starts with is replaced; one the user has typed stays. A file called
  // tower.v2.txt gives the project name tower.v2.
  if (project_->text() == files::NewProjectName) {
    // Cut here to the box's own limit, because the plan is given this string and not the text read
    // back from the box.
    const QString name = QFileInfo(answer.path).completeBaseName().left(model::ProjectDetailWidth - 1);
    project_->setText(name);
    // The setText above does not emit textEdited, so the plan needs its own edit.
    session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Project details"),
                  [value = name.toStdString()](model::ProjectData& plan) {
                    plan.projectName = value;
                    return true;
                  });
    project_->setFocus();
  }
  session_.settings().write("Setup", "TaskFile", answer.path);
}

void ProjectDetailsPanel::finish() {
  // The keys go back to the task grid, where the plan is made next.
  const bool keys = isAncestorOf(QApplication::focusWidget());
  // Hiding the box also makes a queued chooseImportFile return without opening its dialog. Where
  // the focus was had to be noted before this, since hiding a widget takes the focus from it.
  sourceBox_->hide();
  hide();
  if (keys) session_.focusTaskGrid();
  session_.refreshViews();
  // Read before the next line resets the buttons for the next opening.
  const Source chosen = forNewPlan_ ? source() : Manual;
  sources_->button(Manual)->setChecked(true);
  if (chosen != Manual) {
    // A cancelled file dialog left nothing to import.
    if (chosen == FromClipboard || !importFileName_.isEmpty())
      session_.requestTasksImport(chosen == FromFile ? importFileName_ : QString());
    forNewPlan_ = false;
    return;
  }
  // Assistance starts only after New, with the option on and at most one row in the plan; two rows
  // or more are left as they are. The flag is read here before it is cleared below.
  const bool firstRow = forNewPlan_ && session_.plan().taskCount < 2 && session_.assistance() && source() == Manual;
  forNewPlan_ = false;
  if (!firstRow) return;
  // The new plan's first row becomes a plain task of no duration, to be defined in the panel.
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "First row"), [](model::ProjectData& plan) {
    editing::PrepareFirstAssistedRow(plan);
    return true;
  });
  // Requested after the edit, so the row is already prepared when the assistance is asked for.
  session_.requestFirstRowAssistance();
}

}  // namespace files::ui
