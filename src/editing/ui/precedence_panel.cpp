/*
 * Shows the links of the current task in both directions and runs the commands on its precedents.
 * The session's signals lead to refresh(), which rebuilds the lag grid, the dependents list and
 * the button states from the plan. Buttons, keys and clicks lead to the add, edit and delete
 * commands, which work on the grid's current row and share one editor. Commands that rebuild the
 * grid are mostly queued with a zero timer, and when the editor closes, editorClosed() rebuilds
 * the grid and restores its row.
 */
#include "editing/ui/precedence_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/qt_colour.h"
#include "app/ui/string_grid.h"
#include "app/ui/tool_tip_panel.h"
#include "app/ui/window_language.h"
#include "editing/link_editing.h"
#include "editing/precedence_view.h"
#include "editing/relation_lists.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/go_back_button.h"
#include "editing/ui/lag_grid_model.h"

namespace editing::ui {
namespace {

// Holds the plan row of each dependent, so that a click does not have to parse the item's text.
constexpr int kDependentRowRole = Qt::UserRole + 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The dependents list reports presses of either button and mouse moves.
class DependentList : public QListWidget {
 public:
  DependentList(PrecedencePanel& panel, QWidget* parent) : QListWidget(parent), panel_(panel) {
    // Without tracking, moves arrive only while a button is held, and the tip would not follow a
    // hovering mouse.
    setMouseTracking(true);
    setObjectName("DependentListBox");
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The base class goes first: clickDependent() can change the current task, and the refresh
    // that follows clears this list.
    QListWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
      panel_.clickDependent(index.row());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    QListWidget::mouseMoveEvent(event);
    panel_.showDependentTip(event->position().toPoint());
  }

 private:
  PrecedencePanel& panel_;
};

}  // namespace

PrecedencePanel::PrecedencePanel(app::ui::PlanSession& session, app::ui::ToolTipPanel& toolTip,
                                 AddPrecedentPanel& editor, QWidget* parent)
    : QObject(parent), session_(session), toolTip_(toolTip), editor_(editor) {
  // The panel is a plain QObject; this widget is what goes into the window, and it belongs to
  // `parent`.
  box_ = new QWidget(parent);
  box_->setObjectName("PrecedenceArea");
  box_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(box_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Precedence Details:"), box_));
  // The commands change the plan and the lag grid: they run once the click has returned.
  const std::tuple<const char*, QString, QPushButton**, void (PrecedencePanel::*)()> commands[] = {
      // Alt and the marked letter reach them from the task grid, whose Tab walks its cells.
      {"AddPrecedent", tr("Add &Precedent"), &add_, &PrecedencePanel::addPrecedent},
      {"EditPrecedent", tr("Edi&t Precedent"), &edit_, &PrecedencePanel::editPrecedent},
      {"DeletePrecedent", tr("De&lete Precedent"), &delete_, &PrecedencePanel::deletePrecedent},
  };
  for (const auto& [name, text, button, command] : commands) {
    *button = new QPushButton(text, box_);
    (*button)->setObjectName(name);
    (*button)->setEnabled(false);
    top->addWidget(*button);
    // The member pointer is copied into the lambda because the array is gone once the constructor
    // ends. Giving `this` as the timer's context drops a queued command if the panel is destroyed
    // first.
    connect(*button, &QPushButton::clicked, this,
            [this, command = command] { QTimer::singleShot(0, this, [this, command] { (this->*command)(); }); });
  }
  top->addStretch(1);
  goBack_ = NewGoBackButton("GoBack2", box_);
  connect(goBack_, &QPushButton::clicked, &session_, &app::ui::PlanSession::goBack);
  top->addWidget(goBack_);
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  lagGrid_ = new app::ui::StringGrid(box_);
  lagGrid_->setObjectName("LagGrid");
  lagGrid_->setAccessibleName(tr("Precedence Details"));
  model_ = new LagGridModel(this);
  lagGrid_->setGridModel(model_);
  body->addWidget(lagGrid_, 1);
  auto* right = new QVBoxLayout;
  dependentsLabel_ = new QLabel(tr("Dependents:"), box_);
  right->addWidget(dependentsLabel_);
  dependents_ = new DependentList(*this, box_);
  QPalette palette = dependents_->palette();
  palette.setColor(QPalette::Base, app::ui::ToQColor(editing::DependentListColour));
  palette.setColor(QPalette::Text, app::ui::ToQColor(editing::DependentListTextColour));
  dependents_->setPalette(palette);
  right->addWidget(dependents_, 1);
  body->addLayout(right);
  layout->addLayout(body, 1);
  // Has to follow the creation of the dependents list and its label, because fitLagColumns() sizes
  // the list as well.
  setUpLagGrid();

  connect(lagGrid_, &app::ui::StringGrid::mousePressed, this, &PrecedencePanel::onLagGridMouseDown);
  connect(lagGrid_, &QAbstractItemView::doubleClicked, this, &PrecedencePanel::onLagGridDoubleClick);
  lagGrid_->setKeyDown([this](QKeyEvent& event) { return onLagGridKey(event); });
  connect(&editor_, &AddPrecedentPanel::closed, this, &PrecedencePanel::editorClosed);
  connect(&session_, &app::ui::PlanSession::precedentEditRequested, this, &PrecedencePanel::editLinkOf);
  lagGrid_->setDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect, bool) { return drawLagCell(p, c, r, rect); });
  connect(&session_, &app::ui::PlanSession::planChanged, this, &PrecedencePanel::refresh);
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, &PrecedencePanel::refresh);
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &PrecedencePanel::refresh);
}

void PrecedencePanel::setUpLagGrid() {
  lagGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  lagGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  fitLagColumns();
  connect(lagGrid_, &app::ui::StringGrid::fontChanged, this, &PrecedencePanel::fitLagColumns);
}

// Widths from the texts in the grid's font; the precedent's name takes the rest.
void PrecedencePanel::fitLagColumns() {
  const QFontMetrics metrics(lagGrid_->font());
  // Two digits' width serves as the margin, so it grows with the font.
  const int padding = metrics.horizontalAdvance("00");
  const auto title = [](int col) { return app::ui::ShownText("editing::LagGridTitles", editing::LagGridTitles[col]); };
  lagGrid_->setColWidth(0, std::max(metrics.horizontalAdvance("9999"), metrics.horizontalAdvance(title(0))) + padding);
  int lagWidth = metrics.horizontalAdvance("99999+");
  // Columns 2 to 4 share the width of the widest title or sample, which is why the minimum width
  // below can count column 2 three times.
  for (int col = 2; col <= 4; ++col) lagWidth = std::max(lagWidth, metrics.horizontalAdvance(title(col)));
  for (int col = 2; col <= 4; ++col) lagGrid_->setColWidth(col, lagWidth + padding);
  // The name column stretches, so the minimum reserves 16 letters for it, plus the scroll bar and
  // both frame edges.
  lagGrid_->setMinimumWidth(lagGrid_->colWidth(0) + 3 * lagGrid_->colWidth(2) +
                            metrics.horizontalAdvance(QString(16, 'n')) +
                            lagGrid_->verticalScrollBar()->sizeHint().width() + 2 * lagGrid_->frameWidth());
  // Room for four precedents; the task grid above takes any height to spare.
  lagGrid_->setFixedHeight(5 * lagGrid_->defaultRowHeight() + 2 + 2 * lagGrid_->frameWidth());
  // The grid's height less the label and 2 pixels, so that both columns end at about the same
  // level.
  dependents_->setFixedSize(metrics.horizontalAdvance(QString(22, 'n')),
                            lagGrid_->height() - dependentsLabel_->sizeHint().height() - 2);
}

void PrecedencePanel::refresh() {
  model::ProjectData& plan = session_.plan();
  // During a bulk update the panel keeps showing its old contents until a later signal refreshes
  // it.
  if (plan.bulkUpdate) return;
  const int t = session_.currentTask();
  // With no valid current task the previous rows stay in place; commandTask() keeps the commands
  // from acting on them.
  if (t < 1 || t > plan.taskCount) return;

  editing::PrecedenceView view = editing::BuildPrecedenceView(plan, t);
  // A link still being defined is not in the plan yet, so each rebuild has to add its row again
  // while the editor is adding to this task.
  if (editor_.addingFor(t)) editing::AddPendingLinkRow(view);
  precedentListed_ = view.editEnabled;
  taskRow_ = !model::IsHeader(plan.tasks.flags[t]);
  enableButtons();
  model_->show(view, view.rowLinks);
  dependents_->clear();
  for (size_t i = 0; i < view.dependents.size(); ++i) {
    auto* item = new QListWidgetItem(Q(view.dependents[i]), dependents_);
    item->setData(kDependentRowRole, view.dependentRows[i]);
  }
  // The session's relation lists are replaced here too, so they describe the same task as the
  // grid.
  session_.session().relations = editing::BuildRelationLists(plan, t);
  // The last row becomes current. While a link is being added that is the new link's row, which
  // addPrecedent() relies on.
  lagGrid_->setCurrentCell(1, lagGrid_->rowCount() - 1);
  // Cell colours depend on the display settings and the editor's state as well as on the texts, so
  // the whole grid is repainted.
  lagGrid_->viewport()->update();
}

void PrecedencePanel::enableForTask(bool task) {
  taskRow_ = task;
  lagGrid_->setEnabled(task);
  enableButtons();
}

void PrecedencePanel::enableButtons() {
  add_->setEnabled(taskRow_);
  edit_->setEnabled(taskRow_ && precedentListed_);
  delete_->setEnabled(taskRow_ && precedentListed_);
}

// The commands check this themselves because the Insert and Delete keys, double clicks and
// editLinkOf() reach them without passing the disabled buttons.
int PrecedencePanel::commandTask() const {
  const model::ProjectData& plan = session_.plan();
  const int t = session_.currentTask();
  if (t < 1 || t > plan.taskCount || model::IsHeader(plan.tasks.flags[t])) return 0;
  return t;
}

// The editor opens at the window's left edge, over the precedence area.
void PrecedencePanel::addPrecedent() {
  // Any editor already open is abandoned first, so that its closing cannot disturb the row
  // remembered for the new one.
  editor_.cancel();
  const int t = commandTask();
  if (t == 0) return;
  if (const auto refusal = editing::AddPrecedentRefusal(session_.plan())) {
    app::ui::ShowRefusal(session_.prompter(), *refusal);
    return;
  }
  QWidget* window = box_->window();
  // Link 0 stands for a new link. If the editor does not open, the grid and the remembered row are
  // left alone.
  if (!editor_.open({t, 0}, QPoint(0, box_->mapTo(window, QPoint(0, 0)).y()))) return;
  // Only after open() can addingFor() report the new link, so this refresh is what makes its row
  // appear. The row number is taken afterwards, from the longer grid.
  refresh();
  rememberedRow_ = lagGrid_->rowCount() - 1;
}

void PrecedencePanel::editPrecedent() {
  const int t = commandTask();
  const int row = lagGrid_->row();
  // Row and link are read before cancel(), because closing the editor rebuilds the grid and may
  // move its current cell.
  const int link = model_->linkAt(row);
  // The new link's own row: the editor is open on it already.
  if (t == 0 || link == 0) return;
  editor_.cancel();
  // Set after cancel(), since editorClosed() resets it to 0.
  rememberedRow_ = row;
  QWidget* window = box_->window();
  editor_.open({t, link}, QPoint(0, box_->mapTo(window, QPoint(0, 0)).y()));
}

void PrecedencePanel::deletePrecedent() {
  const int t = commandTask();
  // Read before cancel(), whose rebuild could leave a different link in the current row.
  const int link = model_->linkAt(lagGrid_->row());
  // Deleting the new link's row abandons it, with no question.
  editor_.cancel();
  if (t == 0 || link == 0) return;
  // No question means the link can go without asking; otherwise any answer but OK keeps it.
  if (const auto question = editing::DeletePrecedentQuestion(session_.plan(), link)) {
    if (session_.prompter().ask(Q(*question), model::Caption::PleaseConfirm,
                                app::ui::Prompter::Ok | app::ui::Prompter::Cancel,
                                app::ui::Prompter::Question) != app::ui::Prompter::Ok)
      return;
  }
  // The step name is only marked for translation here and passed on untranslated. The link and
  // task are captured by value, so the edit does not depend on the grid's current row.
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Delete Precedent"),
                [link, t](model::ProjectData& plan) { return editing::DeletePrecedentLink(plan, link, t); });
  session_.refreshViews();
}

void PrecedencePanel::editorClosed() {
  // Comes before the row is restored, because refresh() makes the last row current.
  refresh();
  lagGrid_->setFocus();
  // The remembered row may be gone. With three precedents, an abandoned new link had row 4, but
  // the grid is back to 4 rows (0 to 3), so row 3 from refresh() stands.
  if (rememberedRow_ >= 1 && rememberedRow_ < lagGrid_->rowCount()) lagGrid_->setCurrentCell(1, rememberedRow_);
  // Cleared so that a later close without a remembered row does not jump to an old one.
  rememberedRow_ = 0;
}

void PrecedencePanel::editLinkOf(int task, int link) {
  // The grid lists the links of the current task only, so a request for another task cannot be
  // served.
  if (task != session_.currentTask()) return;
  if (link == 0) return addPrecedent();
  const std::vector<int>& links = model_->links();
  const auto found = std::find(links.begin(), links.end(), link);
  if (found == links.end()) return;
  // Entry 0 of the links is grid row 1, under the titles. The cell must be set first because
  // editPrecedent() takes its link from the current row.
  lagGrid_->setCurrentCell(1, static_cast<int>(found - links.begin()) + 1);
  editPrecedent();
}

void PrecedencePanel::clickDependent(int index) {
  // Clicks are ignored while the insert panel shows, as they are on the lag grid.
  if (session_.session().insertPanelShowing) return;
  editor_.cancel();
  selectDependent(index);
}

void PrecedencePanel::selectDependent(int index) {
  QListWidgetItem* item = dependents_->item(index);
  // item() gives null for an index outside the list.
  if (!item) return;
  const int row = item->data(kDependentRowRole).toInt();
  // The row was stored at the last refresh, so it is checked against the plan as it is now.
  if (row < 1 || row > session_.plan().taskCount) return;
  session_.goToTask(row);
}

void PrecedencePanel::showDependentTip(const QPoint& pos) {
  QListWidgetItem* item = dependents_->itemAt(pos);
  if (!item) {
    toolTip_.hide();
    return;
  }
  const auto lines = editing::DependentItemTooltip(item->text().toStdString());
  const QFontMetrics metrics = box_->fontMetrics();
  // The wider line sets the width, with 10 pixels for margins. A mouse at x = 40 with a tip 100
  // wide would give -60, which is raised to 0.
  const int width = std::max(metrics.horizontalAdvance(Q(lines[0])), metrics.horizontalAdvance(Q(lines[1]))) + 10;
  const QPoint at = dependents_->viewport()->mapTo(box_->window(), pos);
  // Left of the mouse, so it stays inside the window.
  toolTip_.showTwoLines(Q(lines[0]), Q(lines[1]), QPoint(std::max(0, at.x() - width), at.y() + 15));
}

// Paints the whole cell, titles included. LagGridCellStyle() decides texts and colours from the
// plan, the links and the editor's state; this method only turns them into drawing calls.
bool PrecedencePanel::drawLagCell(QPainter& painter, int col, int row, const QRect& rect) {
  const model::ProjectData& plan = session_.plan();
  editing::LagCellContext context;
  context.currentTask = session_.currentTask();
  context.panelOpen = editor_.isOpen();
  context.gridColour = app::ui::FromQColor(lagGrid_->palette().base().color());
  context.fixedColour = app::ui::FromQColor(lagGrid_->palette().button().color());
  const auto style = editing::LagGridCellStyle(plan, model_->links(), session_.display().colours(), col, row,
                                               lagGrid_->cell(col, row).toStdString(), context);
  painter.save();
  painter.fillRect(rect, app::ui::ToQColor(style.background));
  painter.setPen(lagGrid_->palette().mid().color());
  // Only the right and bottom edges are drawn, so neighbouring cells share a single line.
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.setPen(app::ui::ToQColor(style.textColour));
  painter.drawText(rect.adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(style.text));
  // The special text is drawn last, over the main text, in a strip of fixed width at the right end
  // of the cell.
  if (!style.specialText.empty()) {
    painter.setPen(app::ui::ToQColor(style.specialColour));
    painter.drawText(QRect(rect.right() - editing::SpecialTextRightOffset, rect.top(), editing::SpecialTextRightOffset,
                           rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Q(style.specialText));
  }
  painter.restore();
  return true;
}

void PrecedencePanel::onLagGridMouseDown(Qt::MouseButton button, const QPoint& pos) {
  if (session_.session().insertPanelShowing) return;
  const int row = lagGrid_->rowAtPoint(pos);
  // A click on the grid abandons the editor; the grid is rebuilt once the click has returned.
  if (editor_.isOpen())
    QTimer::singleShot(0, this, [this, row] {
      // The row was taken at the time of the click, since the rebuild can move the current cell.
      // It is checked again because cancelling can remove the new link's row.
      editor_.cancel();
      if (row >= 1 && row < lagGrid_->rowCount()) lagGrid_->setCurrentCell(1, row);
    });
  // The titles (0) and the empty space below the rows (-1) select nothing, but a click there has
  // still abandoned the editor.
  if (row < 1) return;
  lagGrid_->setCurrentCell(1, row);
  if (button != Qt::RightButton) return;
  // A right click on a precedent makes it the current task.
  const int link = model_->linkAt(row);
  // The blank row and a link being added have link 0, which must not be used as an index into the
  // plan's links.
  const int precedent = link >= 1 ? session_.plan().links.precedent[link] : 0;
  if (precedent >= 1 && precedent <= session_.plan().taskCount) session_.goToTask(precedent);
}

void PrecedencePanel::onLagGridDoubleClick() {
  if (session_.session().insertPanelShowing) return;
  QTimer::singleShot(0, this, [this] {
    // The first row's name column tells whether there is anything to edit; if it holds the
    // placeholder text, the double click adds a precedent instead.
    if (lagGrid_->cell(1, 1) == editing::NoPrecedentText) addPrecedent();
    else editPrecedent();
  });
}

bool PrecedencePanel::onLagGridKey(QKeyEvent& event) {
  // Keypad Insert and Delete carry the keypad flag and are accepted; with Shift, Ctrl or Alt the
  // key is left unhandled.
  if (event.modifiers() & ~Qt::KeypadModifier) return false;
  void (PrecedencePanel::*command)() = nullptr;
  if (event.key() == Qt::Key_Insert) command = &PrecedencePanel::addPrecedent;
  if (event.key() == Qt::Key_Delete) command = &PrecedencePanel::deletePrecedent;
  if (!command) return false;
  // Queued like the button commands, so the grid is not rebuilt inside its own key handler.
  QTimer::singleShot(0, this, [this, command] { (this->*command)(); });
  return true;
}

}  // namespace editing::ui
