/*
 * Runs a table of precedent texts through ReadPrecedentList and compares both results, the
 * references read and the entries given back as unreadable, in text order.
 */
#include "exchange/precedent_list.h"

#include <gtest/gtest.h>

using exchange::PrecedentReference;
using exchange::ReadPrecedentList;
using exchange::Relation;

namespace {

constexpr auto FS = Relation::FinishStart;
constexpr auto SS = Relation::StartStart;
constexpr auto FF = Relation::FinishFinish;

struct Ref {
  int row;
  Relation relation;
  int32_t lag;
  // Set for a negative lag, whose size is not kept: "5SS-1" expects lag 0 with lead true.
  bool lead = false;
};

}  // namespace

// The forms spreadsheets and other planners write; a lag in days counts working days
// (stored below 0), "ed" calendar days (stored as they are).
TEST(PrecedentList, ReadsTheFormsPlannersWrite) {
  struct Case {
    const char* text;
    std::vector<Ref> references;
    std::vector<std::string> unreadable;
  };
  // A plain week is five working days, so "+1w" gives -5, while "+2ew" gives 2 * 7 = 14. Blank
  // entries between separators are skipped without a report, and an unreadable one does not stop
  // its neighbours from being read.
  const Case cases[] = {
      {"4", {{4, FS, 0}}, {}},
      {"3FS+2d", {{3, FS, -2}}, {}},
      {"5SS-1", {{5, SS, 0, true}}, {}},
      {"2ff + 3 days", {{2, FF, -3}}, {}},
      {"7FS+3ed", {{7, FS, 3}}, {}},
      {"1SS+1w", {{1, SS, -5}}, {}},
      {"1FF+2ew", {{1, FF, 14}}, {}},
      {"1, 2;3SS", {{1, FS, 0}, {2, FS, 0}, {3, SS, 0}}, {}},
      {" ; 6 ,, ", {{6, FS, 0}}, {}},
      {"", {}, {}},
      {"x, 2, 3SF, 0, 4FS+2h, 5+", {{2, FS, 0}}, {"x", "3SF", "0", "4FS+2h", "5+"}},
      {"1234567", {}, {"1234567"}},
      {"2FS+99999d", {}, {"2FS+99999d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto list = ReadPrecedentList(c.text);
    // Must stop the test on a mismatch, since the loop below indexes both vectors by the expected
    // count.
    ASSERT_EQ(list.references.size(), c.references.size());
    for (size_t i = 0; i < c.references.size(); ++i) {
      const PrecedentReference& got = list.references[i];
      EXPECT_EQ(got.row, c.references[i].row);
      EXPECT_EQ(got.relation, c.references[i].relation);
      EXPECT_EQ(got.lag, c.references[i].lag);
      EXPECT_EQ(got.lead, c.references[i].lead);
    }
    EXPECT_EQ(list.unreadable, c.unreadable);
  }
}
