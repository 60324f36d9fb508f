/*
 * Measures a button against a list of captions, and supplies row numbers that can serve as such a
 * list.
 */
#include "app/ui/wide_caption_button.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "model/project_data.h"

namespace app::ui {

WideCaptionButton::WideCaptionButton(const QString& text, QStringList captions, QWidget* parent)
    : QPushButton(text, parent), captions_(std::move(captions)) {}

QSize WideCaptionButton::sizeHint() const {
  QSize size = QPushButton::sizeHint();
  QStyleOptionButton option;
  initStyleOption(&option);
  for (const QString& caption : captions_) {
    option.text = caption;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption);
    // expandedTo takes the larger width and the larger height separately, so the hint is never
    // smaller than the present text's own.
    size = size.expandedTo(style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this));
  }
  return size;
}

std::array<int, 9> WidestRowNumbers() {
  // A fifth digit would outgrow these samples, so the build stops instead.
  static_assert(model::MaxTasks <= 9999);
  std::array<int, 9> rows{};
  for (int digit = 1; digit <= 9; ++digit) rows[digit - 1] = digit * 1111;
  return rows;
}

}  // namespace app::ui
