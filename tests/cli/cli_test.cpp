/*
 * Runs the command line tool and checks its exit code and which stream its text goes to.
 */
#include <gtest/gtest.h>

#include "support/cli_runner.h"

TEST(CliTest, VersionPrintsTheVersionText) {
  const auto r = RunCli({"--version"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Version 2.0e\n");
}

TEST(CliTest, UnknownCommandPrintsUsageAndExits2) {
  // No arguments at all are treated like an unknown command.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"frobnicate"}, std::vector<std::string>{}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
}
