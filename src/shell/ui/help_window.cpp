#include "shell/ui/help_window.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help_topics.h"

namespace shell::ui {

HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent) : QWidget(parent, Qt::Window), folder_(helpFolder) {
  setObjectName("HelpWindow");
  setWindowTitle("Quorvel Help");
  // A topic opened by the program itself (first run, first Tab) leaves the focus where the user types.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(560, 480);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Search for:", this));
  search_ = new QLineEdit(this);
  search_->setObjectName("HelpSearch");
  row->addWidget(search_, 1);
  layout->addLayout(row);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  browser_->setAccessibleName("Help page");
  browser_->setSearchPaths({folder_});
  // Links to the web open in the desktop's browser, not here.
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_, 1);
  connect(search_, &QLineEdit::returnPressed, this, [this] { search(search_->text()); });
}

void HelpWindow::showTopic(int context) {
  const QString page = QString::fromStdString(app::HelpPageFor(context));
  if (folder_.isEmpty() || !QFile::exists(folder_ + "/" + page)) {
    browser_->setHtml(
        "<h1>Quorvel Help</h1><p>The help pages were not found beside the program or in its "
        "share/quorvel folder.</p>");
  } else {
    browser_->setSource(QUrl::fromLocalFile(folder_ + "/" + page));
  }
  present();
}

void HelpWindow::showContents() {
  showTopic(0);
  activateWindow();
}

void HelpWindow::showSearch() {
  showTopic(0);
  activateWindow();
  search_->setFocus();
  search_->selectAll();
}

void HelpWindow::search(const QString& words) {
  const QStringList wanted = words.simplified().split(' ', Qt::SkipEmptyParts);
  QString html = "<h1>Search results</h1><ul>";
  int found = 0;
  const QStringList pages = QDir(folder_).entryList({"*.html"}, QDir::Files, QDir::Name);
  for (const QString& name : pages) {
    QFile file(folder_ + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString page = QString::fromUtf8(file.readAll());
    const QString text = QTextDocumentFragment::fromHtml(page).toPlainText();
    bool all = !wanted.isEmpty();
    for (const QString& word : wanted) all = all && text.contains(word, Qt::CaseInsensitive);
    if (!all) continue;
    const QRegularExpressionMatch title = QRegularExpression("<title>(.*)</title>").match(page);
    html += QString("<li><a href=\"%1\">%2</a></li>").arg(name, title.hasMatch() ? title.captured(1) : name);
    ++found;
  }
  html += "</ul>";
  if (found == 0) html += "<p>No help page contains \"" + words.toHtmlEscaped() + "\".</p>";
  browser_->setHtml(html);
  present();
}

void HelpWindow::present() {
  if (!placed_) placeBesideParent();
  show();
  raise();
}

// The first time it opens, the help goes beside the main window where there is room
// (else over its right part), always inside the screen.
void HelpWindow::placeBesideParent() {
  placed_ = true;
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
  if (!main || !screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = main->frameGeometry();
  QRect target(frame.right() + 1, frame.top(), width(), height());
  if (target.right() > area.right()) target.moveRight(area.right());
  if (target.bottom() > area.bottom()) target.moveBottom(area.bottom());
  target.moveLeft(std::max(target.left(), area.left()));
  target.moveTop(std::max(target.top(), area.top()));
  move(target.topLeft());
}

}  // namespace shell::ui
