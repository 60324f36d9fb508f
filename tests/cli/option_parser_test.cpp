// The one walk over a command's words that every command of quorvel-cli shares.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/option_parser.h"

namespace {

using cli::CommandLine;
using cli::Refusal;

// Receives what the option readers store. It must outlive the CommandLine made from it, because
// the reader of --value captures it by reference.
struct Taken {
  std::string plan, out, value;
  bool flag = false;
};

// A positional, a switch, an option whose reader refuses "bad", and a required option
// with a second name.
CommandLine TryLine(Taken& t, Refusal refusal) {
  // Designated initializers have to follow the order in which the members are declared, so a new
  // field goes in its declared place and not simply at the end.
  return {.command = "try",
          .positionals = {{.name = "PLAN", .take = cli::Into(t.plan)}},
          .options = {{.name = "--flag", .take = cli::Set(t.flag)},
                      {.name = "--value",
                       .value = "N",
                       .take =
                           [&t](const std::string& word) {
                             // A reader answers with an empty string to accept a word and with a
                             // message to refuse it. A refused word leaves t.value as it was.
                             if (word == "bad") return std::string("--value is bad");
                             t.value = word;
                             return std::string();
                           }},
                      {.name = "-o", .value = "OUT", .take = cli::Into(t.out), .required = true, .alias = "--output"}},
          .refusal = refusal};
}

// An empty exitCode means that the words were read and the command may go on; a number is the code
// to stop with.
struct Read {
  std::optional<int> exitCode;
  std::string err;
};

// Runs the parser within the test and catches its messages in a string stream, so no program has
// to be started.
Read ReadWords(const CommandLine& line, const std::vector<std::string>& words) {
  std::ostringstream err;
  const auto exitCode = cli::ReadCommandLine(line, words, err);
  return {exitCode, err.str()};
}

TEST(OptionParser, RefusesInTheCommandsManner) {
  // The required PLAN and -o stand bare while the optional words are in brackets. The second name
  // --output is accepted but not shown here.
  const std::string usage = "usage: quorvel-cli try PLAN [--flag] [--value N] -o OUT\n";
  struct Case {
    const char* what;
    std::vector<std::string> words;
    std::string terse, explained;
  };
  // Terse answers a word not taken with the usage line alone, and Explained puts the reason before
  // it. When a reader refuses a value, or a switch is given one, Terse prints the reason alone and
  // Explained adds the usage. Missing required words give the usage in both manners. Reading stops
  // at the first refusal, so "--value bad --bogus" complains of the value and not of --bogus. A
  // later empty --output replaces the earlier "x" and counts as missing.
  const Case cases[] = {
      {"an unknown option", {"p", "-o", "x", "--bogus"}, usage, "try: unexpected argument '--bogus'\n" + usage},
      {"an option missing its value",
       {"p", "-o", "x", "--value"},
       usage,
       "try: unexpected argument '--value'\n" + usage},
      {"a second positional", {"p", "q", "-o", "x"}, usage, "try: unexpected argument 'q'\n" + usage},
      {"a value refused, before a word not taken",
       {"p", "--value", "bad", "--bogus"},
       "try: --value is bad\n",
       "try: --value is bad\n" + usage},
      {"no positional", {"-o", "x"}, usage, usage},
      {"no required option", {"p", "--flag"}, usage, usage},
      {"a required option left empty", {"p", "-o", "x", "--output", ""}, usage, usage},
      {"a switch given a value",
       {"p", "-o", "x", "--flag=1"},
       "try: --flag takes no value\n",
       "try: --flag takes no value\n" + usage},
      {"an option after -- is a second positional",
       {"p", "-o", "x", "--", "--flag"},
       usage,
       "try: unexpected argument '--flag'\n" + usage},
      {"an unknown option with a value",
       {"p", "-o", "x", "--bogus=1"},
       usage,
       "try: unexpected argument '--bogus=1'\n" + usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Refusal refusal : {Refusal::Terse, Refusal::Explained}) {
      // A fresh target for each manner, so that values stored by one run cannot reach the next.
      Taken taken;
      const Read read = ReadWords(TryLine(taken, refusal), c.words);
      EXPECT_EQ(read.exitCode, 2);
      EXPECT_EQ(read.err, refusal == Refusal::Terse ? c.terse : c.explained);
    }
  }
}

TEST(OptionParser, TakesEachWordInOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    std::string plan, out, value;
    bool flag;
  };
  // The word after an option that needs a value is taken as it stands: in "-o --flag p" the output
  // becomes "--flag" and the switch stays off. A joined value is split at the first equals sign,
  // so "--value=a=b" gives "a=b". The first "--" ends the options, and a second one is then an
  // ordinary positional.
  const Case cases[] = {
      {"options after the positional", {"p", "-o", "x", "--flag"}, "p", "x", "", true},
      {"a value that looks like an option", {"-o", "--flag", "p"}, "p", "--flag", "", false},
      {"the second name; the last of repeated values",
       {"--value", "1", "p", "--output", "x", "--value", "2"},
       "p",
       "x",
       "2",
       false},
      {"values after an equals sign", {"p", "--output=x", "--value=a=b"}, "p", "x", "a=b", false},
      {"an empty value after an equals sign", {"p", "-o", "x", "--value="}, "p", "x", "", false},
      {"a plan that starts with a dash after --", {"-o", "x", "--flag", "--", "-plan"}, "-plan", "x", "", true},
      {"-- once; a second is a word", {"-o", "x", "--", "--"}, "--", "x", "", false},
      {"- is a plain word", {"-", "-o", "-"}, "-", "-", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Taken taken;
    const Read read = ReadWords(TryLine(taken, Refusal::Terse), c.words);
    EXPECT_EQ(read.exitCode, std::nullopt);
    EXPECT_EQ(read.err, "");
    EXPECT_EQ(taken.plan, c.plan);
    EXPECT_EQ(taken.out, c.out);
    EXPECT_EQ(taken.value, c.value);
    EXPECT_EQ(taken.flag, c.flag);
  }
}

TEST(OptionParser, PositionalWordsTakeWhatTheCommandAllows) {
  using cli::PositionalWords;
  struct Case {
    PositionalWords words;
    std::string word;
    bool taken;
  };
  // Plain refuses both an empty word and one starting with a dash, MayBeEmpty lets the empty one
  // through, and Any takes both.
  const Case cases[] = {
      {PositionalWords::Plain, "", false},     {PositionalWords::Plain, "-x", false},
      {PositionalWords::MayBeEmpty, "", true}, {PositionalWords::MayBeEmpty, "-x", false},
      {PositionalWords::Any, "", true},        {PositionalWords::Any, "-x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.word + "'");
    // The starting value tells an empty word that was taken, which leaves plan empty, from a word
    // that was refused, which leaves "none".
    std::string plan = "none";
    const CommandLine line{.command = "try",
                           .positionals = {{.name = "PLAN", .take = cli::Into(plan), .required = false}},
                           .words = c.words};
    const Read read = ReadWords(line, {c.word});
    EXPECT_EQ(!read.exitCode, c.taken) << read.err;
    EXPECT_EQ(plan, c.taken ? c.word : "none");
  }
}

TEST(OptionParser, UsageShowsOptionalWordsAndChoicesInBrackets) {
  bool a = false, b = false;
  // Just the usage text is asked for here, so no words are read. The orPrevious mark on -b joins
  // it to -a inside one pair of brackets, giving [-a|-b].
  const CommandLine line{.command = "try",
                         .positionals = {{.name = "PLAN", .required = false}},
                         .options = {{.name = "-a", .take = cli::Set(a)},
                                     {.name = "-b", .take = cli::Set(b), .orPrevious = true},
                                     {.name = "--n", .value = "N", .take = cli::Set(b)}}};
  EXPECT_EQ(line.Usage(), "try [PLAN] [-a|-b] [--n N]");
}

}  // namespace
