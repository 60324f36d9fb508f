#pragma once
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <QtTest>

#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "app/version.h"
#include "editing/ui/task_grid_panel.h"
#include "fake_system.h"
#include "files/project_file.h"
#include "memory_settings.h"
#include "model/project_data.h"
#include "scripted_file_chooser.h"
#include "scripted_prompter.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/status_tick.h"
#include "shell/ui/window_lifecycle.h"

// Saves a plan of tasks named `names` (one-day tasks, dated 25 December 2004) at `path`.
// A panel or view of the main window in its dock: inside the window, beside the task
// grid's column and never over it.
inline bool DockedBesideTheGrid(const QMainWindow& main, const QWidget& content) {
  const auto* dock = qobject_cast<const QDockWidget*>(content.parentWidget());
  if (!dock || dock->isFloating()) return false;
  const QRect place = dock->geometry();
  return main.rect().contains(place) && !place.intersects(main.centralWidget()->geometry());
}

// Moves the pointer, with no button held, onto `at` in `widget` and waits until the move
// has reached it: on a real X server the server moves the pointer and its event comes
// back later, while the offscreen platform delivers it at once.
inline void MovePointer(QWidget& widget, QPoint at) {
  // A move to where the pointer already is makes no event: it comes from beside first.
  if (QCursor::pos() == widget.mapToGlobal(at)) MovePointer(widget, at + QPoint(at.x() > 0 ? -1 : 1, 0));
  // Seen by the application: a widget that does not track the mouse is not sent the move.
  struct Arrival : QObject {
    QWidget* widget;
    QPoint at;
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (watched == widget && event->type() == QEvent::MouseMove &&
          static_cast<QMouseEvent*>(event)->position().toPoint() == at)
        seen = true;
      return false;
    }
  } arrival;
  arrival.widget = &widget;
  arrival.at = at;
  qApp->installEventFilter(&arrival);
  QTest::mouseMove(&widget, at);
  if (!QTest::qWaitFor([&] { return arrival.seen; }))
    qWarning("the pointer's move never reached the widget");
}

inline bool SavePlanFile(const QString& path, const QStringList& names) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(2453365);
  plan->taskCount = static_cast<int32_t>(names.size());
  for (int r = 1; r <= plan->taskCount; ++r) plan->tasks.name[r] = names[r - 1].toStdString();
  return files::SaveProject(path.toStdString(), *plan).ok;
}

// One started program, shown, with a plan of named one-day tasks and row 1 current.
// Time passes only through tick(): the 100 ms timer is not started.
struct Program {
  FakeSystem system;
  ScriptedPrompter prompter;
  ScriptedFileChooser chooser;
  MemorySettings settings;
  shell::ui::ApplicationShell shell;
  MainWindow& main;
  model::ProjectData& plan;

  // A returning user has been welcomed and turned the tip of the day off; a new
  // user (`returningUser` false) starts with no settings at all.
  explicit Program(const QStringList& names = {}, const QStringList& arguments = {}, bool returningUser = true)
      : shell(system, prompter, arguments, false, &chooser, &settings),
        main(shell.mainWindow()),
        plan(shell.session().plan()) {
    if (returningUser) {
      settings.write("Setup", "welcomed", app::VersionText);
      settings.write("Setup", "TipOnStart", "FALSE");
    }
    if (!names.isEmpty()) {
      plan.taskCount = names.size();
      for (int r = 1; r <= plan.taskCount; ++r) {
        plan.tasks.name[r] = names[r - 1].toStdString();
        plan.tasks.duration[r] = 1;
        plan.tasks.earlyStart[r] = plan.tasks.lateStart[r] = plan.projectStart;
        plan.tasks.earlyFinish[r] = plan.tasks.lateFinish[r] = plan.projectStart;
      }
    }
    main.show();
    // A window manager maps the window in its own time; events before then are lost.
    if (!QTest::qWaitForWindowExposed(&main)) qWarning("the main window was never shown");
    main.session().notifyPlanChanged();
    main.taskGridPanel().makeCurrent(1, 1);
    tick(shell::ui::WindowLifecycle::ShowAfterTicks);
  }
  // `count` ticks of the status tick, each after the events that were waiting.
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      QCoreApplication::processEvents();
      main.statusTick().onTick();
    }
    QCoreApplication::processEvents();
  }
  // Ticks until `done` holds, at most `limit` times; returns whether it holds.
  template <typename Done>
  bool tickUntil(Done done, int limit = 30) {
    for (int i = 0; i < limit && !done(); ++i) tick();
    return done();
  }
  // Tasks named "A", "B", ... for tests where only the count matters.
  static QStringList Letters(int count) {
    QStringList names;
    for (int r = 0; r < count; ++r) names << QString(QChar('A' + r % 26));
    return names;
  }
  ~Program() {
    // Leave without the exit question.
    main.windowState().closing = true;
    prompter.queue(app::ui::Prompter::Ok);
    main.close();
  }

  app::ui::StringGrid& grid() { return *main.taskGrid(); }
  void link(int dependent, int precedent) {
    const int i = ++plan.linkCount;
    plan.links.dependent[i] = dependent;
    plan.links.precedent[i] = precedent;
    plan.links.lagFS[i] = 0;
    plan.links.lagSS[i] = plan.links.lagFF[i] = model::LagUnused;
    plan.links.linkClass[i] = 1;
  }
  bool hasLink(int dependent, int precedent) const {
    for (int i = 1; i <= plan.linkCount; ++i)
      if (plan.links.dependent[i] == dependent && plan.links.precedent[i] == precedent) return true;
    return false;
  }
  QWidget* editor() { return grid().editor(); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor() ? editor() : static_cast<QWidget*>(&grid()), key, modifiers);
  }
  QPoint cellCentre(int col, int row) { return grid().cellRect(col, row).center(); }
  QColor pixel(int col, int row, QPoint offset = {3, 3}) {
    const QImage image = grid().viewport()->grab().toImage();
    return image.pixelColor(grid().cellRect(col, row).topLeft() + offset);
  }
};
