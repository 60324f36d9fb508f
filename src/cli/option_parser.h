#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Every command states its options and positional words as a table; one walk over the
// words fills the command's settings and refuses, in the command's manner, what does not fit.
namespace cli {

// Takes an option's value or a positional word; gives the problem to show when it cannot be
// taken, empty when it was. A switch is given an empty word.
using TakeWord = std::function<std::string(const std::string& word)>;

TakeWord Into(std::string& target);
TakeWord Set(bool& target, bool value = true);

struct Option {
  const char* name = nullptr;
  const char* value = nullptr;  // what the usage line calls the value; none for a switch
  TakeWord take = {};
  bool required = false;        // shown bare in the usage line; must be given a value that is not empty
  const char* alias = nullptr;  // a second name, not shown in the usage line
  bool orPrevious = false;      // shown as the other choice inside the previous option's brackets
  const char* help = nullptr;   // what it does, for the help page and the manual
};

// The option, also noting in `given` that it was given.
Option Noted(Option option, bool& given);

struct Positional {
  const char* name = nullptr;
  TakeWord take = {};
  bool required = true;  // optional ones follow the required ones and are shown in brackets
  const char* help = nullptr;
};

// Which words may fill a positional slot.
enum class PositionalWords {
  Plain,       // neither empty nor starting with '-'
  MayBeEmpty,  // not starting with '-'
  Any,         // every word, for a command without options
};

// How a command refuses its words.
enum class Refusal {
  // A word not taken or one missing shows the usage line; a value not taken, "command: problem".
  Terse,
  // Every refusal shows "command: problem", naming a word not taken, then the usage line;
  // a missing word shows the usage line alone.
  Explained,
};

struct CommandLine {
  const char* command = nullptr;
  std::vector<Positional> positionals = {};
  std::vector<Option> options = {};
  PositionalWords words = PositionalWords::Plain;
  Refusal refusal = Refusal::Terse;

  // "command POSITIONALS OPTIONS", as the usage text shows it.
  std::string Usage() const;
  // Each writes to `err` and gives ExitError: the usage line, or "command: problem" followed
  // by the usage line when the command explains its refusals.
  int RefuseUsage(std::ostream& err) const;
  int Refuse(std::ostream& err, const std::string& problem) const;
};

// Gives each word of `args`, in order, to its option or positional slot; the first one that
// does not fit, then a missing required one, is refused. "--name=value" gives an option its
// value; after "--" every word is positional; "-" (standard input or output) is a plain word. Nothing when every word
// was taken; otherwise the exit code, the refusal written to `err`.
std::optional<int> ReadCommandLine(const CommandLine& line, const std::vector<std::string>& args, std::ostream& err);

// The table `Line` builds, over settings kept only for showing it (its usage line, help
// page, manual and completions), never for reading a command line.
template <class Arguments, CommandLine (*Line)(Arguments&)>
CommandLine UsageOf() {
  static Arguments unused;
  return Line(unused);
}

}  // namespace cli
