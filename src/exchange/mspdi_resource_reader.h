#pragma once
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "exchange/mspdi_content.h"

namespace exchange::mspdi {

struct ResourceContent {
  std::vector<ImportedResource> resources;
  std::vector<ImportedAssignment> assignments;
};

// The Resources and Assignments of a document, with rates per working hour
// turned into costs per day of `minutesPerDay`. Assignments name the rows of
// `tasks`; those to group rows, to nobody or to nothing known are left out and
// reported. A fault or a limit passed refuses the document (see mspdi_elements.h).
ResourceContent ReadResources(pugi::xml_node project, const std::vector<ImportedTask>& tasks, int minutesPerDay,
                              std::vector<std::string>& report);

}  // namespace exchange::mspdi
