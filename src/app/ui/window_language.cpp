#include "app/ui/window_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/help_topics.h"

namespace app::ui {
namespace {

// Each catalogue says which way its language runs ("LTR" or "RTL"); Qt reads this
// message of it, under this comment, for the layout direction.
struct SourceText {
  const char* source;
  const char* comment;
};
[[maybe_unused]] constexpr SourceText LayoutDirectionMessage = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

QString CatalogueFile(const QString& folder, const QString& code) {
  return QDir(folder).filePath(QStringLiteral("quorvel_%1.qm").arg(code));
}

// The first of the locale's languages that is English or has a catalogue; "" for English.
QString LocaleLanguage(const QString& folder) {
  for (QString name : QLocale::system().uiLanguages()) {
    name.replace(u'-', u'_');
    const QString language = name.section(u'_', 0, 0);
    if (language == u"en" || language == u"C" || language.isEmpty()) return {};
    for (const QString& code : {name, language})
      if (!folder.isEmpty() && QFile::exists(CatalogueFile(folder, code))) return code;
  }
  return {};
}

}  // namespace

WindowLanguage::WindowLanguage(const QString& choice, const QString& folder) {
  const QString code = choice.isEmpty() ? LocaleLanguage(folder) : choice;
  if (code.isEmpty() || code == u"en" || folder.isEmpty()) return;
  auto own = std::make_unique<QTranslator>();
  if (!own->load(CatalogueFile(folder, code))) return;
  language_ = code;
  // Qt's own texts (the standard buttons, the file dialogs) where the system has them.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qt_ = std::move(qt);
  }
  QCoreApplication::installTranslator(own.get());
  own_ = std::move(own);
}

WindowLanguage::~WindowLanguage() {
  if (own_) QCoreApplication::removeTranslator(own_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

QString CatalogueFolder(const QString& programFolder) {
  return QString::fromStdString(app::FindDataFile(programFolder.toStdString(), "translations"));
}

QStringList CatalogueLanguages(const QString& folder) {
  QStringList codes;
  if (folder.isEmpty()) return codes;
  for (const QString& file : QDir(folder).entryList({QStringLiteral("quorvel_*.qm")}, QDir::Files, QDir::Name))
    codes << file.mid(8, file.size() - 8 - 3);
  return codes;
}

QString NativeLanguageName(const QString& code) {
  const QString name = QLocale(code).nativeLanguageName();
  return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

QString ShownText(const char* context, const std::string& english) {
  return QCoreApplication::translate(context, english.c_str());
}

}  // namespace app::ui
