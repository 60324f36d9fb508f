/*
 * Shows one tip at a time in a floating panel over its parent window. The constructor builds the
 * panel hidden; showNextTip fetches a tip, fills the widgets, then places and raises the panel.
 * The tip's topic is kept for the details button, while the start-up choice is kept in the
 * settings and read again with each tip.
 */
#include "shell/ui/tip_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/setting_values_adapter.h"
#include "shell/ui/clear_placement.h"

namespace shell::ui {

namespace {

constexpr QSize TipSize(380, 240);

}  // namespace

TipPanel::TipPanel(app::ui::PlanSession& session, const QString& tipFile, QWidget* window, const QTableView& keepClear)
    : QFrame(window), session_(session), keepClear_(keepClear), tipFile_(tipFile) {
  setObjectName("TipPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Tip Of The Day"), "CloseTipX");
  setLineWidth(2);
  text_ = new QTextEdit(this);
  text_->setObjectName("TipText");
  text_->setAccessibleName(tr("Tip Of The Day"));
  text_->setReadOnly(true);
  layout->addWidget(text_, 1);
  onStart_ = new QCheckBox(tr("Show Tip on Startup"), this);
  onStart_->setObjectName("TipOnStart");
  onStart_->setChecked(showOnStart());
  layout->addWidget(onStart_);
  auto* buttons = new QHBoxLayout;
  auto* next = new QPushButton(tr("Next Tip"), this);
  next->setObjectName("NextTip");
  details_ = new QPushButton(tr("Show Details"), this);
  details_->setObjectName("ShowTipDetails");
  auto* closeTip = new QPushButton(tr("Close Tip"), this);
  closeTip->setObjectName("CloseTip");
  buttons->addWidget(next);
  buttons->addWidget(details_);
  buttons->addWidget(closeTip);
  layout->addLayout(buttons);
  resize(TipSize);
  hide();

  closeTip->setDefault(true);
  app::ui::GiveDialogKeys(*this, {close});
  connect(next, &QPushButton::clicked, this, &TipPanel::showNextTip);
  connect(details_, &QPushButton::clicked, this, [this] { session_.requestHelp(topic_); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(closeTip, &QPushButton::clicked, this, &QWidget::hide);
  // Unlike toggled, clicked comes only from the user, so the setChecked in showNextTip writes
  // nothing back.
  connect(onStart_, &QCheckBox::clicked, this,
          [this](bool on) { session_.settings().write("Setup", "TipOnStart", on ? "TRUE" : "FALSE"); });
}

// Any text other than the exact "FALSE" counts as yes.
bool TipPanel::showOnStart() const { return session_.settings().read("Setup", "TipOnStart", "TRUE") != "FALSE"; }

void TipPanel::showNextTip() {
  app::ui::SessionSettingValues settings(session_.settings());
  const app::Tip tip = app::NextTip(tipFile_.toStdString(), settings);
  topic_ = tip.topic;
  // A tip with topic 0 has no details to open.
  details_->setEnabled(topic_ != 0);
  onStart_->setChecked(showOnStart());
  text_->clear();
  // Four empty lines set the tip off from the panel's top, as the tips were written for.
  text_->setPlainText("\n\n\n\n" + QString::fromStdString(tip.text));
  place();
  show();
  raise();
}

// Beside or below the task grid's columns, in the window; centred when there is no room.
void TipPanel::place() {
  const QWidget* window = parentWidget();
  const QRect columns = GridColumnsArea(keepClear_);
  // The columns are in screen coordinates, but setGeometry works in the parent's.
  const QRect avoid(window->mapFromGlobal(columns.topLeft()), columns.size());
  const QRect target = PlaceClearOf(TipSize, minimumSizeHint(), app::ui::PanelClientArea(*window), avoid);
  if (!target.isEmpty()) return setGeometry(target);
  // An earlier placement may have left another size.
  resize(TipSize);
  // Half the spare width but a third of the spare height puts the panel above the middle: at 380
  // by 240 in a window of 1000 by 840 it goes to (310, 200). In a window smaller than the panel,
  // max keeps the top left corner inside.
  move(std::max(0, (window->width() - width()) / 2), std::max(0, (window->height() - height()) / 3));
}

}  // namespace shell::ui
