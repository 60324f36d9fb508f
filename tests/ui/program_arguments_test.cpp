// How quorvel takes its command line: help and the version on stdout, a refusal for an
// option it does not know, the schedule or one line without a display, and a plan named
// by bytes that are not UTF-8.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/local_path.h"
#include "files/project_file.h"
#include "support/program_fixture.h"

namespace {

const QString Quorvel = QStringLiteral(QUORVEL_PROGRAM_FOLDER "/quorvel");

struct Ran {
  int status = -1;
  QString out, err;
};

// Runs `program` with `arguments`; without a display when `display` is false.
Ran Run(const QString& program, const QStringList& arguments, bool display = true) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!display) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  } else {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  }
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class ProgramArgumentsTest : public QObject {
  Q_OBJECT
 private slots:
  void helpAndVersionGoToStdout_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("starts");
    QTest::newRow("--help") << QStringList{"--help"} << true << "Usage: ";
    QTest::newRow("-h without a display") << QStringList{"-h"} << false << "Usage: ";
    QTest::newRow("--version") << QStringList{"--version"} << true << "quorvel Version 2.0e\n";
    QTest::newRow("-v without a display") << QStringList{"-v"} << false << "quorvel Version 2.0e\n";
  }
  void helpAndVersionGoToStdout() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(QString, starts);
    const Ran ran = Run(Quorvel, arguments, display);
    QCOMPARE(ran.status, 0);
    QVERIFY2(ran.out.startsWith(starts), qPrintable(ran.out));
    if (!display) QCOMPARE(ran.err, QString());  // offscreen Qt may warn of its runtime folder
    if (arguments.first() == "--help") QVERIFY(ran.out.contains("[PLAN]"));
  }

  // An option is never taken for a plan's name.
  void anUnknownOptionIsRefused() {
    const Ran ran = Run(Quorvel, {"--bogus"});
    QCOMPARE(ran.status, 2);
    QVERIFY2(ran.err.contains("Unknown option 'bogus'") && ran.err.contains("quorvel --help"), qPrintable(ran.err));
    QCOMPARE(ran.out, QString());
  }

  // Without a display the plan's schedule is printed by the tool beside the program; a
  // program without the tool beside it, or a display that cannot be reached, says in one
  // line what it needs.
  void withoutADisplayTheScheduleOrOneLine() {
    Ran ran = Run(Quorvel, {QUORVEL_SAMPLE_PLAN}, false);
    QCOMPARE(ran.status, 0);
    QVERIFY2(ran.out.startsWith("Small House\n") && ran.out.contains("Early Start"), qPrintable(ran.out));
    QCOMPARE(ran.err.count('\n'), 1);

    QTemporaryDir dir;
    const QString alone = dir.filePath("quorvel");
    QVERIFY(QFile::copy(Quorvel, alone));
    ran = Run(alone, {QUORVEL_SAMPLE_PLAN}, false);
    QCOMPARE(ran.status, 2);
    QCOMPARE(ran.out, QString());
    QCOMPARE(ran.err.count('\n'), 1);
    QVERIFY2(ran.err.contains("needs a display") && ran.err.contains("quorvel-cli"), qPrintable(ran.err));

    QProcess unreachable;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":219");
    unreachable.setProcessEnvironment(environment);
    unreachable.start(Quorvel, {QUORVEL_SAMPLE_PLAN});
    QVERIFY(unreachable.waitForFinished(60000));
    QCOMPARE(unreachable.exitStatus(), QProcess::NormalExit);
    QCOMPARE(unreachable.exitCode(), 2);
    const QString said = QString::fromUtf8(unreachable.readAllStandardError());
    QVERIFY2(said.endsWith("\n") && said.count('\n') == 1 && said.contains("needs a display"), qPrintable(said));
  }

  // A name keeps its bytes on the way from the command line to the open, as the system has it.
  void namesThatAreNotUtf8KeepTheirBytes() {
    const std::string cases[] = {"plain.QVL", "caf\xc3\xa9.QVL", "latin\xe9.QVL", "stray\xff\xfe.QVL",
                                 "cut\xe2\x82.QVL"};
    for (const std::string& name : cases) QCOMPARE(app::ui::LocalPath(app::ui::PathFromLocal(name)), name);
    QCOMPARE(app::ui::PathFromLocal("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
  }

  void aPlanWhoseNameIsNotUtf8Opens() {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/Pl\xe4ne \xff.QVL";
    auto plan = std::make_unique<model::ProjectData>();
    plan->SetStartupDefaults(2461102);
    plan->taskCount = 2;
    plan->tasks.name[1] = "Dig";
    plan->tasks.name[2] = "Pour";
    plan->tasks.duration[1] = plan->tasks.duration[2] = 3;
    QVERIFY(files::SaveProject(path, *plan).ok);

    // The name reaches the window split at its space, as a file manager gives it.
    const QString name = app::ui::PathFromLocal(path);
    Program p({}, name.split(' '));
    p.tick(shell::ui::WindowLifecycle::OpenAfterTicks + 1);
    QCOMPARE(p.prompter.asked.size(), 0);
    QCOMPARE(p.plan.projectFileName, path);
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Pour"));
  }
};

QTEST_MAIN(ProgramArgumentsTest)
#include "program_arguments_test.moc"
