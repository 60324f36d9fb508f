#pragma once
#include <QString>

class QWidget;

namespace app::ui {

// What an open or save dialog shows.
struct FileDialogRequest {
  QString title;
  QString filter;            // "Quorvel Project Files(*.QVL)"
  QString defaultExtension;  // without the dot: "QVL"
  QString folder;            // where the dialog starts; empty: the current folder
  QString suggestedName;     // the file name offered
  bool readOnlyBox = false;  // the open dialog's "Open as read-only" box
};

// The user's answer: an empty path when the dialog was cancelled.
struct FileDialogAnswer {
  QString path;
  bool readOnly = false;  // the read-only box was ticked
  bool accepted() const { return !path.isEmpty(); }
};

// Every open and save dialog of the program goes through a FileChooser, so tests can answer them.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual FileDialogAnswer chooseOpen(const FileDialogRequest& request) = 0;
  virtual FileDialogAnswer chooseSave(const FileDialogRequest& request) = 0;
};

// The real dialogs.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  void setParentWidget(QWidget* parent) { parent_ = parent; }
  FileDialogAnswer chooseOpen(const FileDialogRequest& request) override;
  FileDialogAnswer chooseSave(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace app::ui
