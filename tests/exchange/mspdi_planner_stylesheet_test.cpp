// The sample sent out as Microsoft Project XML and read by GNOME Planner's own
// importer, its stylesheet from Debian's planner-data run with xsltproc. Skipped where
// either is not installed (scripts/install-deps installs both). The stylesheet
// writes a calendar of its own (Monday to Friday, no exceptions) whatever the
// document holds, so holidays cannot reach Planner this way; the export's two forms
// of them are checked in mspdi_export_test.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "dates/day_number.h"
#include "exchange/mspdi_export.h"
#include "model/link_rules.h"
#include "project/open_plan.h"

namespace {

const char* Stylesheet = "/usr/share/planner/stylesheets/msp2planner.xsl";

bool PlannerAvailable() {
  return std::filesystem::exists(Stylesheet) && std::system("command -v xsltproc > /dev/null 2>&1") == 0;
}

}  // namespace

TEST(MspdiPlannerStylesheet, EveryTaskAndRelationOfTheSampleArrives) {
  if (!PlannerAvailable()) GTEST_SKIP() << "planner-data or xsltproc is not installed";
  auto plan = std::make_unique<model::ProjectData>();
  project::OpenRequest request;
  request.today = dates::DateToDayNumber(5, 1, 2026);
  request.now = 1'700'000'000;
  const std::string sample = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";
  ASSERT_TRUE(project::OpenAndCalculate(sample, *plan, request).calculated());
  const exchange::MspdiExport written = exchange::ExportMspdi(*plan);

  char dir[] = "/tmp/quorvel-planner-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::filesystem::path in = std::filesystem::path(dir) / "house.xml";
  const std::filesystem::path out = std::filesystem::path(dir) / "house.planner";
  std::ofstream(in, std::ios::binary) << written.text;
  const std::string command = std::string("xsltproc -o ") + out.string() + " " + Stylesheet + " " + in.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  pugi::xml_document planner;
  ASSERT_TRUE(planner.load_file(out.c_str()));
  std::filesystem::remove_all(dir);

  // Every row is a task of the same name, nested as the groups are.
  std::map<std::string, std::string> nameOfId;
  std::map<std::string, std::string> parentOf;
  std::set<std::string> relations;  // "dependent < precedent type"
  for (pugi::xpath_node found : planner.select_nodes("//task")) {
    const pugi::xml_node task = found.node();
    const std::string id = task.attribute("id").value();
    nameOfId[id] = task.attribute("name").value();
    parentOf[id] = task.parent().attribute("id").value();
    EXPECT_STRNE(task.attribute("work").value(), "NaN") << id;
    EXPECT_STRNE(task.attribute("duration").value(), "NaN") << id;
    for (pugi::xml_node predecessor : task.child("predecessors").children("predecessor")) {
      relations.insert(id + " < " + predecessor.attribute("predecessor-id").value() + " " +
                       predecessor.attribute("type").value());
    }
  }
  ASSERT_EQ(nameOfId.size(), static_cast<size_t>(plan->taskCount));
  for (int row = 1; row <= plan->taskCount; ++row) EXPECT_EQ(nameOfId[std::to_string(row)], plan->tasks.name[row]);
  EXPECT_EQ(parentOf["2"], "1");
  EXPECT_EQ(parentOf["10"], "9");
  EXPECT_EQ(parentOf["9"], "5");

  // Every pair of tasks the plan links arrives with one relation: the plan's own where
  // the link has one, else the one the export named.
  std::set<std::string> expected;
  const auto& l = plan->links;
  for (int i = 1; i <= plan->linkCount; ++i) {
    std::string type = model::LagInUse(l.lagFS[i]) ? "FS" : model::LagInUse(l.lagSS[i]) ? "SS" : "FF";
    const int relationsInUse = model::LagInUse(l.lagFS[i]) + model::LagInUse(l.lagSS[i]) + model::LagInUse(l.lagFF[i]);
    if (relationsInUse > 1) type = "FF";  // rows 10 and 11: the finish-to-finish one sets the dates
    expected.insert(std::to_string(l.dependent[i]) + " < " + std::to_string(l.precedent[i]) + " " + type);
  }
  EXPECT_EQ(relations, expected);
  ASSERT_EQ(written.dropped.size(), 1u);
  EXPECT_NE(written.dropped[0].find("row 10"), std::string::npos);
}
