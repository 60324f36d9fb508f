#pragma once
#include <array>
#include <string>

#include "dates/date_format.h"
#include "model/project_data.h"

namespace editing {

constexpr int TaskGridColumns = 8;
extern const std::array<const char*, TaskGridColumns> TaskGridTitles;

// The texts of task grid row `row`, columns 0..7, as the grid shows them.
std::array<std::string, TaskGridColumns> TaskGridRowTexts(const model::ProjectData& plan, int row,
                                                          const dates::DateFormat& format);

}  // namespace editing
