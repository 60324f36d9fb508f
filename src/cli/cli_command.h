#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "cli/option_parser.h"

namespace cli {

// Exit codes shared by every command.
constexpr int ExitOk = 0;
constexpr int ExitOutput = 1;  // the standard output could not be written
constexpr int ExitError = 2;   // bad usage, unreadable or refused input
constexpr int ExitCircle = 3;  // the plan's links form a circle

// One row of the command table. The usage text, `help`, `COMMAND --help`, the manual page
// and the shell completions are all made from it, so they cannot disagree.
struct Command {
  const char* name;
  CommandLine (*line)();  // its table of words and options, for showing only: UsageOf<...>
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  const char* summary = "";  // one line: what it does
};

// Each command file registers itself with a static CommandRegistration.
std::vector<Command>& Commands();

struct CommandRegistration {
  explicit CommandRegistration(Command command) { Commands().push_back(command); }
};

// The commands by name.
std::vector<Command> SortedCommands();
const Command* FindCommand(const std::string& name);

void PrintUsage(std::ostream& err);

}  // namespace cli
