#pragma once
#include <QApplication>
#include <QString>

namespace app::ui {
class Prompter;
}  // namespace app::ui

namespace shell::ui {

// The desktop program's application object. An exception that escapes an event
// handler is shown with its message and ends the program with status 1, instead
// of tearing the program down without a word.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  void setPrompter(app::ui::Prompter* prompter) { prompter_ = prompter; }
  bool notify(QObject* receiver, QEvent* event) override;
  // Shows `message` once and asks every running event loop to end with status 1.
  void fail(const QString& message);
  bool failed() const { return failed_; }

 private:
  app::ui::Prompter* prompter_ = nullptr;
  bool failed_ = false;
};

// The message of the exception being handled; call only inside a catch block.
QString CurrentExceptionText();

}  // namespace shell::ui
