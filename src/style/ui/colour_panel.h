#pragma once
#include <QFrame>
#include <memory>

class QListWidget;

namespace app::ui {
class ColourChooser;
class PlanSession;
}  // namespace app::ui

namespace style::ui {

// "Colour Choice": every colour item in a list; a click on an item chooses its colour.
class ColourPanel : public QFrame {
  Q_OBJECT
 public:
  ColourPanel(app::ui::PlanSession& session, QWidget* window);
  ~ColourPanel() override;

  // Applies the colours and shows the panel.
  void open();
  QListWidget* list() const { return list_; }
  // Tests script the colour dialog.
  void setChooser(app::ui::ColourChooser& chooser) { chooser_ = &chooser; }

 private:
  void fillList();
  void chooseColour(int row);
  void restoreDefaults();
  void restoreSaved();

  app::ui::PlanSession& session_;
  QListWidget* list_ = nullptr;
  std::unique_ptr<app::ui::ColourChooser> dialog_;
  app::ui::ColourChooser* chooser_ = nullptr;
};

}  // namespace style::ui
