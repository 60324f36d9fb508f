// The why, check and baseline commands on plan files written by the test; their JSON is parsed here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <variant>

#include "files/project_file.h"
#include "support/cli_runner.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;
namespace fs = std::filesystem;

// Just enough JSON to read what the commands write: objects, arrays, strings, numbers, true and false.
struct Json {
  std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>, std::map<std::string, Json>> value;
  const Json& operator[](const std::string& key) const { return std::get<std::map<std::string, Json>>(value).at(key); }
  const std::vector<Json>& Array() const { return std::get<std::vector<Json>>(value); }
  const std::string& Text() const { return std::get<std::string>(value); }
  double Number() const { return std::get<double>(value); }
  bool Bool() const { return std::get<bool>(value); }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}
  Json Read() {
    Json j = Value();
    Space();
    if (i_ != s_.size()) throw std::runtime_error("text after the value at " + std::to_string(i_));
    return j;
  }

 private:
  void Space() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  void Expect(char c) {
    Space();
    if (i_ >= s_.size() || s_[i_] != c) throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(i_));
    ++i_;
  }
  std::string String() {
    Expect('"');
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      if (s_[i_] == '\\') {
        const char e = s_.at(++i_);
        if (e == 'u') {
          out += static_cast<char>(std::stoi(s_.substr(i_ + 1, 4), nullptr, 16));
          i_ += 4;
        } else {
          out += e == 'n' ? '\n' : e;
        }
      } else {
        out += s_[i_];
      }
      ++i_;
    }
    Expect('"');
    return out;
  }
  Json Value() {
    Space();
    if (i_ >= s_.size()) throw std::runtime_error("no value");
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      std::map<std::string, Json> object;
      Space();
      if (s_[i_] == '}') return ++i_, Json{object};
      do {
        const std::string key = String();
        Expect(':');
        object[key] = Value();
        Space();
      } while (s_[i_] == ',' && ++i_);
      Expect('}');
      return Json{object};
    }
    if (c == '[') {
      ++i_;
      std::vector<Json> array;
      Space();
      if (s_[i_] == ']') return ++i_, Json{array};
      do {
        array.push_back(Value());
        Space();
      } while (s_[i_] == ',' && ++i_);
      Expect(']');
      return Json{array};
    }
    if (c == '"') return Json{String()};
    if (s_.compare(i_, 4, "true") == 0) return i_ += 4, Json{true};
    if (s_.compare(i_, 5, "false") == 0) return i_ += 5, Json{false};
    size_t used = 0;
    const double number = std::stod(s_.substr(i_), &used);
    i_ += used;
    return Json{number};
  }
  const std::string& s_;
  size_t i_ = 0;
};

class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("quorvel-why-cli-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Save(const std::string& name, model::ProjectData& plan) const {
    const std::string path = (path_ / name).string();
    EXPECT_TRUE(files::SaveProject(path, plan).ok) << path;
    return path;
  }

 private:
  fs::path path_;
};

// A (3 days) -> B (2 days, 1 working day after) -> C (1 day); every task on one resource.
std::unique_ptr<model::ProjectData> Chain() {
  PlanBuilder b(Mon);
  const int a = b.Task(3), c = b.Task(2), d = b.Task(1);
  b.Link(a, c, -1);
  b.Link(c, d);
  const int r = b.Resource("Crew", 100);
  for (int task : {a, c, d}) b.Assign(task, r, 100);
  return b.Take();
}

TEST(WhyCli, JsonNamesEachStepBackToTheProjectStart) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const auto result = RunCli({"why", path, "3", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json why = JsonReader(result.out).Read();
  EXPECT_EQ(why["row"].Number(), 3);
  const auto& chains = why["chains"].Array();
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0]["date"].Text(), "early start");
  const auto& steps = chains[0]["steps"].Array();
  ASSERT_EQ(steps.size(), 5u) << result.out;
  EXPECT_EQ(steps[0]["kind"].Text(), "project start");
  EXPECT_EQ(steps[0]["row"].Number(), 1);
  EXPECT_EQ(steps[2]["kind"].Text(), "link");
  EXPECT_EQ(steps[2]["relation"].Text(), "finish-to-start");
  EXPECT_EQ(steps[2]["lag"].Number(), -1);
  EXPECT_EQ(steps[4]["row"].Number(), 3);
  EXPECT_EQ(steps[4]["day"].Text(), std::to_string(Mon + 8));  // B starts Friday and lasts to Tuesday
  EXPECT_EQ(chains[1]["steps"].Array().back()["kind"].Text(), "duration");
}

TEST(WhyCli, LateDatesAndRefusals) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const auto late = RunCli({"why", path, "1", "--late"});
  ASSERT_EQ(late.exitCode, 0) << late.err;
  EXPECT_NE(late.out.find("late start\t1\t3\t"), std::string::npos) << late.out;  // from the last task
  EXPECT_NE(late.out.find("project finish"), std::string::npos);
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"why", path, "4"}, "there is no row 4"},
      {{"why", path, "0"}, "ROW takes a task row number"},
      {{"why", path, "1", "--format", "xml"}, "--format takes text or json"},
      {{"why", path}, "usage:"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(CheckCli, ExitsOneWhenACheckFailsAndZeroWhenAllPass) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const auto lagged = RunCli({"check", path, "--format", "json", "--today", "2026-01-05"});
  ASSERT_EQ(lagged.exitCode, 1) << lagged.err << lagged.out;
  const Json report = JsonReader(lagged.out).Read();
  EXPECT_FALSE(report["passed"].Bool());
  bool sawLags = false;
  for (const auto& c : report["checks"].Array()) {
    if (c["name"].Text() != "lags") {
      EXPECT_TRUE(c["passed"].Bool()) << c["name"].Text();
      continue;
    }
    sawLags = true;
    EXPECT_FALSE(c["passed"].Bool());
    EXPECT_EQ(c["count"].Number(), 1);
    EXPECT_EQ(c["base"].Number(), 2);
    EXPECT_EQ(c["value"].Number(), 50);
    EXPECT_EQ(c["threshold"].Number(), 5);
    ASSERT_EQ(c["tasks"].Array().size(), 1u);
    EXPECT_EQ(c["tasks"].Array()[0].Number(), 2);
  }
  EXPECT_TRUE(sawLags);

  const auto allowed = RunCli({"check", path, "--threshold", "lags=60", "--today", "2026-01-05"});
  EXPECT_EQ(allowed.exitCode, 0) << allowed.out << allowed.err;
  EXPECT_EQ(allowed.out.find("FAIL"), std::string::npos) << allowed.out;
  EXPECT_EQ(allowed.out.rfind("check\ttitle\tcount", 0), 0u) << allowed.out;
}

TEST(CheckCli, RefusesThresholdsItDoesNotKnow) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const char* cases[][2] = {{"nothing=1", "no threshold is called \"nothing\""},
                            {"lags", "--threshold takes NAME=VALUE"},
                            {"lags=abc", "--threshold lags takes a number"},
                            {"lags=-1", "--threshold lags takes a number"}};
  for (const auto& c : cases) {
    const auto r = RunCli({"check", path, "--threshold", c[0]});
    EXPECT_EQ(r.exitCode, 2) << c[0];
    EXPECT_NE(r.err.find(c[1]), std::string::npos) << r.err;
  }
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The cells of the data row `row` of tab-separated output, by the header's names.
std::map<std::string, std::string> RowOf(const std::string& text, int row) {
  std::istringstream lines(text);
  std::string line;
  std::vector<std::vector<std::string>> rows;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream fields(line);
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    rows.push_back(cells);
  }
  std::map<std::string, std::string> named;
  for (size_t c = 0; c < rows.at(0).size() && c < rows.at(row).size(); ++c) named[rows[0][c]] = rows[row][c];
  return named;
}

TEST(BaselineCli, SavesBesideThePlanAndScheduleShowsTheVariance) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const std::string before = Bytes(path);
  const auto none = RunCli({"schedule", path, "--baseline"});
  ASSERT_EQ(none.exitCode, 0) << none.err;
  EXPECT_EQ(RowOf(none.out, 2)["startVariance"], "");

  const auto saved = RunCli({"baseline", path});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(Bytes(path), before) << "the plan file keeps its bytes";
  ASSERT_TRUE(fs::exists(folder.File("chain.baseline"))) << saved.out;
  auto row2 = RowOf(RunCli({"schedule", path, "--baseline"}).out, 2);
  EXPECT_EQ(row2["baselineStart"], std::to_string(Fri));
  EXPECT_EQ(row2["startVariance"], "0");

  // Opened, A made two working days longer and saved: B and C start two working days late.
  auto opened = std::make_unique<model::ProjectData>();
  ASSERT_TRUE(files::OpenProject(path, *opened).ok);
  opened->tasks.duration[1] = 5;
  ASSERT_TRUE(files::SaveProject(path, *opened).ok);
  const auto later = RunCli({"schedule", path, "--baseline"});
  EXPECT_EQ(later.err, "");
  row2 = RowOf(later.out, 2);
  EXPECT_EQ(row2["baselineStart"], std::to_string(Fri));
  EXPECT_EQ(row2["startVariance"], "2");
  EXPECT_EQ(RowOf(later.out, 3)["finishVariance"], "2");

  const auto check = RunCli({"check", path, "--format", "json", "--today", "2026-01-05"});
  const Json report = JsonReader(check.out).Read();
  bool sawIndex = false;
  for (const auto& c : report["checks"].Array()) sawIndex = sawIndex || c["name"].Text() == "critical-path-length";
  EXPECT_TRUE(sawIndex) << check.out;

  EXPECT_EQ(RunCli({"baseline", folder.File("missing.QVL")}).exitCode, 2);
}

}  // namespace
