#pragma once
#include <QList>

#include "app/ui/file_chooser.h"

// Answers open and save dialogs from a queue and records every request.
class ScriptedFileChooser : public app::ui::FileChooser {
 public:
  struct Shown {
    bool save;
    app::ui::FileDialogRequest request;
  };

  // An empty path answers as Cancel.
  void queue(const QString& path, bool readOnly = false) { answers_.append({path, readOnly}); }
  app::ui::FileDialogAnswer chooseOpen(const app::ui::FileDialogRequest& request) override {
    return answer(false, request);
  }
  app::ui::FileDialogAnswer chooseSave(const app::ui::FileDialogRequest& request) override {
    return answer(true, request);
  }
  int pending() const { return answers_.size(); }

  QList<Shown> shown;

 private:
  // Unscripted dialogs are cancelled, so no test hangs on one.
  app::ui::FileDialogAnswer answer(bool save, const app::ui::FileDialogRequest& request) {
    shown.append({save, request});
    return answers_.isEmpty() ? app::ui::FileDialogAnswer{} : answers_.takeFirst();
  }
  QList<app::ui::FileDialogAnswer> answers_;
};
