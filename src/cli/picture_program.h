#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The pictures (Gantt and PERT charts, the report's PDF pages) are drawn by a program of
// their own, installed beside this one, so that the text commands start without loading
// Qt. Runs `command` with `args` there in place of this process and gives an exit code
// only when that program cannot be started.
int RunInPictureProgram(const char* command, const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err);

}  // namespace cli
