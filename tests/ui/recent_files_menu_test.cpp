#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/project_file.h"
#include "files/ui/recent_files_menu.h"
#include "support/program_fixture.h"

namespace {

// A saved plan of `tasks` one-day tasks at `path`.
void SavePlan(const QString& path, int tasks) {
  model::ProjectData plan;
  plan.SetStartupDefaults(2453365);
  plan.taskCount = tasks;
  for (int r = 1; r <= tasks; ++r) {
    plan.tasks.name[r] = "Task " + std::to_string(r);
    plan.tasks.duration[r] = 1;
  }
  QVERIFY(files::SaveProject(path.toStdString(), plan).ok);
}

QStringList Shown(Program& p) {
  QStringList shown;
  for (QAction* item : p.main.actions().history)
    if (item->isVisible()) shown << item->text();
  return shown;
}

QString Stored(Program& p, int k) { return p.main.session().settings().read("History", QString("File%1").arg(k)); }

}  // namespace

class RecentFilesMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void aFreshUserSeesNoRecentPlans() {
    Program p;
    QVERIFY(Shown(p).isEmpty());
  }

  // Opened plans go to the top of the menu and of the settings file; choosing
  // one opens it without a dialog and moves it to the top.
  void openedPlansAreListedAndReopenedFromTheMenu() {
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.QVL", b = dir.path() + "/b & c.QVL";
    SavePlan(a, 3);
    SavePlan(b, 4);
    Program p;
    p.main.lifecycle().open(a);
    p.main.lifecycle().open(b);
    QCOMPARE(Shown(p), (QStringList{QString(b).replace("&", "&&"), a}));
    QCOMPARE(Stored(p, 1), b);
    QCOMPARE(Stored(p, 2), a);
    QVERIFY(p.main.actions().history[0]->isEnabled());

    // The plan in hand is unchanged since it was opened: nothing to ask.
    p.prompter.asked.clear();
    p.main.actions().history[1]->trigger();
    p.tick();
    QVERIFY(p.prompter.asked.isEmpty());
    QCOMPARE(QString::fromStdString(p.plan.projectFileName), a);
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(Stored(p, 1), a);
    QCOMPARE(Stored(p, 2), b);
  }

  // Both plans reach the desktop's list, beside what other programs put there.
  void openedPlansReachTheDesktopsRecentList() {
    QTemporaryDir dir;
    const QString a = dir.path() + "/my plan.QVL";
    SavePlan(a, 3);
    Program p;
    const QString xbel = p.system.recentlyUsedFile();
    QFile other(xbel);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"file:///x/notes.txt\"/></xbel>\n");
    other.close();
    p.main.lifecycle().open(a);
    QVERIFY(other.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(other.readAll());
    QVERIFY(text.contains("file:///x/notes.txt"));
    QVERIFY(text.contains("file://" + QString(a).replace(" ", "%20")));
    QVERIFY(text.contains("application/x-quorvel-plan"));
  }

  // A plan that is gone stays in the list; choosing it says it cannot be opened.
  void aVanishedPlanStaysListedAndSaysSo() {
    Program p;
    const QString gone = p.system.folder + "/gone.QVL";
    p.main.session().settings().write("History", "File1", gone);
    p.main.recentFiles().refresh();
    p.main.actions().history[0]->trigger();
    p.tick();
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("INVALID FILE"));
    QCOMPARE(p.prompter.asked[0].text, "Unable to open file: " + gone);
    QCOMPARE(Shown(p), QStringList{gone});
  }

  // The list survives a restart: the next start shows what the last one stored.
  void theListIsReadAtTheNextStart() {
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.QVL";
    SavePlan(a, 3);
    QMap<QString, QString> stored;
    {
      Program p;
      p.main.lifecycle().open(a);
      stored = p.settings.values;
    }
    Program next;
    next.settings.values = stored;
    next.main.recentFiles().refresh();
    QCOMPARE(Shown(next), QStringList{a});
  }
};

QTEST_MAIN(RecentFilesMenuTest)
#include "recent_files_menu_test.moc"
