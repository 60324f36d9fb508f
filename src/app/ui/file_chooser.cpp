/*
 * Runs Qt's file dialogs for opening and saving: both methods fill a dialog from the request
 * through SetUp, set their own mode and return a path only when the user accepts. Cancelling
 * returns the default answer, whose empty path makes accepted() false.
 */
#include "app/ui/file_chooser.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>

#include "app/help_topics.h"
#include "app/ui/box_owner.h"
#include "app/ui/help_context.h"

namespace app::ui {
namespace {

// Our own dialog, not the desktop's, so the read-only box can sit inside it.
void SetUp(QFileDialog& dialog, const FileDialogRequest& request) {
  // Set before the other properties, as Qt requires; chooseOpen also relies on it for the grid
  // layout.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  SetHelpTopic(dialog, app::help::Files);
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
  dialog.setDefaultSuffix(request.defaultExtension);
  // The folder comes before the name, so that a bare file name is selected inside it.
  if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
  if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
}

}  // namespace

FileDialogAnswer DialogFileChooser::chooseOpen(const FileDialogRequest& request) {
  QFileDialog dialog(BoxOwner(parent_));
  SetUp(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QCheckBox* readOnly = nullptr;
  if (request.readOnlyBox) {
    readOnly = new QCheckBox("Open as &read-only", &dialog);
    readOnly->setObjectName("ReadOnlyBox");
    // Rows count from 0, so with 4 rows the box goes into new row 4; the span of -1 reaches the
    // last column.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
  }
  FileDialogAnswer answer;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
  answer.path = dialog.selectedFiles().first();
  // The pointer stays null when no box was requested, which gives false.
  answer.readOnly = readOnly && readOnly->isChecked();
  return answer;
}

FileDialogAnswer DialogFileChooser::chooseSave(const FileDialogRequest& request) {
  QFileDialog dialog(BoxOwner(parent_));
  SetUp(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Accepts a name that does not exist yet, unlike ExistingFile in chooseOpen.
  dialog.setFileMode(QFileDialog::AnyFile);
  FileDialogAnswer answer;
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    answer.path = dialog.selectedFiles().first();
  return answer;
}

}  // namespace app::ui
