#pragma once
#include <QString>
#include <QStringList>

#include "dates/date_format.h"
#include "dates/day_number.h"

namespace app::ui {

// What the program asks of the system, behind one interface so tests need no real system.
class SystemServices {
 public:
  virtual ~SystemServices() = default;
  virtual dates::DayNumber today() const = 0;
  // The account's full name, else the login name.
  virtual QString registeredOwner() const = 0;
  // $ORGANIZATION, else empty.
  virtual QString registeredOrganisation() const = 0;
  // Where "quorvel.key" lives first; the documents folder is the fallback.
  virtual QString settingsFolder() const = 0;
  virtual QString documentsFolder() const = 0;
  // The folder of the running program.
  virtual QString programFolder() const = 0;
  // The desktop's shared list of recently used files (recently-used.xbel).
  virtual QString recentlyUsedFile() const = 0;
  // The locale's short date pattern and abbreviated names (12 months, 7 days from Sunday).
  virtual QString shortDatePattern() const = 0;
  virtual QStringList localMonthNames() const = 0;
  virtual QStringList localDayNames() const = 0;
  // A printer is installed; without one, printing writes a PDF file instead.
  virtual bool printerInstalled() const = 0;
  // Opens `path` with the desktop's program for its type; false when none could be started.
  virtual bool openWithDesktop(const QString& path) = 0;
};

// The locale's month and day names from `system`, as the date names take them.
dates::DateNames LocalDateNames(const SystemServices& system);

class RealSystemServices : public SystemServices {
 public:
  dates::DayNumber today() const override;
  QString registeredOwner() const override;
  QString registeredOrganisation() const override;
  QString settingsFolder() const override;
  QString documentsFolder() const override;
  QString programFolder() const override;
  QString recentlyUsedFile() const override;
  QString shortDatePattern() const override;
  QStringList localMonthNames() const override;
  QStringList localDayNames() const override;
  bool printerInstalled() const override;
  bool openWithDesktop(const QString& path) override;
};

}  // namespace app::ui
