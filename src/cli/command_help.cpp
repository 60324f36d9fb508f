/*
 * Renders the command table as help pages, a roff manual and completion scripts for three shells.
 * Each printer walks SortedCommands, asks a command's `line` for its words and options, and writes
 * text in its own syntax. Choices decides for all three shells whether an option's value completes
 * from a fixed list. The escaping differs by target: Roff for the manual, Quoted for shell
 * strings, and ZshText inside Quoted for zsh descriptions, so table text has to pass through the
 * one that fits.
 */
#include "cli/command_help.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/version.h"

namespace cli {
namespace {

// The manual and the shell function names spell the program out themselves, so a new name has to
// be changed there as well.
constexpr const char* Program = "quorvel-cli";

// What every command shares, said once for the pages and the manual.
constexpr const char* Conventions[] = {
    "A file named - is the standard input where a file is read and the standard output where one is written.",
    "An option's value may follow it as the next word or after an equals sign: --date-type=iso.",
    "Every word after -- is a plain word, even when it starts with a dash.",
    "COMMAND --help, or help COMMAND, shows a command's options.",
};

// Written by hand beside the Exit constants in cli_command.h; a new or changed code needs its row
// here too.
constexpr const char* ExitStatus[][2] = {
    {"0", "done"},
    {"1", "the standard output could not be written"},
    {"2", "bad usage, or a file that cannot be read or is refused"},
    {"3", "the plan's links form a circle"},
};

// A summary as a sentence of its own: "the plan" -> "The plan."
std::string Sentence(const char* summary) {
  // A null or empty summary stays empty instead of becoming a lone full stop.
  std::string sentence = summary ? summary : "";
  if (sentence.empty()) return sentence;
  sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  return sentence + ".";
}

std::string Shown(const Option& option) {
  std::string shown = option.name;
  if (option.value) shown += std::string(" ") + option.value;
  return shown;
}

// The fixed choices an option's value offers ("text|csv|html"), none for a free value.
std::vector<std::string> Choices(const Option& option) {
  // An option without a value, such as a plain switch, has nothing to offer.
  std::vector<std::string> choices;
  if (!option.value) return choices;
  std::string word;
  // The closing null is handled like a '|', so the last word is stored before the loop ends.
  for (const char* c = option.value;; ++c) {
    if (*c == '|' || *c == '\0') {
      choices.push_back(word);
      word.clear();
      if (*c == '\0') break;
    } else if (std::islower(static_cast<unsigned char>(*c)) || std::isdigit(static_cast<unsigned char>(*c)) ||
               *c == '-') {
      word += *c;
    } else {
      // Any other character, such as a capital, a dot or an equals sign, marks a placeholder:
      // "FILE.pdf|FILE.svg" or "NAME=VALUE" offers no choices at all.
      return {};
    }
  }
  // A single lower-case word is taken as the name of a free value, not as a choice.
  return choices.size() > 1 ? choices : std::vector<std::string>();
}

// Help texts line up at column 26: two spaces, then the name padded to 24. "PLAN" is followed by
// 20 spaces, while a name of 24 characters or more puts its help on the next line.
void PrintEntry(std::ostream& out, const std::string& shown, const char* help) {
  out << "  " << shown;
  if (help && *help)
    out << (shown.size() < 24 ? std::string(24 - shown.size(), ' ') : "\n" + std::string(26, ' ')) << help;
  out << "\n";
}

// Roff text: backslashes and dashes escaped, and no line that starts as a request.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // Only the start of the text is looked at, so the text has to be a single line. The \& prints
  // nothing but keeps the dot or quote from being read as a control character.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// Text inside single quotes of a shell script.
std::string Quoted(const std::string& text) {
  // A quote cannot be escaped inside single quotes, so the string is closed, an escaped quote
  // added and the string opened again: it's becomes 'it'\''s'.
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : SortedCommands()) names.push_back(command.name);
  return names;
}

// Writes one function with a case arm per command. An arm may answer at once for the value of the
// option before the cursor; otherwise it sets `options`, which the end of the script offers for a
// word starting with a dash.
void PrintBash(std::ostream& out) {
  out << "# bash completion for " << Program << "\n"
      << "_quorvel_cli() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} options=\n"
      << "  COMPREPLY=()\n"
      << "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
      << "    COMPREPLY=($(compgen -W " << Quoted(Joined(CommandNames()) + " --help --version") << " -- \"$cur\"))\n"
      << "    return\n"
      << "  fi\n"
      << "  case ${COMP_WORDS[1]} in\n";
  for (const Command& command : SortedCommands()) {
    const CommandLine line = command.line();
    // The tables do not list --help among their options, so it is added here by hand.
    std::vector<std::string> names = {"--help"};
    std::string values;
    for (const Option& option : line.options) {
      names.push_back(option.name);
      if (option.alias) names.push_back(option.alias);
      // Options with a free value get no arm, so COMPREPLY stays empty for them and bash falls
      // back to file names.
      if (const auto choices = Choices(option); !choices.empty()) {
        values += "      " + std::string(option.name) + (option.alias ? std::string("|") + option.alias : "") +
                  ") COMPREPLY=($(compgen -W " + Quoted(Joined(choices)) + " -- \"$cur\")); return ;;\n";
      }
    }
    // The words of `help` are command names, so they replace its options; the script's last test
    // offers them even without a leading dash.
    if (std::string(command.name) == "help") names = CommandNames();
    out << "    " << command.name << ")\n";
    if (!values.empty()) out << "      case $prev in\n" << values << "      esac\n";
    out << "      options=" << Quoted(Joined(names)) << " ;;\n";
  }
  out << "  esac\n"
      << "  # Plain words are files: the default completion gives them.\n"
      << "  if [[ $cur == -* || ${COMP_WORDS[1]} == help ]]; then\n"
      << "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
      << "  fi\n"
      << "}\n"
      << "complete -o default -F _quorvel_cli " << Program << "\n";
}

// Text inside a zsh _arguments description, which brackets and colons would end.
std::string ZshText(const char* text) {
  // A null text gives an empty one. The backslash is escaped too, or it would swallow the
  // character after it.
  std::string out;
  for (const char* c = text ? text : ""; *c; ++c) {
    if (*c == '[' || *c == ']' || *c == ':' || *c == '\\') out += '\\';
    out += *c;
  }
  return out;
}

void PrintZsh(std::ostream& out) {
  out << "#compdef " << Program << "\n"
      << "# zsh completion for " << Program << "\n"
      << "_quorvel_cli() {\n"
      << "  local -a commands\n"
      << "  commands=(\n";
  for (const Command& command : SortedCommands()) {
    // _describe splits each entry at the colon into the name and its description.
    out << "    " << Quoted(std::string(command.name) + ":" + command.summary) << "\n";
  }
  // Past the command name, the script drops the program from `words` and lowers CURRENT to match,
  // so that _arguments reads the rest as if the command were the program.
  out << "  )\n"
      << "  if (( CURRENT == 2 )); then\n"
      << "    _describe command commands\n"
      << "    return\n"
      << "  fi\n"
      << "  local command=$words[2]\n"
      << "  shift words\n"
      << "  (( CURRENT-- ))\n"
      << "  case $command in\n";
  for (const Command& command : SortedCommands()) {
    const CommandLine line = command.line();
    out << "    " << command.name << ")\n      _arguments '--help[show the options]'";
    for (const Option& option : line.options) {
      // The alias gets a full entry of its own; an option without one has a null here.
      for (const char* name : {option.name, option.alias}) {
        if (!name) continue;
        std::string argument = std::string(name) + "[" + ZshText(option.help) + "]";
        if (option.value) {
          const auto choices = Choices(option);
          // The form is ":message:action". A value "text|json" gives the action "(text json)", and
          // a free value completes file names.
          argument += ":" + ZshText(option.value) + ":" +
                      (choices.empty() ? std::string("_files") : "(" + Joined(choices) + ")");
        }
        out << " \\\n        " << Quoted(argument);
      }
    }
    // `help` completes a command name as its first word; the other commands take files in any
    // position.
    out << (std::string(command.name) == "help" ? " \\\n        '1:command:(" + Joined(CommandNames()) + ")'"
                                                : std::string(" \\\n        '*:file:_files'"))
        << " ;;\n";
  }
  out << "  esac\n"
      << "}\n"
      << "_quorvel_cli \"$@\"\n";
}

// Fish needs no function: each line is a rule of its own, and its -n condition says whether a
// command has been typed yet, or which one.
void PrintFish(std::ostream& out) {
  const std::string c = std::string("complete -c ") + Program;
  out << "# fish completion for " << Program << "\n"
      << c << " -n __fish_use_subcommand -l help -d 'show the commands'\n"
      << c << " -n __fish_use_subcommand -l version -d 'show the version'\n";
  for (const Command& command : SortedCommands()) {
    out << c << " -n __fish_use_subcommand -f -a " << command.name << " -d " << Quoted(command.summary) << "\n";
  }
  for (const Command& command : SortedCommands()) {
    const CommandLine line = command.line();
    const std::string when = " -n " + Quoted(std::string("__fish_seen_subcommand_from ") + command.name);
    out << c << when << " -l help -d 'show the options'\n";
    if (std::string(command.name) == "help") out << c << when << " -f -a " << Quoted(Joined(CommandNames())) << "\n";
    for (const Option& option : line.options) {
      for (const char* name : {option.name, option.alias}) {
        if (!name) continue;
        const std::string word = name;
        // Fish wants names without their dashes: "--output" becomes "-l output" and "-o" becomes
        // "-s o".
        out << c << when << (word.starts_with("--") ? " -l " + word.substr(2) : " -s " + word.substr(1));
        if (option.value) {
          const auto choices = Choices(option);
          // A free value is required and may be a file (-r -F); a fixed list is required and shuts
          // files out (-x).
          out << (choices.empty() ? " -r -F" : " -x -a " + Quoted(Joined(choices)));
        }
        if (option.help) out << " -d " << Quoted(option.help);
        out << "\n";
      }
    }
  }
}

}  // namespace

void PrintCommandList(std::ostream& out) {
  out << "usage: " << Program << " --version\n";
  for (const Command& command : SortedCommands()) out << "       " << Program << " " << command.line().Usage() << "\n";
  out << "\nRun '" << Program << " help COMMAND' for what a command does and its options.\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
  // The table is built for showing only; no words are read through it.
  const CommandLine line = command.line();
  out << "usage: " << Program << " " << line.Usage() << "\n\n" << Sentence(command.summary) << "\n";
  if (!line.positionals.empty() || !line.options.empty()) out << "\n";
  for (const Positional& positional : line.positionals) PrintEntry(out, positional.name, positional.help);
  for (const Option& option : line.options) {
    PrintEntry(out, Shown(option) + (option.alias ? std::string(", ") + option.alias : ""), option.help);
  }
  out << "\n";
  for (const char* convention : Conventions) out << convention << "\n";
}

void PrintManual(std::ostream& out) {
  // The fixed text is escaped by hand in these literals, while text from the tables goes through
  // Roff. A dash added here needs its own backslash.
  out << ".TH QUORVEL\\-CLI 1 \"\" \"Quorvel " << Roff(app::VersionText) << "\" \"User Commands\"\n"
      << ".SH NAME\n"
      << "quorvel\\-cli \\- schedule, report, draw and convert Quorvel plans without a window\n"
      << ".SH SYNOPSIS\n"
      << ".B quorvel\\-cli\n.I COMMAND\n.RI [ ARGUMENTS ]\n.br\n"
      << ".B quorvel\\-cli\n.B \\-\\-version\n.br\n"
      << ".B quorvel\\-cli\n.B help\n.RI [ COMMAND ]\n"
      << ".SH DESCRIPTION\n"
      << ".B quorvel\\-cli\n"
         "works on plan files (.QVL) with the same calculation as the window and never writes over a file it "
         "reads. Output for machines is tab\\-separated with a header line, or JSON where a command offers "
         "\\-\\-format json; errors go to the standard error.\n";
  for (const char* convention : Conventions) out << ".PP\n" << Roff(convention) << "\n";
  out << ".SH COMMANDS\n";
  for (const Command& command : SortedCommands()) {
    const CommandLine line = command.line();
    out << ".SS \"" << Roff(line.Usage()) << "\"\n" << Roff(Sentence(command.summary)) << "\n";
    for (const Positional& positional : line.positionals) {
      out << ".TP\n.I " << Roff(positional.name) << "\n" << Roff(positional.help ? positional.help : "") << "\n";
    }
    for (const Option& option : line.options) {
      out << ".TP\n.B " << Roff(option.name);
      if (option.value) out << " \" " << Roff(option.value) << "\"";
      out << "\n";
      // Stands on the same output line as the help text, so the alias and its explanation form one
      // paragraph.
      if (option.alias) out << "(also " << Roff(option.alias) << ") ";
      out << Roff(option.help ? option.help : "") << "\n";
    }
  }
  out << ".SH EXIT STATUS\n";
  for (const auto& [code, meaning] : ExitStatus) out << ".TP\n.B " << code << "\n" << Roff(meaning) << "\n";
  out << ".SH SEE ALSO\n.BR quorvel (1)\n";
}

// An unknown shell writes nothing to `out`, which leaves the message to the caller.
bool PrintCompletion(const std::string& shell, std::ostream& out) {
  if (shell == "bash") PrintBash(out);
  else if (shell == "zsh") PrintZsh(out);
  else if (shell == "fish") PrintFish(out);
  else return false;
  return true;
}

}  // namespace cli
