#pragma once
#include <QObject>

#include "app/ui/shared_rows.h"
#include "dates/date_format.h"
#include "style/colour_items.h"

namespace app::ui {

// How the windows write dates and which colours they draw in: the user's choices for
// the whole run, stored with the settings, not in the plan. Every change comes through
// a setter here, and the views redraw on its signals.
class DisplaySettings : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  const dates::DateFormat& dateFormat() const { return dateFormat_; }
  void setDateType(int type);
  void setDateNames(const dates::DateNames& names);

  const style::ColourTable& colours() const { return colours_; }
  void setColour(int item, style::Colour colour);
  void setColours(const style::ColourTable& colours);
  // The colour dialog's own colours: nothing else shows them, so they change without a notice.
  style::CustomColours& customColours() { return customColours_; }
  const style::CustomColours& customColours() const { return customColours_; }
  // The task grid's rows, which the Gantt chart beside it shows too.
  SharedRows& rows() { return rows_; }

 signals:
  void dateFormatChanged();
  void coloursChanged();

 private:
  dates::DateFormat dateFormat_;
  style::ColourTable colours_;
  style::CustomColours customColours_;
  SharedRows rows_;
};

}  // namespace app::ui
