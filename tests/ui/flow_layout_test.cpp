// The flow of blocks: side by side while the width allows, on into the next line
// where it runs out, and the same places whether a kept block shows or not.
#include <QtTest>

#include "app/ui/flow_layout.h"
#include "app/ui/keep_place.h"

namespace {

// A block of a fixed size.
QWidget* Block(QWidget& parent, QSize size) {
  auto* block = new QWidget(&parent);
  block->setFixedSize(size);
  parent.layout()->addWidget(block);
  return block;
}

}  // namespace

class FlowLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void blocksGoOnWhereTheWidthRunsOut_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("height");
    QTest::newRow("all in one line") << 400 << QList<QPoint>{{0, 0}, {106, 0}, {212, 0}} << 60;
    QTest::newRow("just wide enough") << 362 << QList<QPoint>{{0, 0}, {106, 0}, {212, 0}} << 60;
    QTest::newRow("the last one under") << 361 << QList<QPoint>{{0, 0}, {106, 0}, {0, 66}} << 116;
    QTest::newRow("one a line") << 150 << QList<QPoint>{{0, 0}, {0, 46}, {0, 112}} << 162;
  }
  void blocksGoOnWhereTheWidthRunsOut() {
    QFETCH(int, width);
    QFETCH(QList<QPoint>, places);
    QFETCH(int, height);
    QWidget box;
    auto* flow = new app::ui::FlowLayout(&box, 6);
    const QList<QWidget*> blocks{Block(box, {100, 40}), Block(box, {100, 60}), Block(box, {150, 50})};
    QCOMPARE(flow->minimumSize(), QSize(150, 60));
    QCOMPARE(flow->heightForWidth(width), height);
    // The middle block hidden in its kept place changes nothing.
    app::ui::KeepPlaceWhenHidden(*blocks[1]);
    for (bool shown : {true, false}) {
      blocks[1]->setVisible(shown);
      flow->setGeometry(QRect(0, 0, width, height));
      for (int i = 0; i < blocks.size(); ++i) QCOMPARE(blocks[i]->pos(), places[i]);
    }
  }
};

QTEST_MAIN(FlowLayoutTest)
#include "flow_layout_test.moc"
