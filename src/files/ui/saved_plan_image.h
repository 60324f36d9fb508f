#pragma once
#include <memory>

#include "model/project_data.h"

namespace files::ui {

// The plan as it was last opened, saved or started anew, so that New and Open ask to
// save it only when something its file keeps has changed since.
class SavedPlanImage {
 public:
  SavedPlanImage();
  ~SavedPlanImage();
  void take(const model::ProjectData& plan);
  // True when `plan` differs from the image in the work a save keeps (its tasks, links,
  // resources, calendar and details), or when no image has been taken yet.
  bool differs(const model::ProjectData& plan) const;

 private:
  std::unique_ptr<model::ProjectData> image_;
};

}  // namespace files::ui
