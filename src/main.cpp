#include <QScreen>

#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "app/version.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/guarded_application.h"
#include "shell/ui/main_window.h"
#include "shell/ui/termination_signals.h"

int main(int argc, char** argv) {
  shell::ui::GuardedApplication application(argc, argv);
  QApplication::setApplicationName("quorvel");
  QApplication::setApplicationDisplayName(app::ApplicationTitle);

  app::ui::RealSystemServices system;
  app::ui::MessageBoxPrompter prompter;
  application.setPrompter(&prompter);
  try {
    shell::ui::ApplicationShell shell(system, prompter, QApplication::arguments().mid(1));

    MainWindow& main = shell.mainWindow();
    prompter.setParentWidget(&main);
    if (const QScreen* screen = main.screen()) main.move(screen->availableGeometry().center() - main.rect().center());
    main.show();
    QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
    QObject::connect(&main, &MainWindow::closed, &application, &QApplication::quit, Qt::QueuedConnection);
    // Logout or shutdown ends the run as a close would, keeping unsaved work for the next start.
    shell::ui::TerminationSignals termination;
    QObject::connect(&termination, &shell::ui::TerminationSignals::received, &main, &MainWindow::closeUnattended);
    const int status = application.exec();
    prompter.setParentWidget(nullptr);
    return status;
  } catch (...) {
    // Start-up failed (or the windows could not be taken down): say why before ending.
    prompter.setParentWidget(nullptr);
    application.fail(shell::ui::CurrentExceptionText());
    return 1;
  }
}
