#pragma once
#include <QFrame>
#include <map>
#include <string>

#include "schedule/health_check.h"

class QDoubleSpinBox;
class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace app::ui {
class PlanSession;
}

namespace schedule::ui {

// The schedule health check of the calculated plan: each check with what it found, its
// threshold and whether it passed, and under it the tasks it names, each a link that
// makes that task current (a click or Return). It runs again after each calculation.
// The thresholds are on a page of their own, kept in the settings ("HealthCheck"), the
// usual review limits until changed.
class HealthCheckPanel : public QFrame {
  Q_OBJECT
 public:
  HealthCheckPanel(app::ui::PlanSession& session, QWidget* parent);

  void open();
  QTreeWidget* checks() const { return checks_; }
  QTabWidget* pages() const { return pages_; }
  QLabel* summary() const { return summary_; }
  // The box of a threshold, by the name the command line gives it ("missing-logic").
  QDoubleSpinBox* thresholdBox(const std::string& name) const;
  const HealthThresholds& thresholds() const { return thresholds_; }

 signals:
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* makeThresholdPage();
  void readThresholds();
  void setThreshold(const std::string& name, double value);
  void queueRun();
  void run();

  app::ui::PlanSession& session_;
  HealthThresholds thresholds_;
  QTabWidget* pages_ = nullptr;
  QLabel* summary_ = nullptr;
  QTreeWidget* checks_ = nullptr;
  std::map<std::string, QDoubleSpinBox*> boxes_;
  bool runQueued_ = false;
};

}  // namespace schedule::ui
