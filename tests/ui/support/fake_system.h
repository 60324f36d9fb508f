#pragma once
#include <QTemporaryDir>

#include "app/ui/system_services.h"

// A fixed system: 25 December 2004, an English locale, the settings and documents
// folder one fresh temporary folder (settings and recent lists of one test never meet another's).
class FakeSystem : public app::ui::SystemServices {
 public:
  QTemporaryDir home;
  dates::DayNumber todayValue = 2453365;
  // A test of what one run leaves for the next names the folder both runs use.
  static inline QString nextFolder;
  QString folder = nextFolder.isEmpty() ? home.path() : nextFolder;

  dates::DayNumber today() const override { return todayValue; }
  QString registeredOwner() const override { return "Pat Planner"; }
  QString registeredOrganisation() const override { return "Acme"; }
  QString settingsFolder() const override { return folder; }
  QString documentsFolder() const override { return folder; }
  // The build tree's program folder, where the help pages and tips are copied.
  QString programFolder() const override { return QUORVEL_PROGRAM_FOLDER; }
  QString recentlyUsedFile() const override { return folder + "/recently-used.xbel"; }
  QString shortDatePattern() const override { return "dd/MM/yyyy"; }
  QStringList localMonthNames() const override {
    return {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  }
  QStringList localDayNames() const override { return {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}; }
  // Printing writes a PDF, so no test waits on a print dialog, unless a test that has a
  // print queue of its own says there is a printer.
  bool printerInstalled() const override { return printer; }
  bool printer = false;
  // Records the files opened; `desktopHandler` false plays a desktop with no program for them.
  bool openWithDesktop(const QString& path) override {
    opened.append(path);
    return desktopHandler;
  }
  QStringList opened;
  bool desktopHandler = true;
};
