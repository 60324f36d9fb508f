#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/version.h"
#include "cli/cli_command.h"
#include "cli/command_help.h"

namespace cli {

std::vector<Command>& Commands() {
  // Created on first use, so static registrations in other source files can add to it before main,
  // in whatever order they run.
  static std::vector<Command> commands;
  return commands;
}

std::vector<Command> SortedCommands() {
  std::vector<Command> sorted = Commands();
  std::sort(sorted.begin(), sorted.end(),
            [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
  return sorted;
}

const Command* FindCommand(const std::string& name) {
  for (const Command& command : Commands()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

void PrintUsage(std::ostream& err) { PrintCommandList(err); }

}  // namespace cli

namespace {

// A command's own --help (before any "--") asks for its page instead of running it.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& word : args) {
    if (word == "--") return false;
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    cli::PrintUsage(std::cerr);
    return cli::ExitError;
  }
  const std::string name = argv[1];
  if (name == "--version") {
    std::cout << app::VersionText << "\n";
    return cli::ExitOk;
  }
  if (name == "--help" || name == "-h") {
    cli::PrintUsage(std::cout);
    return cli::ExitOk;
  }
  if (const cli::Command* command = cli::FindCommand(name)) {
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (AsksForHelp(args)) {
      cli::PrintCommandHelp(*command, std::cout);
      return cli::ExitOk;
    }
    return command->run(args, std::cout, std::cerr);
  }
  std::cerr << "quorvel-cli: unknown command '" << name << "'\n";
  cli::PrintUsage(std::cerr);
  return cli::ExitError;
}

}  // namespace

// A full disk or a closed pipe must not pass for a finished export, so the output is
// flushed and checked once here for every command.
int main(int argc, char** argv) {
  const int code = Run(argc, argv);
  errno = 0;
  std::cout.flush();
  std::fflush(stdout);  // also when an earlier write already failed, for its reason
  if (std::cout && !std::ferror(stdout)) return code;
  const int error = errno;
  std::cerr << "quorvel-cli: cannot write the output: " << (error ? std::strerror(error) : "write error") << "\n";
  return code == cli::ExitOk ? cli::ExitOutput : code;
}
