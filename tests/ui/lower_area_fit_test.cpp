// The area under the task grid (precedence, row options, the task date page) fits
// the window's column beside the default docks: every control shows whole, with
// nothing to scroll to, at the sizes the window opens at on common screens.
#include <QAbstractItemView>
#include <QScreen>
#include <QtTest>

#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_options_panel.h"
#include "support/program_fixture.h"

namespace {

QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QWidget& LowerArea(MainWindow& main) { return *main.centralWidget()->findChild<QWidget*>("LowerArea"); }

QString NameOf(const QWidget& widget) {
  return widget.objectName().isEmpty() ? QString(widget.metaObject()->className()) : widget.objectName();
}

// The controls under `area` that the window does not show whole inside `column`
// (window coordinates): outside it, cut by a parent, or in a scroll area that
// would have to be scrolled to them.
QStringList CutControls(QWidget& area, QWidget& window, const QRect& column) {
  QStringList out;
  for (QWidget* widget : area.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || widget->size().isEmpty()) continue;
    // The insides of a list (its cells' editors, its scroll bars) follow the list.
    bool inner = false;
    for (QWidget* up = widget->parentWidget(); up && up != &area && !inner; up = up->parentWidget())
      inner = qobject_cast<QAbstractItemView*>(up);
    if (inner) continue;
    QRect shown(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    for (QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
      shown &= QRect(up->mapTo(&window, QPoint(0, 0)), up->size());
    if (shown.size() != widget->size() || !column.contains(shown))
      out << NameOf(*widget) + " at " + Describe(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
  }
  return out;
}

}  // namespace

class LowerAreaFitTest : public QObject {
  Q_OBJECT
 private slots:
  // Row 16 of the sample plan has a "Can't start before" date, so its date page shows.
  void everyControlShowsInTheColumn() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Program p({}, {QUORVEL_SAMPLE_PLAN});
    QVERIFY(p.tickUntil([&] { return p.plan.taskCount >= 16; }));
    // The window opens at its first size; a window manager keeps it on a small screen.
    p.main.setGeometry(QRect(screen.topLeft(), p.main.size().boundedTo(screen.size())));
    p.main.taskGridPanel().makeCurrent(16, 1);
    p.tick(3);
    QVERIFY(p.main.taskOptions().datePanel()->isVisible());
    const QStringList cut = CutControls(LowerArea(p.main), p.main, p.main.centralWidget()->geometry());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LowerAreaFitTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "lower_area_fit_test.moc"
