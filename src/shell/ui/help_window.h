#pragma once
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;
class QTextBrowser;

namespace shell::ui {

// Our own help pages in a browser window, opened by contents, search or context number.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // `helpFolder` holds index.html and the topic pages ("" when none was found). The
  // window never opens over the columns of `keepClear` (the task grid) when given.
  explicit HelpWindow(const QString& helpFolder, QWidget* parent = nullptr, const QTableView* keepClear = nullptr);

  // Asked for by the user: the window comes to the front with the focus.
  void showContents();
  // The page behind a help context number; the contents for a number without one.
  void showTopic(int context);
  // The same, asked for by the user (F1): the window comes to the front with the focus.
  void showAskedTopic(int context);
  // The contents with the search box ready for a word.
  void showSearch();
  // Lists the pages that contain every word of `words`.
  void search(const QString& words);
  QTextBrowser* browser() const { return browser_; }
  QLineEdit* searchBox() const { return search_; }

 private:
  void present();
  void stayUsableBesideModalDialog();
  void placeBesideParent();

  QString folder_;
  const QTableView* keepClear_;
  bool placed_ = false;
  QPushButton* back_;
  QPushButton* forward_;
  QLineEdit* search_;
  QTextBrowser* browser_;
};

}  // namespace shell::ui
