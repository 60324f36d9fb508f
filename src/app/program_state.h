#pragma once
#include <memory>

#include "model/project_data.h"

namespace app {

// What the program holds for the whole run: the one plan.
struct ProgramState {
  std::unique_ptr<model::ProjectData> plan = std::make_unique<model::ProjectData>();
};

}  // namespace app
