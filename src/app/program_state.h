#pragma once
#include <memory>

#include "dates/date_format.h"
#include "model/project_data.h"
#include "style/colour_items.h"

namespace app {

// What the program holds for the whole run: the one plan and the user's display choices.
struct ProgramState {
  std::unique_ptr<model::ProjectData> plan = std::make_unique<model::ProjectData>();
  dates::DateFormat dateFormat;
  style::ColourTable colours;
  style::CustomColours customColours;
};

}  // namespace app
