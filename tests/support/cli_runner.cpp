/*
 * Starts programs for the tests and collects what they print. RunCli ties the child's standard
 * streams to files in a fresh temporary folder, waits for it to end, then reads the files back and
 * deletes them. RunShell reads one merged stream through a pipe instead.
 */
#include "support/cli_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& stdinText, const std::string& stdoutFile) {
  char dir[] = "/tmp/quorvel-cli-XXXXXX";
  const std::string tmp = mkdtemp(dir);
  const std::string outPath = stdoutFile.empty() ? tmp + "/out" : stdoutFile;
  const std::string errPath = tmp + "/err", inPath = tmp + "/in";
  // The unnamed stream closes at the end of this statement, so the input is on disk before the
  // child opens it.
  std::ofstream(inPath, std::ios::binary) << stdinText;

  CliResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(QUORVEL_CLI_PATH));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(QUORVEL_CLI_PATH, argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // test process.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = Slurp(errPath);
  if (stdoutFile.empty()) {
    result.out = Slurp(outPath);
    // The folder must be empty for rmdir below; a caller's own stdoutFile is left in place.
    std::remove(outPath.c_str());
  }
  std::remove(errPath.c_str());
  std::remove(inPath.c_str());
  rmdir(tmp.c_str());
  return result;
}

ShellRun RunShell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  run.status = pclose(pipe);
  return run;
}
