#pragma once
#include <string>

#include "files/project_file.h"
#include "model/project_data.h"

// "-" names the standard input where a file is read and the standard output where one is
// written. The core reads files by name, so the standard input is first kept in a
// temporary file, once per run, and removed when the program ends.
namespace cli {

bool IsStandardStream(const std::string& path);

// The file to read for `path`: the kept standard input for "-", `path` itself otherwise.
std::string ReadablePath(const std::string& path);

// `text` about the file `read` (from ReadablePath(path)) as it names `path`: the kept
// standard input is called "the standard input", any other name is shown as ShownName shows it.
std::string AboutInput(const std::string& text, const std::string& read, const std::string& path);

// Writes `bytes` to `path` as a whole, or to the standard output for "-"; false when it cannot.
bool WriteOutput(const std::string& path, const std::string& bytes);

// Saves the plan (and its undo side file) at `path`; for "-" the plan file alone goes
// to the standard output.
files::FileOutcome SavePlan(const std::string& path, const model::ProjectData& plan);

}  // namespace cli
