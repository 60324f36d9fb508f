/*
 * Builds the objects the application runs on, in order of dependence: file chooser and settings,
 * window language, plan session, main window. A chooser or settings object passed in is used but
 * not owned; otherwise the shell creates its own. The destructor takes them down explicitly,
 * windows first.
 */
#include "shell/ui/application_shell.h"

#include "app/ui/file_chooser.h"
#include "app/ui/plan_session.h"
#include "app/ui/settings_access.h"
#include "app/ui/system_services.h"
#include "app/ui/window_language.h"
#include "shell/ui/main_window.h"

namespace shell::ui {

ApplicationShell::ApplicationShell(app::ui::SystemServices& system, app::ui::Prompter& prompter,
                                   const QStringList& arguments, bool startTick, app::ui::FileChooser* chooser,
                                   app::ui::SettingsAccess* settings) {
  // Set only when the shell makes its own chooser. The dialogs need the main window as their
  // parent, which exists only at the end of this constructor.
  auto* dialogs = chooser ? nullptr : new app::ui::DialogFileChooser;
  if (!chooser) ownChooser_.reset(chooser = dialogs);
  if (!settings)
    ownSettings_.reset(settings = new app::ui::ProfileSettings(system.settingsFolder(), system.documentsFolder()));
  // Before any window is made, so that every text is made in it.
  language_ = std::make_unique<app::ui::WindowLanguage>(settings->read(app::ui::LanguageSection, app::ui::LanguageKey),
                                                        app::ui::CatalogueFolder(system.programFolder()));
  session_ = std::make_unique<app::ui::PlanSession>(system, prompter);
  session_->setFileServices(*chooser, *settings);
  mainWindow_ = std::make_unique<MainWindow>(*session_, arguments, startTick);
  if (dialogs) dialogs->setParentWidget(mainWindow_.get());
}

// The windows go before the session they show.
ApplicationShell::~ApplicationShell() {
  mainWindow_.reset();
  // The session was given the chooser and the settings, so it goes before both of them.
  session_.reset();
  ownSettings_.reset();
  ownChooser_.reset();
  language_.reset();
}

GanttWindow& ApplicationShell::ganttWindow() { return *mainWindow_->ganttWindow(); }
PertWindow& ApplicationShell::pertWindow() { return *mainWindow_->pertWindow(); }

}  // namespace shell::ui
