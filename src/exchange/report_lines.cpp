/*
 * Lays a plan out as fixed-width report lines, and turns such lines into plain text or an HTML
 * table. The builder goes through the rows in order; a task gives one main line, then continuation
 * lines for the details the options ask for. The wrapped task name is shared between them through
 * a queue: whichever line comes next prints the next piece of it. The HTML side finds its columns
 * from the dashed rule under the heading, so the heading, the rule and the main line have to keep
 * the same character positions.
 */
#include "exchange/report_lines.h"

#include <cstdio>
#include <deque>
#include <string_view>

#include "exchange/export_writer.h"
#include "exchange/text_columns.h"
#include "model/float_mark.h"
#include "model/link_rules.h"
#include "model/task_flags.h"
#include "schedule/baseline.h"

namespace exchange {
namespace {

constexpr size_t NameWidth = 36;
// Three full lines of NameWidth.
constexpr size_t NameMaxChars = 108;
constexpr size_t NotesWidth = 61;
constexpr int EmphasisBoldChars = 45;
const std::string Indent7(7, ' ');

std::string Int(long long v) { return std::to_string(v); }

// The value is held in hundredths: 150 gives "1.50".
std::string Hundredths(int32_t value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", value / 100.0);
  return buf;
}

// "%d%s days after" with "+" after a positive and " " after a negative lag; empty
// for a zero lag or a relation that is not used.
std::string LagText(int32_t lag, bool trailingBlank) {
  if (!model::LagInUse(lag) || lag == 0) return "";
  // Widened before the sign is turned, because the lowest int32_t has no positive counterpart in
  // 32 bits.
  const long long magnitude = lag < 0 ? -static_cast<long long>(lag) : lag;
  // A lag of 5 reads "5+ days after", a lag of -3 reads "3", two blanks and "days after".
  return Int(magnitude) + (lag > 0 ? "+" : " ") + " days after" + (trailingBlank ? " " : "");
}

class ReportBuilder {
 public:
  // Keeps references to both arguments, so they must outlive the builder.
  ReportBuilder(const model::ProjectData& plan, const ReportOptions& options) : plan_(plan), options_(options) {}

  // Good for one call, since the collected lines are moved out at the end.
  std::vector<ReportLine> Build() {
    AddHeaderBlock();
    for (int row = 1; row <= plan_.taskCount; ++row) AddTask(row);
    if (options_.costs) AddTotals();
    return std::move(lines_);
  }

 private:
  void Add(std::string text, uint8_t kind, int task, bool bold, bool italic = false, int boldPrefix = 0) {
    // Lines that belong to no task pass 0 and get 0 percent; the bound keeps the index inside the
    // table.
    const int percent = task > 0 && task < model::TaskTable::Rows ? plan_.tasks.percentComplete[task] : 0;
    lines_.push_back(ReportLine{std::move(text), kind, task, bold, italic, boldPrefix, percent});
  }

  void AddHeaderBlock() {
    Add("Company:" + plan_.companyName, KindBold, 0, true);
    Add("Project:" + plan_.projectName, KindBold, 0, true);
    Add("Author: " + plan_.projectAuthor, KindBold, 0, true);
    Add("Account:" + plan_.projectAccount, KindBold, 0, true);
    Add("Date:   " + options_.format.Format(plan_.today), KindBold, 0, true);
    Add(" ", KindBold, 0, true);
    Add("       Task Name/Description                Duration  Early Start  Late Start   Early Finish "
        "Late Finish  Float",
        KindContinuation, 0, false);
    // ColumnStarts reads the column positions from this line, and ReportHtml takes the line just
    // before it as the heading, so the two must stay together. The runs start at characters 7, 44,
    // 54, 67, 80, 93 and 106.
    Add("       ------------------------------------ --------  -----------  -----------  -----------  "
        "-----------  -----",
        KindContinuation, 0, false);
  }

  // The next unwritten line of the task's name for a continuation line, or blank.
  std::string TakeNameLine() {
    if (nameLines_.empty()) return "";
    std::string line = nameLines_.front();
    nameLines_.pop_front();
    return line;
  }

  // Each call uses up one piece of the name, so the order of the calls in AddTask decides which
  // detail stands beside which piece. `rest` begins at character 43, after the indent of 7 and the
  // name field of 36. A line that is bold throughout needs no bold prefix.
  void AddContinuation(const std::string& rest, uint8_t kind, int task, bool emphasised, bool bold = false,
                       bool italic = false) {
    Add(Indent7 + RightField(TakeNameLine(), NameWidth) + rest, kind, task, bold, italic,
        emphasised && !bold ? EmphasisBoldChars : 0);
  }

  void AddTask(int row) {
    const uint32_t flags = plan_.tasks.flags[row];
    const bool emphasised = (flags & model::FlagEmphasized) != 0;
    const std::string prefix = options_.lineNumbers ? RightPad(Int(row), 3) : "   ";
    const std::string& name = plan_.tasks.name[row];

    // The queue serves one row at a time; a header row leaves it empty, so its continuation lines
    // have a blank name field.
    nameLines_.clear();
    const int level = model::HeaderLevel(flags);
    if (level > 0) {
      // A header row prints its whole name at once, so it has nothing left to wrap.
      Add(prefix + std::string(level, ' ') + name, KindBold, row, true);
    } else {
      for (auto& line : WrapWords(CutChars(name, NameMaxChars), NameWidth)) nameLines_.push_back(line);
      const std::string firstLine = TakeNameLine();
      Add(MainLine(row, prefix, firstLine), emphasised ? KindBold : KindTaskMain, row, emphasised);
      // Marks the line just added as one that ReportHtml splits into cells, so nothing may be
      // added in between.
      lines_.back().columns = true;
    }

    const auto& t = plan_.tasks;
    if (options_.manager && !t.manager[row].empty()) {
      AddContinuation("             Manager: " + t.manager[row], KindBold, row, emphasised, true);
    }
    if (options_.uniqueKey && !t.uniqueKey[row].empty()) {
      AddContinuation("             Unique Key: " + t.uniqueKey[row], KindContinuation, row, emphasised);
    }
    // A note of a single character counts as no note.
    if (options_.notes && CharCount(t.notes[row]) > 1) AddNotes(row, emphasised);
    // A cost code alone is enough for the line, which then shows a cost of 0.
    if (options_.costs && (t.cost[row] != 0 || !t.costCode[row].empty())) {
      const std::string code = t.costCode[row].empty() ? "" : "Code: " + t.costCode[row];
      AddContinuation("             Cost: " + options_.currency + Int(t.cost[row]) + " " + code, KindContinuation, row,
                      emphasised);
    }
    if (options_.baseline) AddBaseline(row, emphasised);
    if (options_.resources) AddResources(row, emphasised);
    if (options_.precedents) AddPrecedents(row, emphasised);
    // Whatever the continuation lines did not carry of the name gets lines of its own.
    while (!nameLines_.empty()) {
      // The leftover lines follow the look of the line above them. With a name of three pieces and
      // only a manager line, that line carries the second piece and the third comes here in bold.
      // The loop ends because each continuation takes one piece.
      const uint8_t kind = lines_.back().kind;
      AddContinuation("", kind, row, emphasised, kind == KindBold);
    }
  }

  // The widths follow the heading's rule: 3 for the prefix, 4 blanks and 36 for the name make 43,
  // the duration ends at 52, and the dates begin at 54, 67, 80 and 93 with the float at 106. A
  // changed width here needs the same change in the heading and the rule, or the HTML cells cut
  // through the fields.
  std::string MainLine(int row, const std::string& prefix, const std::string& firstLine) const {
    const auto& t = plan_.tasks;
    const uint32_t flags = t.flags[row];
    const int32_t floatDays = t.totalFloat[row];
    std::string mark = "     ";
    switch (model::FloatMarkOf(floatDays, plan_.criticalThreshold)) {
      case model::FloatMark::Critical: mark = model::CriticalMarkText; break;
      case model::FloatMark::Marginal: mark = model::MarginalMarkText; break;
      case model::FloatMark::None: break;
    }
    // A fixed finish replaces the critical or marginal mark, since there is room for only one.
    if (flags & model::FlagFixedFinish) mark = "Fixed";
    const auto date = [&](dates::DayNumber d) { return RightPad(options_.format.Format(d), 11); };
    return prefix + "    " + LeftField(firstLine, NameWidth) + "     " + RightPad(Int(t.duration[row]), 4) +
           ((flags & model::FlagAllDays) ? "+" : " ") + " " + date(t.earlyStart[row]) + "  " + date(t.lateStart[row]) +
           "  " + date(t.earlyFinish[row]) + "  " + date(t.lateFinish[row]) + "  " + RightPad(Int(floatDays), 4) +
           (options_.calendarFloat ? "+" : " ") + mark;
  }

  // The first part gets a line with the label, and all the others are joined into one second line,
  // however long it becomes. Parts a, b, c and d give "Notes: a" and then "b c d".
  void AddNotes(int row, bool emphasised) {
    const auto parts = WrapWords(plan_.tasks.notes[row], NotesWidth);
    if (parts.empty()) return;
    AddContinuation("    Notes: " + parts[0], KindContinuation, row, emphasised);
    if (parts.size() > 1) {
      // The second and third parts always join with a blank, even when there is no third.
      std::string rest = parts[1] + " " + (parts.size() > 2 ? parts[2] : "");
      // Starts at 3 because the first part is already printed and the next two are in `rest`.
      for (size_t i = 3; i < parts.size(); ++i) rest += " " + parts[i];
      AddContinuation("    " + rest, KindContinuation, row, emphasised);
    }
  }

  // The baseline's dates sit under the early dates they were taken from.
  void AddBaseline(int row, bool emphasised) {
    const auto variance = schedule::VarianceFromBaseline(plan_, row);
    // Without a variance for the row there is no baseline line at all.
    if (!variance) return;
    const auto& t = plan_.tasks;
    const auto date = [&](dates::DayNumber d) { return RightPad(options_.format.Format(d), 11); };
    // The label's 11 characters take the start date from 43 to 54, under Early Start. That date's
    // 11 and the 15 blanks lead to 80, under Early Finish, passing over the Late Start column.
    AddContinuation(" Baseline: " + date(t.baselineStart[row]) + std::string(15, ' ') + date(t.baselineFinish[row]) +
                        "  Variance: start " + Int(variance->start) + ", finish " + Int(variance->finish),
                    KindContinuation, row, emphasised);
  }

  void AddResources(int row, bool emphasised) {
    const auto& t = plan_.tasks;
    // The one-time cost belongs to the task itself and is printed before its assignments, even
    // when it has none.
    if (t.eventCost[row] != 0) {
      const std::string when = t.eventDescription[row].empty() ? "at task start" : t.eventDescription[row];
      AddContinuation("             One Time Cost: " + options_.currency + Int(t.eventCost[row]) + " " + when,
                      KindContinuation, row, emphasised);
    }
    const auto& a = plan_.assignments;
    // Assignments are numbered from 1 and are not looked up by task, so the whole list is scanned
    // for each row.
    for (int i = 1; i <= plan_.assignmentCount; ++i) {
      if (a.task[i] != row) continue;
      const int r = a.resource[i];
      // A resource number out of range still gets its line, with an empty name and a rate of 0,
      // rather than an index outside the table.
      const bool known = r >= 1 && r <= model::MaxResources;
      const std::string resName = known ? plan_.resources.name[r] : "";
      const int32_t perDay = known ? plan_.resources.costPerDay[r] : 0;
      AddContinuation("             Uses " + Hundredths(a.amount[i]) + " of " + resName + " at " + options_.currency +
                          Int(perDay) + " per day",
                      KindContinuation, row, emphasised);
    }
  }

  // Each active link gives two lines, the relation with its lag and then the precedent's name.
  // Only the first of them takes a piece of the task's own name.
  void AddPrecedents(int row, bool emphasised) {
    const auto& l = plan_.links;
    // Gathered before anything is printed, because the star depends on how many active links there
    // are: a sole link is not starred.
    std::vector<int> links;
    for (int i = 1; i <= plan_.linkCount; ++i) {
      if (l.dependent[i] == row && model::LinkIsActive(l.linkClass[i], plan_.linkSelectMask)) links.push_back(i);
    }
    const int governing = plan_.tasks.governingLink[row];
    // The comparison below is by precedent and not by link, so when two links come from the
    // governing row both are starred. Without a valid governing link the value is -1.
    const int governingPrecedent = governing >= 1 && governing <= plan_.linkCount ? l.precedent[governing] : -1;
    for (int i : links) {
      const std::string mark = links.size() > 1 && l.precedent[i] == governingPrecedent ? "*" : " ";
      // A finish-to-start lag in use decides the form, and the other two lags are then not
      // printed. Otherwise start-to-start and finish-to-finish may share one line.
      if (model::LagInUse(l.lagFS[i])) {
        AddContinuation("         " + mark + "Earliest start: " + LagText(l.lagFS[i], true) + " finish of ",
                        KindPrecedent, row, emphasised, false, true);
      } else {
        const std::string ss = model::LagInUse(l.lagSS[i]) ? "Start " + LagText(l.lagSS[i], false) + " start" : "";
        const std::string ff = model::LagInUse(l.lagFF[i]) ? "Finish " + LagText(l.lagFF[i], false) + " finish" : "";
        // This form is two blanks further in and two blanks shorter before the mark.
        Add("         " + RightField(TakeNameLine(), NameWidth) + "       " + mark + "Earliest " + ss + " " + ff,
            KindPrecedent, row, false, true, emphasised ? EmphasisBoldChars : 0);
      }
      const int p = l.precedent[i];
      const std::string q = options_.lineNumbers ? Int(p) + " " : "";
      const std::string precedentName = p >= 1 && p <= model::MaxTasks ? plan_.tasks.name[p] : "";
      // The 54 blanks put the precedent under the Early Start column.
      Add(std::string(54, ' ') + q + precedentName, KindPrecedent, row, false, true,
          emphasised ? EmphasisBoldChars : 0);
    }
  }

  void AddTotals() {
    Add(std::string(70, '-'), KindPrecedent, 0, false);
    Add(RightField("Total Cost for Project", NameWidth) + std::string(20, ' ') + "Cost: " + options_.currency +
            Int(plan_.totalCost),
        KindPrecedent, 0, true);
    // An earned value of 0 leaves out both the value and the percentage.
    if (plan_.earnedValue != 0) {
      // The 26 blanks equal the 20 of the line above plus the six characters of "Cost: ", so the
      // amounts begin at the same character.
      Add(RightField("Earned Value for Project", NameWidth) + std::string(26, ' ') + options_.currency +
              Int(plan_.earnedValue) + " (total of cost times percent complete)",
          KindPrecedent, 0, true);
      // Wide arithmetic, and no division when the costs cancel out to zero.
      const long long percent =
          plan_.totalCost != 0 ? static_cast<long long>(plan_.earnedValue) * 100 / plan_.totalCost : 0;
      // The division drops the fraction: 200 earned of 300 prints 66%.
      Add(RightField("Overall Completion Percentage", NameWidth) + std::string(26, ' ') + Int(percent) +
              "% (weighted by cost)",
          KindPrecedent, 0, true);
    }
  }

  const model::ProjectData& plan_;
  const ReportOptions& options_;
  std::vector<ReportLine> lines_;
  // The pieces of the current row's name that are not printed yet.
  std::deque<std::string> nameLines_;
};

}  // namespace

std::vector<ReportLine> BuildReport(const model::ProjectData& plan, const ReportOptions& options) {
  return ReportBuilder(plan, options).Build();
}

// Every line, the last included, ends in a line break; the kinds and bold or italic marks are not
// carried over.
std::string ReportText(const std::vector<ReportLine>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line.text;
    text += '\n';
  }
  return text;
}

namespace {

// Where the heading's rule ("----- -----") starts each run of dashes, in characters.
std::vector<size_t> ColumnStarts(const std::vector<ReportLine>& lines, size_t& ruleLine) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i].text;
    // A line qualifies only if it holds nothing but dashes and blanks.
    if (text.find_first_not_of("- ") != std::string::npos) continue;
    // The first column begins at 0 although the rule's dashes begin at 7, so the line number in
    // front of the name has a cell of its own.
    std::vector<size_t> starts{0};
    for (size_t k = 0; k < text.size(); ++k)
      if (text[k] == '-' && (k == 0 || text[k - 1] == ' ')) starts.push_back(k);
    // Passes over the blank header line, which has one start, and the unbroken rule above the
    // totals, which has two because its run at 0 is added to the initial 0.
    if (starts.size() < 3) continue;
    ruleLine = i;
    return starts;
  }
  ruleLine = lines.size();
  return {0};
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // A field of blanks only would otherwise give substr a start of npos, which throws.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The characters from `from` up to `to` of a UTF-8 line.
std::string Slice(const std::string& text, size_t from, size_t to) {
  // Columns are counted in characters but the string is held in bytes, so the head is cut by
  // characters and then skipped by its length in bytes.
  const std::string head = CutChars(text, from);
  return CutChars(std::string_view(text).substr(head.size()), to - from);
}

// Expects text that is already escaped, as the tags it adds must reach the page unchanged.
std::string Styled(const ReportLine& line, std::string html) {
  if (line.italic) html = "<i>" + html + "</i>";
  if (line.bold) html = "<b>" + html + "</b>";
  return html;
}

}  // namespace

std::string ReportHtml(const std::vector<ReportLine>& lines) {
  size_t ruleLine = 0;
  const std::vector<size_t> starts = ColumnStarts(lines, ruleLine);
  const std::string span = std::to_string(starts.size());
  std::string html = "<table>\n";
  for (size_t i = 0; i < lines.size(); ++i) {
    // The rule has served its purpose once the columns are known and gets no table row.
    if (i == ruleLine) continue;
    const ReportLine& line = lines[i];
    const bool heading = i + 1 == ruleLine;
    html += "<tr>";
    if (heading || line.columns) {
      const char* cell = heading ? "th" : "td";
      for (size_t k = 0; k < starts.size(); ++k) {
        const size_t to = k + 1 < starts.size() ? starts[k + 1] : CharCount(line.text);
        // The last column runs to the end of the line. When the line ends before that column
        // starts, say at 90 against 106, the max makes the width 0; the unsigned subtraction in
        // Slice would wrap around instead.
        const std::string field = Trimmed(Slice(line.text, starts[k], std::max(to, starts[k])));
        html +=
            std::string("<") + cell + ">" + (field.empty() ? "" : Styled(line, EscapeHtml(field))) + "</" + cell + ">";
      }
    } else {
      // Indented lines keep their indent: notes and precedents hang under the task's name.
      const std::string text = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
      // One cell across all columns, with white-space:pre because HTML would otherwise collapse
      // the run of blanks that forms the indent.
      html += "<td colspan=\"" + span + "\" style=\"white-space:pre\">" + Styled(line, EscapeHtml(text)) + "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

}  // namespace exchange
