#include <QApplication>
#include <QScreen>

#include "app/ui/application_shell.h"
#include "app/ui/main_window.h"
#include "app/ui/prompter.h"
#include "app/ui/system_services.h"
#include "app/version.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("quorvel");
  QApplication::setApplicationDisplayName(app::ApplicationTitle);

  app::ui::RealSystemServices system;
  app::ui::MessageBoxPrompter prompter;
  app::ui::ApplicationShell shell(system, prompter, QApplication::arguments().mid(1));

  TQuorvelF1& main = shell.mainWindow();
  prompter.setParentWidget(&main);
  if (const QScreen* screen = main.screen()) main.move(screen->availableGeometry().center() - main.rect().center());
  main.show();
  QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
  return application.exec();
}
