// The language and date format panel, driven with clicks and keys.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "dates/ui/date_language_panel.h"
#include "support/program_fixture.h"

namespace {

// Does no scrolling, so the row must already be visible in the list.
void ClickListRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

// A choice in the panel has to reach the panel's own sample dates and the task grid at once, and
// the settings when the main window closes. The tests follow one choice through these places.
class DateLanguagePanelTest : public QObject {
  Q_OBJECT
 private slots:
  void choosingAFormatRedrawsTheTaskDates() {
    Program p({"Dig"});
    p.main.actions().dateOptions->trigger();
    dates::ui::DateLanguagePanel& panel = p.main.dateLanguage();
    QVERIFY(panel.isVisible());
    QListWidget* list = panel.formatList();
    QCOMPARE(list->count(), 9);
    // The row number is the date type, so row 6 chosen below is stored as "6".
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(3)->text(), QString("Dec 25,2004"));
    QCOMPARE(list->item(8)->text(), QString("Unix Epoch Second"));
    auto* today = panel.findChild<QLabel*>("DateFormatToday");
    // The fixture's program has 25 December 2004 as its today, which is why the expected texts can
    // be fixed.
    QCOMPARE(today->text(), QString("Today's date in this format is: 25-Dec-2004"));

    ClickListRow(list, 6);
    // Column 3 of task 1 shows a date, and it must change with the click, before the panel is
    // closed.
    QCOMPARE(p.grid().cell(3, 1), QString("2004-12-25"));
    QCOMPARE(today->text(), QString("Today's date in this format is: 2004-12-25"));

    QTest::mouseClick(panel.findChild<QPushButton*>("CloseMonthPanel"), Qt::LeftButton);
    QVERIFY(!panel.isVisible());
    // Closing the panel only hides it. The stored format is checked after the main window has
    // closed.
    p.main.close();
    QCOMPARE(p.settings.read("Months", "DateType"), QString("6"));
  }

  // December and Sunday stand for all the names, as the last month and the first day.
  void languageButtonsChooseTheirNames_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("december");
    QTest::addColumn<QString>("sunday");
    QTest::newRow("local") << "MonthDefault"
                           << "Dec"
                           << "Sun";
    QTest::newRow("Roman") << "MonthRoman"
                           << "XII"
                           << "I";
    QTest::newRow("English") << "MonthEnglish"
                             << "Dec"
                             << "Sun";
    QTest::newRow("French") << "MonthFrench"
                            << "Déc"
                            << "Dim";
    QTest::newRow("German") << "MonthGerman"
                            << "Dez"
                            << "Son";
    QTest::newRow("Spanish") << "MonthSpanish"
                             << "Dic"
                             << "Dom";
  }
  void languageButtonsChooseTheirNames() {
    QFETCH(QString, button);
    QFETCH(QString, december);
    QFETCH(QString, sunday);
    Program p({"Dig"});
    p.main.actions().dateOptions->trigger();
    dates::ui::DateLanguagePanel& panel = p.main.dateLanguage();
    // Start from other names, so "local" and "English" show a change too.
    QTest::mouseClick(panel.findChild<QPushButton*>(button == "MonthRoman" ? "MonthSpanish" : "MonthRoman"),
                      Qt::LeftButton);
    // Clicked second, so the names must replace those of the other language chosen just before.
    QTest::mouseClick(panel.findChild<QPushButton*>(button), Qt::LeftButton);
    // Column 7 holds the names in use. Row 12 is December, and row 1 of the day grid is Sunday.
    QCOMPARE(panel.monthGrid()->item(12, 7)->text(), december);
    QCOMPARE(panel.dayGrid()->item(1, 7)->text(), sunday);
    QCOMPARE(panel.formatList()->item(0)->text(), "25-" + december + "-2004");
    QCOMPARE(p.grid().cell(3, 1), "25-" + december + "-2004");
    p.main.close();
    // The settings count from 0 where the grids count from 1, so December is key 11 and Sunday key
    // 0.
    QCOMPARE(p.settings.read("Months", "11"), december);
    QCOMPARE(p.settings.read("Days", "0"), sunday);
  }

  void typingAChosenNameRedrawsAndOnlyThatColumnEdits() {
    Program p({"Dig"});
    p.main.actions().dateOptions->trigger();
    dates::ui::DateLanguagePanel& panel = p.main.dateLanguage();
    QTableWidget* months = panel.monthGrid();
    // Column 3 must refuse editing, while column 7, edited below, accepts it.
    QVERIFY(!(months->item(12, 3)->flags() & Qt::ItemIsEditable));
    // December is the last month and may lie below the visible rows, where a click would miss it.
    months->scrollToItem(months->item(12, 7));
    QTest::mouseClick(months->viewport(), Qt::LeftButton, {}, months->visualItemRect(months->item(12, 7)).center());
    QCOMPARE(months->currentRow(), 12);
    // F2 creates the line edit inside the table, so it can be looked up only after this key.
    QTest::keyClick(months, Qt::Key_F2);
    auto* editor = months->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Noel");
    // Return commits the text to the table. Until then the name in use is unchanged.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The month names are indexed from 1, so 12 is December here as in the grid.
    QCOMPARE(p.main.session().display().dateFormat().names.months[12], std::string("Noel"));
    QCOMPARE(panel.formatList()->item(0)->text(), QString("25-Noel-2004"));
    QCOMPARE(p.grid().cell(3, 1), QString("25-Noel-2004"));
  }
};

QTEST_MAIN(DateLanguagePanelTest)
#include "date_language_panel_test.moc"
