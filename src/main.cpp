#include <unistd.h>

#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/ui/local_path.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "app/ui/window_language.h"
#include "app/version.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/guarded_application.h"
#include "shell/ui/main_window.h"
#include "shell/ui/termination_signals.h"

namespace {

constexpr int ExitUsage = 2;

constexpr const char* NoDisplayText =
    "quorvel: the window needs a display (DISPLAY or WAYLAND_DISPLAY); without one, "
    "'quorvel-cli show PLAN' prints a plan's schedule in the terminal\n";
constexpr const char* ScheduleInsteadText =
    "quorvel: no display for the window (DISPLAY or WAYLAND_DISPLAY); the schedule from 'quorvel-cli show':\n";

// Whether the window can be shown: a display named, or a platform chosen for Qt.
bool DisplayNamed(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  }
  return false;
}

// While the application connects to the display, Qt's own messages wait: a display that
// cannot be reached ends the program with the one line above instead of Qt's abort.
QtMessageHandler previousHandler = nullptr;
std::vector<std::tuple<QtMsgType, QString>>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(NoDisplayText, stderr);
    std::_Exit(ExitUsage);
  }
  if (heldMessages) heldMessages->emplace_back(type, text);
}

std::unique_ptr<shell::ui::GuardedApplication> ConnectToDisplay(int& argc, char** argv) {
  std::vector<std::tuple<QtMsgType, QString>> held;
  heldMessages = &held;
  previousHandler = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<shell::ui::GuardedApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  heldMessages = nullptr;
  for (const auto& [type, text] : held) {
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  return application;
}

struct Arguments {
  bool done = false;  // help, the version or a refusal was printed
  int status = 0;
  QStringList plan;
  std::string planBytes;  // the plan's words as given, joined
};

Arguments Finished(int status) {
  Arguments finished;
  finished.done = true;
  finished.status = status;
  return finished;
}

// --help, --version and the plan to open. The plan's words are taken as the bytes given,
// so a name that is not UTF-8 still opens; several words are one name split at its spaces.
Arguments ReadArguments(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "main",
      "Quorvel, a critical-path project planner: tasks, links, float, Gantt and PERT charts.\n"
      "For plans in a terminal, see quorvel-cli."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("plan", QCoreApplication::translate("main", "The plan file (.QVL) to open."), "[PLAN]");
  Arguments read;
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "quorvel: %s\nTry 'quorvel --help'.\n", qPrintable(parser.errorText()));
    return Finished(ExitUsage);
  }
  if (parser.isSet("help")) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return Finished(0);
  }
  if (parser.isSet("version")) {
    std::printf("quorvel %s\n", app::VersionText);
    return Finished(0);
  }
  // Qt's own options are gone from argv by now; what is left beside ours is the plan.
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (!optionsEnded && word == "--") optionsEnded = true;
    else if (optionsEnded || word == "-" || word.empty() || word[0] != '-') {
      read.plan << app::ui::PathFromLocal(word);
      read.planBytes += (read.planBytes.empty() ? "" : " ") + word;
    }
  }
  if (read.plan.size() != parser.positionalArguments().size()) read.plan = parser.positionalArguments();
  return read;
}

// Without a display the plan's schedule goes to the terminal, as quorvel-cli beside the
// program prints it (the sample plan when none is named); only without that tool does
// the program end with the one line of what it needs.
int WithoutDisplay(const Arguments& arguments) {
  const std::string tool = QDir(QCoreApplication::applicationDirPath()).filePath("quorvel-cli").toStdString();
  if (access(tool.c_str(), X_OK) != 0) {
    std::fputs(NoDisplayText, stderr);
    return ExitUsage;
  }
  std::fputs(ScheduleInsteadText, stderr);
  std::fflush(stderr);
  std::vector<const char*> words = {tool.c_str(), "show"};
  if (!arguments.plan.isEmpty()) words.insert(words.end(), {"--", arguments.planBytes.c_str()});
  words.push_back(nullptr);
  execv(tool.c_str(), const_cast<char* const*>(words.data()));
  std::fputs(NoDisplayText, stderr);
  return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // Help and the version need no display; Qt's message without one is not for people.
  const bool display = DisplayNamed(argc, argv);
  std::unique_ptr<QCoreApplication> withoutDisplay;
  std::unique_ptr<shell::ui::GuardedApplication> application;
  if (display) application = ConnectToDisplay(argc, argv);
  else withoutDisplay = std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName("quorvel");
  QCoreApplication::setApplicationVersion(app::VersionText);
  // The help in the locale's language; the window's own choice is read with the settings.
  auto helpLanguage = std::make_unique<app::ui::WindowLanguage>(
      QString(), app::ui::CatalogueFolder(QCoreApplication::applicationDirPath()));
  const Arguments arguments = ReadArguments(argc, argv);
  helpLanguage.reset();
  if (arguments.done) return arguments.status;
  if (!display) return WithoutDisplay(arguments);
  QApplication::setApplicationDisplayName(app::ApplicationTitle);

  app::ui::RealSystemServices system;
  app::ui::MessageBoxPrompter prompter;
  application->setPrompter(&prompter);
  try {
    shell::ui::ApplicationShell shell(system, prompter, arguments.plan);

    MainWindow& main = shell.mainWindow();
    prompter.setParentWidget(&main);
    if (const QScreen* screen = main.screen()) main.move(screen->availableGeometry().center() - main.rect().center());
    main.show();
    QObject::connect(application.get(), &QApplication::lastWindowClosed, application.get(), &QApplication::quit);
    QObject::connect(&main, &MainWindow::closed, application.get(), &QApplication::quit, Qt::QueuedConnection);
    // Logout or shutdown ends the run as a close would, keeping unsaved work for the next start.
    shell::ui::TerminationSignals termination;
    QObject::connect(&termination, &shell::ui::TerminationSignals::received, &main, &MainWindow::closeUnattended);
    const int status = application->exec();
    prompter.setParentWidget(nullptr);
    return status;
  } catch (...) {
    // Start-up failed (or the windows could not be taken down): say why before ending.
    prompter.setParentWidget(nullptr);
    application->fail(shell::ui::CurrentExceptionText());
    return 1;
  }
}
