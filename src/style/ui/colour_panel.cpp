/*
 * Lists the named colours with a swatch each, and lets the user change one or bring back a whole
 * table. The colours belong to the session's DisplaySettings and the panel keeps no table of its
 * own: clicks and buttons set them there, and coloursChanged leads back to fillList, which
 * rebuilds the rows.
 */
#include "style/ui/colour_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/display_settings.h"
#include "app/ui/colour_chooser.h"
#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"
#include "app/ui/qt_colour.h"
#include "app/ui/setting_values_adapter.h"

namespace style::ui {
namespace {

constexpr int kSwatchWidth = 20;

QIcon Swatch(style::Colour colour) {
  QPixmap pixmap(kSwatchWidth, 12);
  pixmap.fill(app::ui::ToQColor(colour));
  return QIcon(pixmap);
}

}  // namespace

// Choices go through chooser_, which starts out pointing at the dialog that dialog_ owns. Members
// are initialised in the order of their declaration, so dialog_ has to be declared before
// chooser_.
ColourPanel::ColourPanel(app::ui::PlanSession& session, QWidget* window)
    : QFrame(window),
      session_(session),
      dialog_(std::make_unique<app::ui::DialogColourChooser>(window)),
      chooser_(dialog_.get()) {
  setObjectName("ColourPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Colour Choice"), "CloseColourPanel");
  layout->addWidget(new QLabel(tr("Click on the item name to change its colour"), this));
  list_ = new QListWidget(this);
  list_->setObjectName("ColorGrid");
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel(tr("Your colours will be saved when you exit"), this));
  auto* buttons = new QHBoxLayout;
  auto* defaults = new QPushButton(tr("Restore Default Colours"), this);
  defaults->setObjectName("RestoreDefaultColours");
  auto* saved = new QPushButton(tr("Restore Saved Colours"), this);
  saved->setObjectName("RestoreSavedColours");
  buttons->addWidget(defaults);
  buttons->addWidget(saved);
  layout->addLayout(buttons);
  resize(360, 480);
  hide();

  app::ui::GiveDialogKeys(*this, {close});
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(defaults, &QPushButton::clicked, this, &ColourPanel::restoreDefaults);
  connect(saved, &QPushButton::clicked, this, &ColourPanel::restoreSaved);
  // Passes on the row number, not the item, because fillList deletes the items.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseColour(list_->row(item)); });
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, &ColourPanel::fillList);
  fillList();
}

// Defined here, where DialogColourChooser is a complete type, as unique_ptr needs to delete it.
ColourPanel::~ColourPanel() = default;

void ColourPanel::open() {
  fillList();
  show();
  raise();
}

void ColourPanel::fillList() {
  const style::ColourTable& colours = session_.display().colours();
  list_->clear();
  // The title takes row 0, so item n stands in row n + 1; chooseColour counts on this.
  auto* title = new QListWidgetItem(tr("Select Item Below"), list_);
  title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int item = 0; item < style::ColourItemCount; ++item) {
    const style::Colour colour = colours.Get(item);
    auto* row = new QListWidgetItem(Swatch(colour), style::ColourItemName(item), list_);
    row->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setBackground(Qt::white);
    // The rows are white, so a name in a very light colour would be hard to read; its swatch still
    // shows the colour.
    row->setForeground(style::ListTextIsBlack(colour) ? QColor(Qt::black) : app::ui::ToQColor(colour));
  }
}

void ColourPanel::chooseColour(int row) {
  // Row 0 is the title. With 26 items the rows that count are 1 to 26, and row 26 is item 25.
  if (row < 1 || row > style::ColourItemCount) return;
  app::ui::DisplaySettings& display = session_.display();
  display.customColours().Tidy();
  const std::optional<style::Colour> chosen = chooser_->choose(display.colours().Get(row - 1), display.customColours());
  session_.plan().recalcNeeded = 1;
  // A cancelled choice fills the list again too, as a new colour does.
  if (chosen) display.setColour(row - 1, *chosen);
  else fillList();
}

void ColourPanel::restoreDefaults() {
  session_.display().setColours(style::ColourTable());  // a new table holds the defaults
}

void ColourPanel::restoreSaved() {
  app::ui::SessionSettingValues settings(session_.settings());
  // Works on a copy, so the display gets the finished table in one step. The saved colours go over
  // those in use now, whereas WindowSettings::loadAtShow puts them over the defaults.
  style::ColourTable colours = session_.display().colours();
  app::RestoreSavedColours(settings, colours);
  session_.display().setColours(colours);
}

}  // namespace style::ui
