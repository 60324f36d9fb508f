#include "shell/ui/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "app/help_topics.h"
#include "shell/ui/clear_placement.h"

namespace shell::ui {

HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent, const QTableView* keepClear)
    : QWidget(parent, Qt::Window), folder_(helpFolder), keepClear_(keepClear) {
  setObjectName("HelpWindow");
  setWindowTitle("Quorvel Help");
  // A topic opened by the program itself (the first-run page) leaves the focus where the user types.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(560, 480);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  // A page's links lead on; these lead back.
  back_ = new QPushButton("&Back", this);
  back_->setObjectName("HelpBack");
  forward_ = new QPushButton("&Forward", this);
  forward_->setObjectName("HelpForward");
  auto* contents = new QPushButton("C&ontents", this);
  contents->setObjectName("HelpContents");
  for (QPushButton* button : {back_, forward_, contents}) row->addWidget(button);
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
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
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

void HelpWindow::showContents() { showAskedTopic(app::help::Contents); }

void HelpWindow::showAskedTopic(int context) {
  showTopic(context);
  stayUsableBesideModalDialog();
  activateWindow();
}

// An open dialog blocks every window but its own; the help asked for from it becomes one
// of its windows (its transient child, as Qt and the window manager count them), so it
// can be read and scrolled over the dialog, and goes back when the dialog closes.
void HelpWindow::stayUsableBesideModalDialog() {
  QWindow* mine = windowHandle();
  QWidget* modal = QApplication::activeModalWidget();
  if (!mine || !modal || !modal->windowHandle() || mine->transientParent() == modal->windowHandle()) return;
  QWindow* home = mine->transientParent();
  mine->setTransientParent(modal->windowHandle());
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    connect(
        dialog, &QDialog::finished, this,
        [this, home = QPointer<QWindow>(home)] {
          if (windowHandle()) windowHandle()->setTransientParent(home);
        },
        Qt::SingleShotConnection);
  }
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

// The first time it opens, the help goes beside the main window where the screen has
// room, smaller if it must be; else over the window but clear of the task grid's columns.
void HelpWindow::placeBesideParent() {
  placed_ = true;
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
  if (!main || !screen) return;
  const QRect area = screen->availableGeometry();
  const QRect mainFrame = main->frameGeometry();
  // The window manager frames this window as it frames the main window.
  const QSize frame = mainFrame.size() - main->size();
  const QSize whole = size() + frame;
  // Smaller than this, a page is hardly readable.
  const QSize smallest = minimumSizeHint().expandedTo(QSize(320, 200)) + frame;
  QRect target = PlaceClearOf(whole, smallest, area, mainFrame);
  if (target.isEmpty() && keepClear_) target = PlaceClearOf(whole, smallest, area, GridColumnsArea(*keepClear_));
  if (target.isEmpty()) {
    target = QRect(QPoint(mainFrame.right() + 1, mainFrame.top()), whole);
    if (target.right() > area.right()) target.moveRight(area.right());
    if (target.bottom() > area.bottom()) target.moveBottom(area.bottom());
    target.moveLeft(std::max(target.left(), area.left()));
    target.moveTop(std::max(target.top(), area.top()));
  }
  resize(target.size() - frame);
  move(target.topLeft());
}

}  // namespace shell::ui
