// Boxes open over the window that raised them: a message box, a file dialog or the
// colour dialog raised while a torn-off view has the keys belongs to that view's window,
// so it can never open hidden behind it.
#include <QApplication>
#include <QDockWidget>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "app/ui/colour_chooser.h"
#include "app/ui/dock_host.h"
#include "app/ui/file_chooser.h"
#include "app/ui/prompter.h"
#include "pert/ui/pert_window.h"
#include "style/colour_items.h"
#include "support/program_fixture.h"

using Raise = std::function<void(QWidget& main)>;
Q_DECLARE_METATYPE(Raise)

namespace {

struct Seen {
  QWidget* owner = nullptr;
  QWindow* transientParent = nullptr;
};

// Once the box is up, notes whose it is and closes it with Esc, as a person would.
void CloseTheBoxWhenUp(Seen& seen) {
  QTimer::singleShot(0, qApp, [&seen] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible()) {
      CloseTheBoxWhenUp(seen);
      return;
    }
    seen.owner = box->parentWidget();
    seen.transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    QTest::keyClick(box, Qt::Key_Escape);
  });
}

}  // namespace

class BoxOwnerTest : public QObject {
  Q_OBJECT
 private slots:
  void aBoxRaisedFromATornOffViewIsAboveIt_data() {
    QTest::addColumn<Raise>("raise");
    QTest::newRow("message box") << Raise([](QWidget& main) {
      app::ui::MessageBoxPrompter(&main).inform("The link would close a loop.", "INVALID ACTION");
    });
    QTest::newRow("file dialog") << Raise([](QWidget& main) {
      app::ui::FileDialogRequest request;
      request.title = "Save the chart as PDF";
      request.filter = "PDF (*.pdf)";
      app::ui::DialogFileChooser(&main).chooseSave(request);
    });
    QTest::newRow("colour dialog") << Raise([](QWidget& main) {
      style::CustomColours custom;
      app::ui::DialogColourChooser(&main).choose(style::Colour(0xFF0000), custom);
    });
  }
  void aBoxRaisedFromATornOffViewIsAboveIt() {
    QFETCH(Raise, raise);
    Program p(Program::Letters(4));
    p.main.actions().pert->trigger();
    p.tick();
    QDockWidget& pert = *p.main.docks().dockOf(*p.main.pertWindow());
    pert.setFloating(true);
    p.tick();
    // The user works in the torn-off view: a click on its chart. A real click makes the
    // window manager activate the window; the test's click goes to the widget alone.
    pert.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&pert));
    QWidget* chart = p.main.pertWindow()->chart();
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() - 4, chart->height() - 4));
    p.tick();
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr,
             static_cast<QWidget*>(&pert));

    Seen seen;
    CloseTheBoxWhenUp(seen);
    raise(p.main);
    QCOMPARE(seen.owner, static_cast<QWidget*>(&pert));
    QVERIFY(seen.transientParent);
    QCOMPARE(seen.transientParent, pert.windowHandle());

    // Raised from the main window, the box is the main window's.
    p.main.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&p.main));
    QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, 2));
    p.tick();
    CloseTheBoxWhenUp(seen);
    raise(p.main);
    QCOMPARE(seen.owner, static_cast<QWidget*>(&p.main));
  }
};

QTEST_MAIN(BoxOwnerTest)
#include "box_owner_test.moc"
