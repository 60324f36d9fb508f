// The Gantt and PERT views in their default dock beside the grid, on the screen the
// test runs on: each control shows whole with its caption, "Critical this colr" keeps
// the label of the other colour beside it, and the chart keeps most of the view.
#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "support/program_fixture.h"

namespace {

QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The buttons and labels among the view's controls that show narrower than their
// captions need, or cut at the view's right edge.
QStringList CrampedControls(QWidget& view) {
  QStringList out;
  for (QWidget* control : view.findChildren<QWidget*>()) {
    if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control)) continue;
    // The scale buttons are as narrow as "<<" on purpose.
    if (!control->isVisibleTo(&view) || control->minimumWidth() == control->maximumWidth()) continue;
    const QRect at(control->mapTo(&view, QPoint(0, 0)), control->size());
    if (control->width() < control->sizeHint().width() || at.right() >= view.width())
      out << control->objectName() + " at " + Describe(at) + " needs " + QString::number(control->sizeHint().width());
  }
  return out;
}

}  // namespace

class ChartDockFitTest : public QObject {
  Q_OBJECT
 private slots:
  void eachControlKeepsItsCaptionAndTheChartItsRoom_data() {
    QTest::addColumn<bool>("gantt");
    QTest::newRow("Gantt chart") << true;
    QTest::newRow("PERT chart") << false;
  }
  void eachControlKeepsItsCaptionAndTheChartItsRoom() {
    QFETCH(bool, gantt);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Program p({}, {QUORVEL_SAMPLE_PLAN});
    QVERIFY(p.tickUntil([&] { return p.plan.taskCount >= 16; }));
    p.main.setGeometry(QRect(screen.topLeft(), p.main.size().boundedTo(screen.size())));
    // The calendar shares the column, as it does on the first start.
    if (!p.main.actions().calendar->isChecked()) p.main.actions().calendar->trigger();
    QAction* button = gantt ? p.main.actions().gantt : p.main.actions().pert;
    if (!button->isChecked()) button->trigger();
    p.tick(3);
    app::ui::ChartWindowFrame& view = gantt ? static_cast<app::ui::ChartWindowFrame&>(*p.main.ganttWindow())
                                            : static_cast<app::ui::ChartWindowFrame&>(*p.main.pertWindow());
    QVERIFY(view.isVisible());
    auto* dock = qobject_cast<QDockWidget*>(view.parentWidget());
    QVERIFY(dock);
    auto* critical = view.findChild<QAbstractButton*>("ShowCritical");
    auto* marginal = view.findChild<QLabel*>("MarginLabel");
    // The default width, then every width the user may drag the dock to.
    QList<int> widths{dock->width()};
    for (int width = view.minimumWidth(); width <= p.main.width() / 2; width += 9) widths << width;
    for (const int width : widths) {
      p.main.resizeDocks({dock}, {width}, Qt::Horizontal);
      p.tick();
      const QString at = QString(" in a view %1 wide").arg(view.width());
      const QStringList cramped = CrampedControls(view);
      QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join("\n") + at));
      const QRect box(critical->mapTo(&view, QPoint(0, 0)), critical->size());
      const QRect label(marginal->mapTo(&view, QPoint(0, 0)), marginal->size());
      QVERIFY2(label.left() > box.right() && label.left() - box.right() <= 8 && box.top() <= label.center().y() &&
                   label.center().y() <= box.bottom(),
               qPrintable(Describe(box) + " then " + Describe(label) + at));
      QVERIFY2(view.chart()->height() >= view.height() / 2,
               qPrintable(QString("chart %1 of a view %2 high").arg(view.chart()->height()).arg(view.height()) + at));
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ChartDockFitTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "chart_dock_fit_test.moc"
