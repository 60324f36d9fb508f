/*
 * Maps the name "-" onto the process's standard streams and hands other names to the file
 * functions. ReadablePath comes first on the reading side: it copies the input on first use and
 * returns the copy's name, which AboutInput later takes back out of messages. On the writing side
 * SavePlan builds the plan's bytes and sends them through WriteOutput. The single KeptInput behind
 * Input() is the only shared state.
 */
#include "cli/standard_streams.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "cli/file_names.h"
#include "files/atomic_file.h"

namespace cli {
namespace {

constexpr const char* StandardInputName = "- (the standard input)";

// The standard input, kept in a temporary file for the run.
class KeptInput {
 public:
  ~KeptInput() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  const std::string& Path() {
    if (!kept_) Keep();
    return path_;
  }

 private:
  void Keep() {
    // Set before the work, so a failed attempt is not repeated; `path_` then stays empty and
    // ReadablePath falls back to "-".
    kept_ = true;
    const char* folder = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkstemp overwrites the X's in place, so the pattern must be
    // writable.
    std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/quorvel-input-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    path_ = pattern;
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
      for (size_t at = 0; at < got;) {
        const ssize_t put = write(fd, buffer + at, got - at);
        if (put <= 0) break;
        at += static_cast<size_t>(put);
      }
    }
    close(fd);
  }

  bool kept_ = false;
  std::string path_;
};

KeptInput& Input() {
  static KeptInput input;
  return input;
}

}  // namespace

bool IsStandardStream(const std::string& path) { return path == "-"; }

std::string ReadablePath(const std::string& path) {
  if (!IsStandardStream(path)) return path;
  const std::string& kept = Input().Path();
  return kept.empty() ? path : kept;
}

std::string AboutInput(const std::string& text, const std::string& read, const std::string& path) {
  if (read == path) return WithShownName(text, path);
  std::string out;
  size_t from = 0;
  // The search resumes after each replaced name. `read` must not be empty or `from` would never
  // advance; ReadablePath returns an empty name only for an empty path, which has already returned
  // above.
  for (size_t at; (at = text.find(read, from)) != std::string::npos; from = at + read.size()) {
    out.append(text, from, at - from);
    out += StandardInputName;
  }
  return out.append(text, from);
}

bool WriteOutput(const std::string& path, const std::string& bytes) {
  if (!IsStandardStream(path)) return files::WriteFileAtomically(path, bytes);
  std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first lets the stream's state reflect buffered bytes that could not be written.
  std::cout.flush();
  return static_cast<bool>(std::cout);
}

files::FileOutcome SavePlan(const std::string& path, const model::ProjectData& plan) {
  if (!IsStandardStream(path)) return files::SaveProject(path, plan);
  files::FileOutcome outcome;
  std::string image;
  if (!files::ProjectFileImage(plan, image) || !WriteOutput(path, image)) {
    outcome.ok = false;
    outcome.refusal = model::Refusal{"the plan cannot be written to the standard output", model::Caption::Sorry};
  }
  return outcome;
}

}  // namespace cli
