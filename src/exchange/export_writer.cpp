/*
 * Turns a plan's tasks into one string, as separated text lines or as a web page. WriteExport
 * makes a builder whose Build appends head, heading row, wanted rows and foot to a single output
 * string, so the order of those calls is the order of the page. Heading and data rows walk the
 * columns in the same enum order, and each column puts its separator before its text, which keeps
 * cells under their headings. The functions after the builder supply column names, default texts
 * and colours, and the two text conversions the page relies on.
 */
#include "exchange/export_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/link_rules.h"
#include "model/task_flags.h"
#include "model/text_encoding.h"
#include "schedule/baseline.h"

namespace exchange {
namespace {

// Labels and keywords are both indexed by ExportColumn, so a new column needs its text at the same
// position in each table. A table left one entry short would end in a null pointer.
constexpr const char* kLabels[ExportColumnCount] = {
    "Row Number",      "Duration",       "Early Start",    "Late Start", "Early Finish",  "Late Finish",
    "Float",           "Cost",           "Cost Code",      "Manager",    "Unique Key",    "Percent Complete",
    "Precedents",      "Dependents",     "Resources",      "Task Notes", "Status Number", "Baseline Start",
    "Baseline Finish", "Start Variance", "Finish Variance"};
constexpr const char* kKeywords[ExportColumnCount] = {
    "row-number",      "duration",       "early-start",    "late-start", "early-finish",  "late-finish",
    "float",           "cost",           "cost-code",      "manager",    "unique-key",    "percent-complete",
    "precedents",      "dependents",     "resources",      "task-notes", "status-number", "baseline-start",
    "baseline-finish", "start-variance", "finish-variance"};

constexpr const char* kProductAddress = "https://quorvel.example.org/";
constexpr const char* kDefaultLink1 = "Quorvel home page";
constexpr const char* kDefaultUrl1 = "https://quorvel.example.org/";
constexpr const char* kDefaultLink2 = "Quorvel Project Management product data";
constexpr const char* kDefaultUrl2 = "https://quorvel.example.org/product/";

std::string Int(long long v) { return std::to_string(v); }

// Hundredths to two decimals: 150 gives "1.50" and 5 gives "0.05".
std::string Units(int32_t hundredths) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100.0);
  return buf;
}

class ExportBuilder {
 public:
  // guarded_ is computed from comma_, and members are initialised in declaration order, so comma_
  // must stay declared before it.
  ExportBuilder(const model::ProjectData& plan, const ExportOptions& options)
      : plan_(plan),
        o_(options),
        web_(options.destination == ExportDestination::WebPage),
        comma_(options.destination == ExportDestination::CommaFile),
        guarded_(comma_ || options.destination == ExportDestination::TabFile) {}

  // The output string is appended to and not cleared, so a builder serves for one Build. Task rows
  // count from 1 to taskCount inclusive.
  std::string Build() {
    if (web_) WebHead();
    if (o_.headings) HeadingRow();
    for (int row = 1; row <= plan_.taskCount; ++row) {
      if (RowWanted(row)) DataRow(row);
    }
    if (web_) WebFoot();
    // The code page conversion comes last, over the finished page. Tags are plain ASCII and pass
    // through unchanged, and the references it adds are not escaped a second time.
    return web_ ? ToCp1252WithReferences(out_) : out_;
  }

 private:
  // Every text taken from the plan passes through here.
  std::string Text(const std::string& s) const {
    if (web_) return EscapeHtml(s);
    // A line break (or, between tabs, a tab) inside a text would split the row.
    std::string field;
    field.reserve(s.size());
    for (char c : s) {
      // In a comma file the quotes around a field protect a tab, so it stays, and a quote inside
      // is doubled: 5" pipe becomes 5"" pipe. In tab-separated text a tab becomes a space and
      // quotes stay single. A carriage return with a line feed gives two spaces.
      if (c == '\r' || c == '\n' || (c == '\t' && !comma_)) {
        field += ' ';
      } else {
        field += c;
        if (comma_ && c == '"') field += '"';
      }
    }
    return field;
  }

  // A text the user typed. A spreadsheet opening a separated file runs a cell that starts
  // like a formula, so there the text is kept as text by a leading apostrophe. Numbers and
  // dates the export writes itself never come here.
  std::string Typed(const std::string& s) const {
    // The test reads the raw first character, because Text would already have turned a leading tab
    // or carriage return into a space. In a tab or comma file "-5 m" comes out as "'-5 m"; the
    // clipboard and the web page leave it unmarked.
    const bool formulaLike = !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos;
    return (guarded_ && formulaLike ? "'" : "") + Text(s);
  }

  // Closes the cell before and opens the next one. The row's first cell must therefore be opened
  // by HeadingRow or DataRow, and its last one closed by RowEnd with the same heading value.
  std::string Separator(bool heading) const {
    if (web_) return heading ? "</TH><TH>" : "</TD><TD>";
    return comma_ ? "\",\"" : "\t";
  }

  std::string RowEnd(bool heading) const {
    switch (o_.destination) {
      case ExportDestination::CommaFile: return "\"\n";
      case ExportDestination::WebPage: return heading ? "</TH></TR>\n" : "</TD></TR>\n";
      default: return "\n";
    }
  }

  std::string Date(dates::DayNumber d) const { return Text(o_.format.Format(d)); }

  // Two tables are still open when this returns: a frame table, inside its first cell, and the
  // data table that receives the rows. WebFoot must follow to close both.
  void WebHead() {
    const auto& c = o_.colours;
    const bool colour = o_.webColour;
    out_ += "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML>\n<HEAD>\n";
    out_ += "<TITLE>" + EscapeHtml(o_.web.title1) + "</TITLE>\n";
    // The character set named here has to match the bytes Build returns through
    // ToCp1252WithReferences.
    out_ += "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n";
    out_ += "<META name=\"description\" content=\"Project Plan produced by Quorvel\">\n";
    out_ += std::string("<META name=\"Generator\" content=\"Quorvel project management ") + kProductAddress + "\">\n";
    out_ += "</HEAD>\n";
    if (colour) {
      out_ += "<BODY BGCOLOR=\"#" + c.background + "\" TEXT=\"#" + c.data + "\" LINK=\"#" + c.titles + "\" VLINK=\"#" +
              c.titles + "\" ALINK=\"#" + c.titles + "\">\n";
      out_ += "<FONT COLOR=\"#" + c.titles + "\" FACE=\"Arial Narrow\">\n";
    } else {
      out_ += "<BODY>\n<FONT FACE=\"Arial Narrow\">\n";
    }
    out_ += "<H1><CENTER>" + EscapeHtml(o_.web.title1) + "</CENTER></H1>\n";
    out_ += "<H2><CENTER>" + EscapeHtml(o_.web.title2) + "</CENTER></H2>\n</FONT>\n";
    out_ += colour ? "<FONT COLOR=\"#" + c.titles + "\" FACE=\"Arial Narrow\">\n" : "<FONT FACE=\"Arial Narrow\">\n";
    out_ += "<H4><CENTER>Project Start: " + Date(plan_.projectStart) +
            " &nbsp;&nbsp;&nbsp;&nbsp; Project Finish: " + Date(ProjectFinish()) + "</CENTER></H4></FONT>\n";
    const std::string borders = " BORDERCOLOR=\"#" + c.border + "\" BORDERCOLORDARK=\"#" + c.border +
                                "\" BORDERCOLORLIGHT=\"#" + c.border + "\"";
    if (colour) {
      out_ += "<TABLE ALIGN=CENTER BORDER=\"2\" CELLPADDING=\"2\" BGCOLOR=\"#" + c.tableBackground + "\"" + borders +
              "><TR><TD> \n";
      out_ += "<TABLE BORDER=\"2\" CELLPADDING=\"2\" BGCOLOR=\"#" + c.dataBackground + "\"" + borders + ">\n";
    } else {
      out_ += "<TABLE ALIGN=CENTER BORDER=\"2\" CELLPADDING=\"2\"><TR><TD> \n";
      out_ += "<TABLE BORDER=\"2\" CELLPADDING=\"2\">\n";
    }
  }

  // The latest late finish over all tasks, including those the row filter leaves out. Reserved day
  // values stand for no ordinary date and are skipped, and day 0 is returned when nothing else is
  // found.
  dates::DayNumber ProjectFinish() const {
    dates::DayNumber finish = 0;
    for (int row = 1; row <= plan_.taskCount; ++row) {
      const dates::DayNumber d = plan_.tasks.lateFinish[row];
      if (!dates::IsReservedDay(d)) finish = std::max(finish, d);
    }
    return finish;
  }

  void WebFoot() {
    // The data table sits in the first cell of the frame table; both close in order,
    // so the page is well formed and the data table has no empty first cell.
    out_ += "</TABLE></TD></TR>\n";
    bool calendarDays = false;
    for (int row = 1; row <= plan_.taskCount; ++row) {
      // A zero duration is passed over because Cell gives it no plus mark to explain.
      if ((plan_.tasks.flags[row] & model::FlagAllDays) && plan_.tasks.duration[row] != 0) calendarDays = true;
    }
    if (calendarDays) {
      out_ +=
          "<TR><TD><SMALL>+ against a duration indicates that the activity occurs on all days, not only "
          "\"working days\".</SMALL></TD></TR>\n";
    }
    out_ += "</TABLE>\n";
    out_ += "<P ALIGN=\"CENTER\"><BR><FONT FACE=\"Arial\" SIZE=\"1\"><A HREF=\"" + EscapeHtml(o_.web.url1) + "\">" +
            EscapeHtml(o_.web.link1) + "</A><BR><A HREF=\"" + EscapeHtml(o_.web.url2) + "\">" +
            EscapeHtml(o_.web.link2) + "</A></FONT></P>\n</BODY>\n</HTML>\n";
  }

  void HeadingRow() {
    std::string line;
    if (web_) {
      line = o_.webColour ? "<TR BGCOLOR=\"#DFDFDF\"><TH>Task Name" : "<TR><TH>Task Name";
    } else {
      line = comma_ ? "\"Task Name/Description" : "Task Name/Description";
    }
    const std::string s = Separator(true);
    for (int col = 0; col < ExportColumnCount; ++col) {
      if (!o_.columns[col]) continue;
      if (!web_) {
        line += s + kLabels[col];
        continue;
      }
      // The web page has its own wording for the dates and the percentage; the other columns share
      // the labels of the text formats.
      switch (col) {
        case ColEarlyStart: line += s + "Start"; break;
        case ColLateStart: line += s + "Latest Start"; break;
        case ColEarlyFinish: line += s + "Finish"; break;
        case ColLateFinish: line += s + "Latest Finish"; break;
        case ColPercentComplete: line += s + " % Complete"; break;
        default: line += s + kLabels[col];
      }
    }
    out_ += line + RowEnd(true);
  }

  bool RowWanted(int row) const {
    const uint32_t flags = plan_.tasks.flags[row];
    const bool header = model::IsHeader(flags);
    const bool emphasised = (flags & model::FlagEmphasized) != 0;
    switch (o_.rows) {
      case ExportRowFilter::All: return true;
      case ExportRowFilter::HeadersOnly: return header;
      case ExportRowFilter::HeadersAndEmphasized: return header || emphasised;
      case ExportRowFilter::EmphasizedOnly: return emphasised;
      case ExportRowFilter::None: return false;
    }
    // Reached only by a value outside the enumerators, which then lets no row through.
    return false;
  }

  // With only the duration ticked, a comma file row for a five-day task "Dig" is built as "Dig,
  // then "," and 5 with its mark, then the closing quote, giving "Dig","5 ".
  void DataRow(int row) {
    const auto& t = plan_.tasks;
    const uint32_t flags = t.flags[row];
    const bool header = model::IsHeader(flags);
    std::string line;
    if (web_) {
      // A header that is also emphasised is shown bold, not italic, since the header test comes
      // first.
      const char* open = header ? "<B>" : (flags & model::FlagEmphasized) ? "<I>" : "";
      const char* close = header ? "</B>" : (flags & model::FlagEmphasized) ? "</I>" : "";
      line = std::string("<TR><TD>") + open + Text(t.name[row]) + close;
    } else {
      line = (comma_ ? "\"" : "") + Typed(t.name[row]);
    }
    // Without group details a header row ends after its name and gets no column cells, not even
    // empty ones.
    if (!header || o_.groupDetails) {
      for (int col = 0; col < ExportColumnCount; ++col) {
        if (o_.columns[col]) line += Cell(col, row, header);
      }
    }
    out_ += line + RowEnd(false);
  }

  // One column's separator and text.
  std::string Cell(int col, int row, bool header) const {
    const auto& t = plan_.tasks;
    std::string s = Separator(false);
    // Right alignment exists only on the web page; elsewhere this equals the plain separator.
    // Cases with nothing to show still return a separator, so that later columns do not shift
    // left.
    std::string right = web_ ? "</TD><TD ALIGN=RIGHT>" : s;
    switch (col) {
      case ColRowNumber: return s + Int(row);
      case ColDuration: {
        if (header) return s;
        const int32_t d = t.duration[row];
        // The mark goes before the number on the web page and after it in text: an all-days task
        // of 5 gives "+5 days" or "5+". Other tasks get a space in the same place.
        const std::string mark = (t.flags[row] & model::FlagAllDays) && d != 0 ? "+" : " ";
        if (web_) return right + mark + Int(d) + (d == 1 ? " day" : " days");
        return s + Int(d) + mark;
      }
      case ColEarlyStart: return s + Date(t.earlyStart[row]);
      case ColLateStart: return s + Date(t.lateStart[row]);
      case ColEarlyFinish: return s + Date(t.earlyFinish[row]);
      case ColLateFinish: return s + Date(t.lateFinish[row]);
      case ColFloat:
        if (header) return right;
        return right + Int(t.totalFloat[row]) + (o_.calendarFloat ? "+" : "");
      case ColCost: return right + Int(t.cost[row]);
      case ColCostCode: return s + Typed(t.costCode[row]);
      case ColManager: return s + Typed(t.manager[row]);
      case ColUniqueKey: return s + Typed(t.uniqueKey[row]);
      case ColPercentComplete:
        if (header) return s;
        return web_ ? right + Int(t.percentComplete[row]) + "%" : s + Int(t.percentComplete[row]);
      // Typed sees the joined list, so a formula-like start matters only in the first name.
      case ColPrecedents: return s + Typed(LinkedNames(row, true));
      case ColDependents: return s + Typed(LinkedNames(row, false));
      case ColResources: return s + Typed(ResourceList(row));
      case ColTaskNotes: return s + Typed(t.notes[row]);
      case ColStatusNumber: return s + Int(t.statusNumber[row]);
      case ColBaselineStart: return s + (t.HasBaseline(row) ? Date(t.baselineStart[row]) : "");
      case ColBaselineFinish: return s + (t.HasBaseline(row) ? Date(t.baselineFinish[row]) : "");
      case ColStartVariance:
      case ColFinishVariance: {
        // A task without a variance gets an empty cell, which keeps it distinct from a variance of
        // 0.
        const auto variance = schedule::VarianceFromBaseline(plan_, row);
        if (!variance) return right;
        return right + Int(col == ColStartVariance ? variance->start : variance->finish);
      }
    }
    return s;
  }

  // Names at the other end of the task's active links, in link order.
  std::string LinkedNames(int row, bool precedents) const {
    const auto& l = plan_.links;
    std::string names;
    for (int i = 1; i <= plan_.linkCount; ++i) {
      // Links whose class the plan's selection mask leaves inactive are not listed.
      if (!model::LinkIsActive(l.linkClass[i], plan_.linkSelectMask)) continue;
      // For precedents the row must be the dependent end, and the name comes from the precedent
      // end. A link from task 3 to task 7 lists 3 among the precedents of 7, and 7 among the
      // dependents of 3. Two active links between the same tasks list the name twice.
      const int32_t here = precedents ? l.dependent[i] : l.precedent[i];
      const int32_t other = precedents ? l.precedent[i] : l.dependent[i];
      // An end outside 1 to taskCount is skipped before it is used as an index into the task
      // names.
      if (here != row || other < 1 || other > plan_.taskCount) continue;
      if (!names.empty()) names += ", ";
      names += plan_.tasks.name[other];
    }
    return names;
  }

  std::string ResourceList(int row) const {
    const auto& a = plan_.assignments;
    std::string list;
    for (int i = 1; i <= plan_.assignmentCount; ++i) {
      if (a.task[i] != row) continue;
      const int r = a.resource[i];
      if (!list.empty()) list += ", ";
      // A resource number out of range contributes an empty name instead of an out-of-bounds read,
      // but its amount is still listed.
      list += r >= 1 && r <= model::MaxResources ? plan_.resources.name[r] : "";
      // Amounts are in hundredths, and one whole unit is left unsaid: amounts of 150 and 100 give
      // "Crane[1.50], Mason".
      if (a.amount[i] != 100) list += "[" + Units(a.amount[i]) + "]";
    }
    return list;
  }

  // Plan and options are held by reference, so both must outlive the builder.
  const model::ProjectData& plan_;
  const ExportOptions& o_;
  const bool web_;
  const bool comma_;
  const bool guarded_;
  std::string out_;
};

}  // namespace

// A column out of range gives an empty string, never null, so callers can build a std::string from
// the result.
const char* ExportColumnLabel(int column) { return column >= 0 && column < ExportColumnCount ? kLabels[column] : ""; }

const char* ExportColumnKeyword(int column) {
  return column >= 0 && column < ExportColumnCount ? kKeywords[column] : "";
}

// The match is exact, including case: "duration" is found, "Duration" gives -1. Check for -1
// before indexing the columns with the result.
int ExportColumnByKeyword(const std::string& keyword) {
  for (int i = 0; i < ExportColumnCount; ++i) {
    if (keyword == kKeywords[i]) return i;
  }
  return -1;
}

ExportColumns DefaultExportColumns() {
  // The braces clear every tick first; without them the columns not set below would hold
  // indeterminate values.
  ExportColumns columns{};
  for (int c : {ColDuration, ColEarlyStart, ColLateStart, ColEarlyFinish, ColLateFinish}) columns[c] = true;
  return columns;
}

WebPageTexts WebPageTextsOf(const model::ProjectData& plan) {
  const auto& w = plan.webPageTexts;
  // The ternary yields a std::string from either branch, so the result does not refer to the
  // plan's text.
  const auto orDefault = [](const std::string& s, const char* fallback) { return s.empty() ? fallback : s; };
  // The title boxes mirror the project name and company until the user changes them.
  return WebPageTexts{w[0].empty() ? plan.projectName : w[0], w[1].empty() ? plan.companyName : w[1],
                      orDefault(w[2], kDefaultLink1),         orDefault(w[3], kDefaultLink2),
                      orDefault(w[4], kDefaultUrl1),          orDefault(w[5], kDefaultUrl2)};
}

WebPageColours WebPageColoursOf(const style::ColourTable& colours) {
  // The values are matched to the members by position, so this order must follow the declaration
  // of WebPageColours.
  return WebPageColours{colours.RgbText(style::ColourWebBackground),
                        colours.RgbText(style::ColourWebTitles),
                        colours.RgbText(style::ColourWebData),
                        colours.RgbText(style::ColourWebBorder),
                        colours.RgbText(style::ColourWebTableBackground),
                        colours.RgbText(style::ColourWebDataBackground)};
}

std::string WriteExport(const model::ProjectData& plan, const ExportOptions& options) {
  return ExportBuilder(plan, options).Build();
}

// Works byte by byte on UTF-8, since no byte of a multi-byte character equals one of these four.
// Apostrophes stay as they are, so attribute values must be enclosed in double quotes, as WebFoot
// does. Text must be escaped once only: a second pass turns "&amp;" into "&amp;amp;".
std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Must run after EscapeHtml, which would otherwise escape the ampersand of each reference. U+00E9
// becomes the single byte E9, while U+4E2D, absent from the code page, becomes "&#20013;".
std::string ToCp1252WithReferences(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t cp : model::Utf8ToCodePoints(utf8)) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (const int b = model::CodePointToCp1252(cp); b >= 0) {
      out += static_cast<char>(b);
    } else {
      out += "&#" + std::to_string(static_cast<uint32_t>(cp)) + ";";
    }
  }
  return out;
}

}  // namespace exchange
