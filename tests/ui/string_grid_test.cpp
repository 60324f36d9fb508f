// The reusable grid: selection rules, in-place editing, key hook and clicks.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "app/ui/string_grid.h"

using app::ui::StringGrid;

namespace {

// A 4 x 5 grid with a title row and a number column; column 3 may not be selected.
void SetUp(StringGrid& grid) {
  grid.setColCount(4);
  grid.setRowCount(5);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  grid.setEditable(true);
  grid.setAlwaysShowEditor(true);
  grid.setCanSelect([](int col, int) { return col != 3; });
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) grid.setCell(c, r, QString("%1,%2").arg(c).arg(r));
  grid.resize(400, 200);
  grid.show();
}

}  // namespace

class StringGridTest : public QObject {
  Q_OBJECT
 private slots:
  void onlySelectableCellsBecomeCurrent() {
    StringGrid grid;
    SetUp(grid);
    QSignalSpy selected(&grid, &StringGrid::selectCell);
    grid.setCurrentCell(1, 2);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0][0].toInt(), 1);
    QCOMPARE(selected[0][1].toInt(), 2);
    for (auto [col, row] : {std::pair{0, 2}, std::pair{3, 2}, std::pair{1, 0}, std::pair{1, 9}}) {
      grid.setCurrentCell(col, row);
      QCOMPARE(grid.col(), 1);
      QCOMPARE(grid.row(), 2);
    }
    // Arrow keys stop short of a cell that may not be selected.
    grid.setCurrentCell(2, 2);
    QTest::keyClick(grid.editor(), Qt::Key_Right);
    QCOMPARE(grid.col(), 2);
    // Setting the current cell again raises no second event.
    const int events = selected.size();
    grid.setCurrentCell(2, 2);
    QCOMPARE(selected.size(), events);
  }

  void theEditorReportsEveryKeystrokeWithTheCellAlreadyHoldingIt() {
    StringGrid grid;
    SetUp(grid);
    QStringList seen;
    QObject::connect(&grid, &StringGrid::setEditText, &grid, [&](int col, int row, const QString& text) {
      QCOMPARE(grid.cell(col, row), text);
      seen << text;
    });
    grid.setCurrentCell(2, 3);
    QVERIFY(grid.editor());
    grid.editor()->clear();
    QTest::keyClicks(grid.editor(), "abc");
    QCOMPARE(seen, QStringList({"a", "ab", "abc"}));
    // Writing the same text from code keeps the editor's cursor where it is.
    grid.editor()->setCursorPosition(1);
    grid.setCell(2, 3, "abc");
    QCOMPARE(grid.editor()->cursorPosition(), 1);
  }

  void theKeyHookSeesKeysFirstAndMayConsumeThem() {
    StringGrid grid;
    SetUp(grid);
    QList<int> keys;
    grid.setKeyDown([&](QKeyEvent& e) {
      keys << e.key();
      return e.key() == Qt::Key_Insert;
    });
    grid.setCurrentCell(1, 1);
    QTest::keyClick(grid.editor(), Qt::Key_Insert);
    QTest::keyClick(grid.editor(), Qt::Key_Down);
    // Each key reaches the hook once, and Down still moves the grid.
    QCOMPARE(keys, QList<int>({Qt::Key_Insert, Qt::Key_Down}));
    QCOMPARE(grid.row(), 2);
  }

  void aClickOnTheCurrentCellIsStillReported() {
    StringGrid grid;
    SetUp(grid);
    grid.setCurrentCell(1, 4);
    QSignalSpy selected(&grid, &StringGrid::selectCell);
    QSignalSpy pressed(&grid, &StringGrid::mousePressed);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(1, 4).center());
    QCOMPARE(selected.size(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(2, 2).center());
    QCOMPARE(grid.row(), 2);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(pressed.size(), 2);
    // A click on a cell that may not be selected changes nothing.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(3, 3).center());
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 2);
  }

  void leavingIsReportedOnlyForAnotherControlOfTheWindow() {
    QWidget window;
    auto* grid = new StringGrid(&window);
    auto* other = new QLineEdit(&window);
    SetUp(*grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy left(grid, &StringGrid::focusLeft);
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    QVERIFY(grid->editor() && grid->editor()->hasFocus());
    QCOMPARE(left.size(), 0);  // into its own editor
    other->setFocus();
    QCOMPARE(left.size(), 1);
  }

  void rowsComeAndGoAtTheEndKeepingTheCurrentCell() {
    StringGrid grid;
    SetUp(grid);
    grid.setCurrentCell(2, 2);
    grid.setRowCount(9);
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.cell(1, 2), QString("1,2"));
    QCOMPARE(grid.cell(1, 8), QString());
    grid.setRowCount(3);
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.rowCount(), 3);
    // The title row is shown as the header and stays out of the body.
    QVERIFY(grid.isRowHidden(0));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QString("1,0"));
  }
};

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
