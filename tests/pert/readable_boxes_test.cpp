// Boxes a person can read: text of the chosen size, every date whole inside its field in
// every date format, and arrows that keep out of the date fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dates/day_number.h"
#include "gfx/link_arrow.h"
#include "network_fixture.h"

using gfx::CallKind;
using gfx::Rect;

namespace {

// One drawn box: its seven rectangles in drawing order and its texts.
struct DrawnBox {
  std::vector<Rect> cells;
  std::vector<gfx::Call> texts;
  // The four date fields as drawn: the corners left free by the centre cells.
  std::vector<Rect> DateFields() const {
    return {{cells[0].left, cells[0].top, cells[2].left, cells[0].bottom},
            {cells[2].right, cells[1].top, cells[1].right, cells[1].bottom},
            {cells[4].left, cells[4].top, cells[5].left, cells[4].bottom},
            {cells[5].right, cells[6].top, cells[6].right, cells[6].bottom}};
  }
  // The texts in those fields: early start, early finish, late start, late finish.
  std::vector<gfx::Call> CornerTexts() const {
    return {texts[0], texts[1], texts[texts.size() - 3], texts[texts.size() - 1]};
  }
};

std::vector<DrawnBox> BoxesDrawn(const gfx::RecordingCanvas& canvas) {
  std::vector<DrawnBox> boxes;
  bool inBox = false;
  for (const gfx::Call& call : canvas.Calls()) {
    if (call.kind == CallKind::Rectangle && call.pen.colour != pert::SlotOutline) {
      if (!inBox || !boxes.back().texts.empty()) boxes.emplace_back();
      inBox = true;
      boxes.back().cells.push_back(call.rect);
    } else if (call.kind == CallKind::Text && inBox) {
      boxes.back().texts.push_back(call);
    } else if (call.kind != CallKind::Text) {
      inBox = false;
    }
  }
  return boxes;
}

// Inside the outline, which a line may touch where it enters a box.
Rect Inside(const Rect& r) { return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; }

// Twelve tasks in a block of cells, each a month later, from the 28th of January.
void PlaceYearOfTasks(NetworkFixture& chart) {
  for (int month = 1; month <= 12; ++month) {
    const int row = chart.Task({"Task of month " + std::to_string(month), 3, 2},
                               {2 + (month - 1) / 4, 2 + (month - 1) % 4});
    auto& t = chart.Plan().tasks;
    t.earlyStart[row] = dates::DateToDayNumber(28, month, 2027);
    t.earlyFinish[row] = t.earlyStart[row] + 3;
    t.lateStart[row] = t.earlyStart[row] + 2;
    t.lateFinish[row] = t.earlyFinish[row] + 2;
  }
}

}  // namespace

TEST(ReadableBoxesTest, BoxTextHasTheChosenSizeAndFitsItsRow) {
  struct Case {
    int scale;
    int textSize;
    int expectedSize;  // the chosen size, or the scale's own font when that is larger
  };
  gfx::RecordingCanvas metrics;
  const int scaleFont40 = pert::BoxFont(40, metrics).size;
  ASSERT_GT(scaleFont40, 11);
  for (const Case c : {Case{8, 6, 6}, Case{8, 8, 8}, Case{8, 11, 11}, Case{8, 16, 16}, Case{2, 9, 9},
                       Case{40, 11, scaleFont40}}) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + ", text " + std::to_string(c.textSize));
    NetworkFixture chart;
    PlaceYearOfTasks(chart);
    chart.view = pert::ReadableScreenView(4000, 3000, c.scale, c.textSize, 0, 0, chart.format, chart.canvas);
    EXPECT_GE(chart.view.unit, pert::UnitOfScale(c.scale));
    const auto layout = chart.Draw();
    EXPECT_EQ(layout.font.size, c.expectedSize);
    const auto texts = chart.canvas.CallsOf(CallKind::Text);
    ASSERT_GT(texts.size(), 12u * 7u);
    for (const gfx::Call& text : texts) {
      EXPECT_EQ(text.font.size, c.expectedSize) << text.text;
      // Each row of a box is one unit and two pixels high, and its text starts a pixel down.
      EXPECT_LE(chart.canvas.TextHeight(text.font, text.text), layout.unit) << text.text;
    }
  }
}

TEST(ReadableBoxesTest, EveryDateFitsItsFieldInEveryFormat) {
  struct Output {
    const char* name;
    pert::Output output;
    int scale;
    int textSize;
  };
  const Output outputs[] = {{"window, 8 points", pert::Output::Screen, 8, 8},
                            {"window, 13 points", pert::Output::Screen, 3, 13},
                            {"picture", pert::Output::Picture, pert::PictureUnit, 0},
                            {"paper", pert::Output::Paper, 32, 0}};
  for (int dateType = 0; dateType < dates::DateTypeCount; ++dateType) {
    for (int preset = 0; preset < dates::PresetCount; ++preset) {
      for (const Output& out : outputs) {
        SCOPED_TRACE(std::string(out.name) + ", date type " + std::to_string(dateType) + ", " +
                     dates::PresetTitle(static_cast<dates::NamePreset>(preset)));
        NetworkFixture chart;
        chart.format.dateType = dateType;
        chart.format.names = dates::PresetNames(static_cast<dates::NamePreset>(preset));
        PlaceYearOfTasks(chart);
        if (out.output == pert::Output::Screen) {
          chart.view = pert::ReadableScreenView(4000, 3000, out.scale, out.textSize, 0, 0, chart.format, chart.canvas);
        } else {
          chart.view = pert::ScreenView(4000, 3000, out.scale, 0, 0);
          chart.view.output = out.output;
          chart.view.pageRows = chart.view.pageColumns = 10;
        }
        chart.Draw();
        const std::vector<DrawnBox> boxes = BoxesDrawn(chart.canvas);
        ASSERT_EQ(boxes.size(), 13u);  // the legend and twelve tasks
        for (const DrawnBox& box : boxes) {
          ASSERT_EQ(box.cells.size(), 7u);
          ASSERT_GE(box.texts.size(), 7u);
          const std::vector<Rect> fields = box.DateFields();
          const std::vector<gfx::Call> corners = box.CornerTexts();
          for (size_t k = 0; k < fields.size(); ++k) {
            const Rect inside = Inside(fields[k]);
            const Rect& text = corners[k].rect;
            EXPECT_TRUE(text.left >= inside.left && text.right <= inside.right && text.top >= inside.top &&
                        text.bottom <= inside.bottom)
                << "\"" << corners[k].text << "\" at " << text.left << "," << text.top << "-" << text.right << ","
                << text.bottom << " in " << inside.left << "," << inside.top << "-" << inside.right << ","
                << inside.bottom;
          }
        }
      }
    }
  }
}

TEST(ReadableBoxesTest, LinksKeepOutOfTheDateFields) {
  struct Link {
    pert::GridCell from, to;
  };
  const Link links[] = {
      {{2, 2}, {4, 5}},  // down across the block, past boxes between
      {{2, 2}, {3, 3}},  // the next column, a row down
      {{4, 2}, {2, 4}},  // up
      {{3, 5}, {2, 2}},  // backwards, to an earlier column
      {{2, 3}, {2, 4}},  // beside
      {{2, 4}, {4, 4}},  // the same column
  };
  for (int scale : {3, 8, 20}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    NetworkFixture chart;
    std::vector<std::vector<int>> task(6, std::vector<int>(6, 0));
    for (int row = 2; row <= 4; ++row)
      for (int column = 2; column <= 5; ++column)
        task[row][column] = chart.Task({"Box " + std::to_string(row) + std::to_string(column), 2, 1}, {row, column});
    for (const Link& link : links)
      chart.builder.Link(task[link.from.row][link.from.column], task[link.to.row][link.to.column]);
    chart.view = pert::ReadableScreenView(4000, 3000, scale, 8, 0, 0, chart.format, chart.canvas);
    chart.Draw();

    std::vector<Rect> fields;
    for (const DrawnBox& box : BoxesDrawn(chart.canvas)) {
      for (const Rect& field : box.DateFields()) fields.push_back(Inside(field));
    }
    ASSERT_EQ(fields.size(), 13u * 4u);
    const auto lines = chart.canvas.CallsOf(CallKind::Polyline);
    ASSERT_EQ(lines.size(), std::size(links) * 3);  // a shaft and two barbs each
    for (const gfx::Call& line : lines) {
      for (size_t k = 1; k < line.points.size(); ++k) {
        for (const Rect& field : fields) {
          EXPECT_FALSE(gfx::CutSegment(line.points[k - 1], line.points[k], field))
              << line.points[k - 1].x << "," << line.points[k - 1].y << " to " << line.points[k].x << ","
              << line.points[k].y << " crosses the field " << field.left << "," << field.top << "-" << field.right
              << "," << field.bottom;
        }
      }
    }
  }
}
