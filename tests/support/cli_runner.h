#pragma once
#include <string>
#include <vector>

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs quorvel-cli with the arguments (no shell involved) and captures its output; with a
// `stdoutFile` the standard output goes there instead and `out` stays empty.
CliResult RunCli(const std::vector<std::string>& args, const std::string& stdinText = "",
                 const std::string& stdoutFile = "");

struct ShellRun {
  int status = -1;  // as pclose gives it
  std::string out;  // stdout and stderr together
};

// Runs `command` in /bin/sh, its stderr with its stdout.
ShellRun RunShell(const std::string& command);
