#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class QTranslator;

namespace app::ui {

// The settings key of the chosen window language: a language code, or "" (also when
// missing) to follow the locale.
inline constexpr const char* LanguageSection = "Setup";
inline constexpr const char* LanguageKey = "Language";

// The window's texts in one language for the run: the program's catalogue and Qt's own
// (the standard buttons), installed into the application while this lives. The layout
// direction follows the catalogue, as Qt has it: a right-to-left language's catalogue
// says so, and a language without a catalogue stays English and left to right.
class WindowLanguage {
 public:
  // `choice` is a language code ("de"), "en" for the program's own English, or "" for
  // the locale's languages in order (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
  // `folder` holds the catalogues (quorvel_<code>.qm); "" when none was found.
  WindowLanguage(const QString& choice, const QString& folder);
  ~WindowLanguage();
  WindowLanguage(const WindowLanguage&) = delete;
  WindowLanguage& operator=(const WindowLanguage&) = delete;

  // The code of the catalogue in use, "" while the texts are English.
  const QString& language() const { return language_; }

 private:
  std::unique_ptr<QTranslator> own_;
  std::unique_ptr<QTranslator> qt_;
  QString language_;
};

// The folder of the catalogues beside the program or in its share folder; "" when none.
QString CatalogueFolder(const QString& programFolder);
// The languages there are catalogues for in `folder`, by code, sorted.
QStringList CatalogueLanguages(const QString& folder);
// A language's name as its speakers write it ("Deutsch").
QString NativeLanguageName(const QString& code);

// A text of the core's tables (marked there with QUORVEL_SHOWN_TEXT) in the window's
// language; the English as it stands where the catalogue has none.
QString ShownText(const char* context, const std::string& english);

}  // namespace app::ui
