// `help [COMMAND]`, `completion SHELL` and `manual`: the command table shown to people and shells.
#include "cli/cli_command.h"
#include "cli/command_help.h"

namespace cli {
namespace {

// An empty command stands for no name given, which RunHelp answers with the whole list.
struct HelpArguments {
  std::string command;
};

CommandLine HelpLine(HelpArguments& a) {
  return {.command = "help",
          .positionals = {{.name = "COMMAND",
                           .take = Into(a.command),
                           .required = false,
                           .help = "the command to describe; every command's usage line without it"}},
          .refusal = Refusal::Explained};
}

int RunHelp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  HelpArguments a;
  // Kept in a variable rather than passed as a temporary, because an unknown command name is
  // refused through the same line after parsing. It writes into the arguments above, so they must
  // outlive it.
  const CommandLine line = HelpLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;
  if (a.command.empty()) {
    PrintCommandList(out);
    return ExitOk;
  }
  const Command* command = FindCommand(a.command);
  // The parser accepts any word as COMMAND; only this lookup knows the names. With explained
  // refusals, "help: no command named 'x'" is followed by the usage line.
  if (!command) return line.Refuse(err, "no command named '" + a.command + "'");
  PrintCommandHelp(*command, out);
  return ExitOk;
}

struct CompletionArguments {
  std::string shell;
};

// The shell is taken as plain text here, so the names in the placeholder are only shown to the
// user and not checked by the parser.
CommandLine CompletionLine(CompletionArguments& a) {
  return {.command = "completion",
          .positionals = {{.name = "bash|zsh|fish", .take = Into(a.shell), .help = "the shell to complete for"}},
          .refusal = Refusal::Explained};
}

int RunCompletion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CompletionArguments a;
  const CommandLine line = CompletionLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;
  // PrintCompletion decides which shells exist: a false result becomes a refusal with the usage
  // line and ExitError.
  if (!PrintCompletion(a.shell, out)) return line.Refuse(err, "no completion for the shell '" + a.shell + "'");
  return ExitOk;
}

// Has no fields, but gives ManualLine the same shape as the other commands, a function filling an
// arguments struct, which UsageOf takes as template arguments.
struct ManualArguments {};

CommandLine ManualLine(ManualArguments&) { return {.command = "manual", .refusal = Refusal::Explained}; }

int RunManual(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ManualArguments a;
  // With no positionals or options described, any word other than a bare "--" is refused here
  // before the page is printed.
  if (const auto refused = ReadCommandLine(ManualLine(a), args, err)) return *refused;
  PrintManual(out);
  return ExitOk;
}

const CommandRegistration kHelp{{"help", UsageOf<HelpArguments, HelpLine>, RunHelp,
                                 "show every command's usage, or what one command does and its options"}};
const CommandRegistration kCompletion{{"completion", UsageOf<CompletionArguments, CompletionLine>, RunCompletion,
                                       "print the shell completion script for bash, zsh or fish"}};
const CommandRegistration kManual{
    {"manual", UsageOf<ManualArguments, ManualLine>, RunManual, "print this manual page in roff (man -l -)"}};

}  // namespace
}  // namespace cli
