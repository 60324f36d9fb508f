/*
 * Parses arguments against a CommandLine, a table of positionals and options that also yields the
 * usage text. Each entry carries a take function that stores its word and returns a problem, empty
 * when accepted. Those functions hold references to the caller's variables, which must outlive the
 * table.
 */
#include "cli/option_parser.h"

#include "cli/cli_command.h"

namespace cli {

namespace {

const Option* FindOption(const std::vector<Option>& options, const std::string& word) {
  for (const Option& option : options) {
    if (word == option.name || (option.alias && word == option.alias)) return &option;
  }
  return nullptr;
}

// A lone "-" counts as an ordinary word, as it stands for a standard stream, while other words
// with a leading dash are kept out unless the command takes any word.
bool Fits(PositionalWords words, const std::string& word) {
  switch (words) {
    case PositionalWords::Plain: return word == "-" || (!word.empty() && word[0] != '-');
    case PositionalWords::MayBeEmpty: return word.empty() || word == "-" || word[0] != '-';
    case PositionalWords::Any: return true;
  }
  return false;
}

}  // namespace

TakeWord Into(std::string& target) {
  return [&target](const std::string& word) {
    target = word;
    return std::string();
  };
}

TakeWord Set(bool& target, bool value) {
  return [&target, value](const std::string&) {
    target = value;
    return std::string();
  };
}

Option Noted(Option option, bool& given) {
  // The original function moves into the wrapper, which sets the flag before calling it, so the
  // flag is set even when the value is then refused.
  option.take = [&given, take = std::move(option.take)](const std::string& word) {
    given = true;
    return take(word);
  };
  return option;
}

std::string CommandLine::Usage() const {
  std::string usage = command;
  for (const Positional& positional : positionals) {
    usage += positional.required ? std::string(" ") + positional.name : std::string(" [") + positional.name + "]";
  }
  for (const Option& option : options) {
    std::string shown = option.name;
    if (option.value) shown += std::string(" ") + option.value;
    // An orPrevious option goes inside the bracket that closes the preceding one: "[--a]" becomes
    // "[--a|--b]". It must therefore follow an option shown in brackets.
    if (option.required) usage += " " + shown;
    else if (option.orPrevious) usage.insert(usage.size() - 1, "|" + shown);
    else usage += " [" + shown + "]";
  }
  return usage;
}

int CommandLine::RefuseUsage(std::ostream& err) const {
  err << "usage: quorvel-cli " << Usage() << "\n";
  return ExitError;
}

int CommandLine::Refuse(std::ostream& err, const std::string& problem) const {
  err << command << ": " << problem << "\n";
  if (refusal == Refusal::Explained) RefuseUsage(err);
  return ExitError;
}

std::optional<int> ReadCommandLine(const CommandLine& line, const std::vector<std::string>& args, std::ostream& err) {
  // Whether each option holds a value; an empty one counts as none.
  std::vector<bool> given(line.options.size(), false);
  size_t positionalsTaken = 0;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--" && !optionsEnded) {
      optionsEnded = true;
      continue;
    }
    // Only words with two dashes are split, and at the first "=", so "--map=FIELD=2" passes on
    // "FIELD=2" while "-o=x" is looked up whole.
    const size_t equals = !optionsEnded && word.starts_with("--") ? word.find('=') : std::string::npos;
    const Option* option = optionsEnded ? nullptr : FindOption(line.options, word.substr(0, equals));
    if (option && equals != std::string::npos && !option->value) {
      return line.Refuse(err, word.substr(0, equals) + " takes no value");
    }
    // An option without the value it needs is a word the command does not take.
    if (option && (!option->value || equals != std::string::npos || i + 1 < args.size())) {
      // A separate value is taken whatever it looks like, even with a leading dash, and the index
      // moves past it.
      const std::string value = !option->value                ? std::string()
                                : equals != std::string::npos ? word.substr(equals + 1)
                                                              : args[++i];
      const std::string problem = option->take(value);
      if (!problem.empty()) return line.Refuse(err, problem);
      // The option points into line.options, so the subtraction gives its index. A repeated option
      // overwrites the entry, and a last empty value makes a required option count as missing.
      given[static_cast<size_t>(option - line.options.data())] = !option->value || !value.empty();
    } else if (positionalsTaken < line.positionals.size() && (optionsEnded || Fits(line.words, word))) {
      const std::string problem = line.positionals[positionalsTaken++].take(word);
      if (!problem.empty()) return line.Refuse(err, problem);
    } else if (line.refusal == Refusal::Explained) {
      return line.Refuse(err, "unexpected argument '" + word + "'");
    } else {
      return line.RefuseUsage(err);
    }
  }
  // Positionals are filled in order, so those from this index on got no word.
  for (size_t p = positionalsTaken; p < line.positionals.size(); ++p) {
    if (line.positionals[p].required) return line.RefuseUsage(err);
  }
  for (size_t o = 0; o < line.options.size(); ++o) {
    if (line.options[o].required && !given[o]) return line.RefuseUsage(err);
  }
  // No value means the command may run; otherwise the result is the exit code to return.
  return std::nullopt;
}

}  // namespace cli
