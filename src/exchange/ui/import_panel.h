#pragma once
#include <QFrame>
#include <QString>

#include "exchange/import_source.h"
#include "exchange/import_tasks.h"

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace app::ui {
class PlanSession;
}

namespace exchange::ui {

// The import panel: the source as a grid, the column that feeds each task field, and
// OK, which brings the tasks in ahead of the current row as one undoable step.
class ImportPanel : public QFrame {
  Q_OBJECT
 public:
  ImportPanel(app::ui::PlanSession& session, QWidget* parent);

  // Paste: asks first, then shows the clipboard's tasks (text, or an HTML table's cells).
  void pasteTasks();
  // Shows the clipboard's tasks without asking (a new plan's source).
  void importClipboard();
  // Shows the tasks of the file at `path` (a web page brings its table's rows).
  void importFile(const QString& path);
  // Shows `grid` with the assignment reset.
  void showSource(const ImportGrid& grid);
  // OK: creates the tasks; a refusal is shown and the plan stays as it was.
  void importTasks();
  // "Reset": only the name, from the first column.
  void resetColumns();

  ImportSettings settings() const;
  QTableWidget* grid() const { return grid_; }
  QButtonGroup* fields() const { return fields_; }
  QListWidget* assigned() const { return assigned_; }
  QCheckBox* omitFirstRow() const { return omitFirstRow_; }
  QCheckBox* chain() const { return chain_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* resetButton() const { return reset_; }

 private:
  // The chosen field takes the column of the cell the user picked.
  void columnPicked(int column);
  // Shades the chosen field's column and lists every field's column.
  void showAssignment();

  app::ui::PlanSession& session_;
  ImportGrid source_;
  ImportColumns columns_ = DefaultImportColumns();
  QTableWidget* grid_ = nullptr;
  QButtonGroup* fields_ = nullptr;
  QListWidget* assigned_ = nullptr;
  QCheckBox* omitFirstRow_ = nullptr;
  QCheckBox* chain_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace exchange::ui
