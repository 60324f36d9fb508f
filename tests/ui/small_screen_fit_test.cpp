// On a screen of 1024 x 600 every panel and window the program opens lies inside the
// main window or the screen, with every button where the user can reach it.
#include <QAbstractButton>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <functional>

#include "app/ui/main_actions.h"
#include "support/program_fixture.h"

namespace {

using app::ui::MainActions;
using Open = std::function<void(Program&)>;

Open Trigger(QAction* MainActions::*action) {
  return [action](Program& p) {
    QAction* item = p.main.actions().*action;
    item->setEnabled(true);
    item->trigger();
  };
}

void Click(Program& p, const char* button) {
  auto* found = p.main.findChild<QPushButton*>(button);
  if (!found) qFatal("no button %s", button);
  QTest::mouseClick(found, Qt::LeftButton);
}

// How each panel and window is opened.
const std::pair<const char*, Open> Openers[] = {
    {"report", Trigger(&MainActions::report)},
    {"export", Trigger(&MainActions::exportPlan)},
    {"paste tasks",
     [](Program& p) {
       QGuiApplication::clipboard()->setText("Dig\t3\nPour\t2\n");
       p.prompter.queue(app::ui::Prompter::Ok);
       Trigger (&MainActions::pasteTasks)(p);
     }},
    {"project options", Trigger(&MainActions::options)},
    {"new plan's details", Trigger(&MainActions::newPlan)},
    {"resources", Trigger(&MainActions::resources)},
    {"percent completion", Trigger(&MainActions::completion)},
    {"admin", Trigger(&MainActions::admin)},
    {"colours", Trigger(&MainActions::colours)},
    {"undo chain", Trigger(&MainActions::undoChain)},
    {"float options", Trigger(&MainActions::floatOptions)},
    {"emphasis", Trigger(&MainActions::autoEmphasis)},
    {"date formats", Trigger(&MainActions::dateOptions)},
    {"link classes", Trigger(&MainActions::selectLinks)},
    {"tip of the day", Trigger(&MainActions::tipOfTheDay)},
    {"about", Trigger(&MainActions::about)},
    {"task spread", Trigger(&MainActions::taskSpread)},
    {"why these dates", Trigger(&MainActions::whyDates)},
    {"schedule health check", Trigger(&MainActions::healthCheck)},
    {"insert assistance",
     [](Program& p) {
       p.main.session().setAssistance(true);
       p.key(Qt::Key_Insert);
     }},
    {"insert assistance below the last row",
     [](Program& p) {
       p.main.session().setAssistance(true);
       p.main.taskGridPanel().makeCurrent(p.plan.taskCount, 1);
       p.prompter.queue(app::ui::Prompter::Ok);
       p.key(Qt::Key_Down);
     }},
    {"add precedent", [](Program& p) { Click(p, "AddPrecedent"); }},
    {"help", Trigger(&MainActions::contents)},
};

// The buttons of `panel` that cannot be seen whole inside `room` (in global coordinates):
// outside it, or cut by a parent, unless a scroll area they are in brings them into view.
QStringList UnreachableButtons(const QWidget& panel, const QRect& room) {
  QStringList out;
  for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
    // A table's corner button without headers has no size.
    if (!button->isVisibleTo(&panel) || button->size().isEmpty()) continue;
    QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
    bool scrolled = false;
    for (QWidget* up = button->parentWidget(); up && !scrolled; up = up->parentWidget()) {
      if (qobject_cast<QScrollArea*>(up)) scrolled = true;
      else shown &= QRect(up->mapToGlobal(QPoint(0, 0)), up->size());
      if (up == &panel) break;
    }
    // One in a scroll area comes into view when scrolled to; the area is in the panel.
    if (scrolled) continue;
    if (shown.size() != button->size() || !room.contains(shown))
      out << (button->text().isEmpty() ? button->objectName() : button->text());
  }
  return out;
}

QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

class SmallScreenFitTest : public QObject {
  Q_OBJECT
 private slots:
  void everyPanelAndWindowFitsTheScreen_data() {
    QTest::addColumn<int>("opener");
    for (size_t i = 0; i < std::size(Openers); ++i) QTest::newRow(Openers[i].first) << int(i);
  }
  void everyPanelAndWindowFitsTheScreen() {
    QFETCH(int, opener);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1024, 600));
    Program p(Program::Letters(30));
    p.main.showMaximized();
    p.main.setGeometry(screen);
    QTest::mouseClick(p.main.splash(), Qt::LeftButton);
    p.tick();
    QWidgetList before;
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible()) before << w;

    Openers[opener].second(p);
    p.tick(3);
    QWidgetList opened;
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible() && !before.contains(w) && (w->isWindow() || w->parentWidget() == &p.main)) opened << w;
    QVERIFY2(!opened.isEmpty(), "nothing opened");
    const QRect window(p.main.mapToGlobal(QPoint(0, 0)), p.main.size());
    for (QWidget* w : opened) {
      // A panel lies in the main window, a window of its own on the screen.
      const QRect room = w->isWindow() ? screen : window;
      const QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
      QVERIFY2(room.contains(frame), qPrintable(w->objectName() + " at " + Describe(frame)));
      const QStringList unreachable = UnreachableButtons(*w, room);
      QVERIFY2(unreachable.isEmpty(), qPrintable(w->objectName() + ": " + unreachable.join(", ")));
    }
  }
};

int main(int argc, char** argv) {
  // The offscreen screen is made the size of a small laptop's; on a real X server the
  // test is run on a server of that size (scripts/with-x-server).
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVEL_TEST_DATA "/small_screen.json");
  QApplication app(argc, argv);
  SmallScreenFitTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "small_screen_fit_test.moc"
