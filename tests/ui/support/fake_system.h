#pragma once
#include "app/ui/system_services.h"

// A fixed system: 25 December 2004, an English locale, folders under /tmp.
class FakeSystem : public app::ui::SystemServices {
 public:
  dates::DayNumber todayValue = 2453365;
  QString folder = "/tmp";

  dates::DayNumber today() const override { return todayValue; }
  QString registeredOwner() const override { return "Pat Planner"; }
  QString registeredOrganisation() const override { return "Acme"; }
  QString settingsFolder() const override { return folder; }
  QString documentsFolder() const override { return folder; }
  QString programFolder() const override { return folder; }
  QString shortDatePattern() const override { return "dd/MM/yyyy"; }
  QStringList localMonthNames() const override {
    return {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  }
  QStringList localDayNames() const override { return {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}; }
};
