#pragma once
#include <QLayout>
#include <QList>

namespace app::ui {

// Blocks of controls side by side, top-aligned, that go on into the next line where
// the width runs out. Where each block lies follows only the width it is given: a
// hidden block that keeps its place (KeepPlaceWhenHidden) keeps it here too.
class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent, int spacing);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the blocks out in `rect` (or only measures) and returns the height they take.
  int place(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> items_;
};

}  // namespace app::ui
