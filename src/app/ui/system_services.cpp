/*
 * Answers the program's questions about the machine from Qt, the account database and environment
 * variables. Nothing is kept between calls, so each answer is looked up again when asked.
 * LocalDateNames stands apart from the class: it works through the SystemServices interface, so it
 * takes a test's names as readily as the real ones, and it turns their zero-based lists into the
 * one-based tables of DateNames.
 */
#include "app/ui/system_services.h"

#include <pwd.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QUrl>

namespace app::ui {

dates::DayNumber RealSystemServices::today() const {
  const QDate d = QDate::currentDate();
  return dates::DateToDayNumber(d.day(), d.month(), d.year());
}

// getpwuid gives null when the user id has no account entry; USER is then the last resort, and an
// unset variable yields an empty string.
QString RealSystemServices::registeredOwner() const {
  if (const passwd* pw = getpwuid(getuid())) {
    // GECOS: the full name is the first comma-separated field.
    const QString full = QString::fromLocal8Bit(pw->pw_gecos).section(',', 0, 0).trimmed();
    // A name field that is empty or only blanks counts as missing, so the login name is used.
    // "Full Name,Room 4" would give "Full Name".
    if (!full.isEmpty()) return full;
    return QString::fromLocal8Bit(pw->pw_name);
  }
  return qEnvironmentVariable("USER");
}

QString RealSystemServices::registeredOrganisation() const { return qEnvironmentVariable("ORGANIZATION"); }

QString RealSystemServices::settingsFolder() const {
  // Named outright so the folder does not depend on the running program's name.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quorvel";
}

QString RealSystemServices::documentsFolder() const {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString RealSystemServices::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString RealSystemServices::recentlyUsedFile() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/recently-used.xbel";
}

QString RealSystemServices::shortDatePattern() const { return QLocale().dateFormat(QLocale::ShortFormat); }

dates::DateNames LocalDateNames(const SystemServices& system) {
  dates::DateNames names;
  const QStringList months = system.localMonthNames();
  const QStringList days = system.localDayNames();
  // List item 0 goes to slot 1. A list shorter than twelve leaves the remaining slots as DateNames
  // made them, and extra items are ignored.
  for (int m = 1; m <= 12 && m <= months.size(); ++m) names.months[m] = months[m - 1].toStdString();
  // The list starts with Sunday, so Sunday lands in slot 1 and Saturday in slot 7.
  for (int d = 1; d <= 7 && d <= days.size(); ++d) names.days[d] = days[d - 1].toStdString();
  return names;
}

QStringList RealSystemServices::localMonthNames() const {
  QStringList names;
  for (int m = 1; m <= 12; ++m) names << QLocale().monthName(m, QLocale::ShortFormat);
  return names;
}

QStringList RealSystemServices::localDayNames() const {
  QStringList names;
  names << QLocale().dayName(7, QLocale::ShortFormat);  // Qt counts Monday as 1, Sunday as 7
  // Monday to Saturday follow the Sunday added above, giving the Sunday-first order that the
  // interface promises and LocalDateNames relies on.
  for (int d = 1; d <= 6; ++d) names << QLocale().dayName(d, QLocale::ShortFormat);
  return names;
}

bool RealSystemServices::printerInstalled() const { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

}  // namespace app::ui

namespace app::ui {

// The desktop starts the program on its own; openUrl only reports whether a handler took it.
bool RealSystemServices::openWithDesktop(const QString& path) {
  // fromLocalFile builds a file URL from a plain path, so characters such as '#' stay part of the
  // name instead of being parsed as URL syntax.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace app::ui
