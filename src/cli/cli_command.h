#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Exit codes shared by every command.
constexpr int ExitOk = 0;
constexpr int ExitOutput = 1;  // the standard output could not be written
constexpr int ExitError = 2;   // bad usage, unreadable or refused input
constexpr int ExitCircle = 3;  // the plan's links form a circle

struct Command {
  const char* name;
  std::string (*usage)();  // its line of the usage text
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// Each command file registers itself with a static CommandRegistration.
std::vector<Command>& Commands();

struct CommandRegistration {
  explicit CommandRegistration(Command command) { Commands().push_back(command); }
};

void PrintUsage(std::ostream& err);

}  // namespace cli
