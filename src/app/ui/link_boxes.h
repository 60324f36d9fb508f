#pragma once
#include <QCheckBox>
#include <QWidget>
#include <string_view>

namespace app::ui {

// Both charts' link boxes: the box that covers every link (`allBox`) and the two narrower
// kinds, "CritDepOnly" and "SelTaskDeps", exclude one another. Called when the box named
// `clicked` in `window` became `on`.
inline void ExcludeLinkBoxes(QWidget& window, const char* allBox, std::string_view clicked, bool on) {
  if (!on) return;
  auto untick = [&window](const char* name) { window.findChild<QCheckBox*>(name)->setChecked(false); };
  if (clicked == allBox) {
    untick("CritDepOnly");
    untick("SelTaskDeps");
  } else if (clicked == "CritDepOnly" || clicked == "SelTaskDeps") {
    untick(allBox);
  }
}

}  // namespace app::ui
