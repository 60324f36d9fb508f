#pragma once
#include <ostream>
#include <string>

#include "cli/cli_command.h"

// What the command table shows of itself: the help pages, the manual page and the shell
// completions are all written from the same rows.
namespace cli {

// "usage: quorvel-cli COMMAND ...": a page that shows every command by its usage line.
void PrintCommandList(std::ostream& out);
// A command's page: its usage line, what it does and what each word and option means.
void PrintCommandHelp(const Command& command, std::ostream& out);
// The manual page quorvel-cli(1), in roff.
void PrintManual(std::ostream& out);
// The completion script for `shell` (bash, zsh or fish); false for another shell.
bool PrintCompletion(const std::string& shell, std::ostream& out);

}  // namespace cli
