/*
 * Hands a command over to another executable by replacing the running process. The path is worked
 * out from this program's own link under /proc, pending output is flushed, and the words are laid
 * out as the null-terminated array execv expects. Control returns to the caller only on failure,
 * with the reason on `err` and ExitError.
 */
#include "cli/picture_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/cli_command.h"

namespace cli {

int RunInPictureProgram(const char* command, const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    err << command << ": cannot find the picture program: " << ec.message() << "\n";
    return ExitError;
  }
  const std::string program = (self.parent_path() / QUORVEL_CLI_PICTURE_PROGRAM).lexically_normal().string();

  // The picture program writes to the same standard streams, after what is already there.
  out.flush();
  // execv discards this process's memory, and with it any text still waiting in a stream's buffer;
  // the C streams have buffers of their own and are flushed next.
  err.flush();
  std::fflush(nullptr);
  std::vector<std::string> words = {"quorvel-cli", command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, so `words` must be complete before this loop
  // and stay unchanged until execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  err << command << ": cannot start the picture program " << program << ": " << std::strerror(errno) << "\n";
  return ExitError;
}

}  // namespace cli
