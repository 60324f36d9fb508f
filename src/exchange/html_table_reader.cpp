#include "exchange/html_table_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "model/text_encoding.h"

namespace exchange {
namespace {

// Tables inside cells inside tables: deeper ones are read as text of the cell they sit in.
constexpr size_t MaxTableDepth = 32;
// A cell's text is kept up to a line's length of characters, at most four bytes each.
constexpr size_t MaxCellBytes = ImportMaxLineChars * 4;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - std::min(at, text.size()) < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[at + i]) != prefix[i]) return false;
  }
  return true;
}

// Elements whose content is never cell text.
bool SkipsContent(const std::string& name) {
  return name == "script" || name == "style" || name == "title" || name == "template" || name == "textarea" ||
         name == "xml";
}

// Elements that break a line inside a cell.
bool BreaksLine(const std::string& name) {
  return name == "br" || name == "p" || name == "div" || name == "li" || name == "hr";
}

struct Tag {
  std::string name;  // lower case
  bool end = false;
  int colspan = 1;
};

class TableScanner {
 public:
  // Clipboard HTML is UTF-8; a page that is not is read as Windows-1252 throughout, so that
  // its bytes and its character references give the same characters.
  explicit TableScanner(std::string_view html)
      : text_(model::DecodeStoredText(model::CutUtf8(html, HtmlMaxBytes))), html_(text_) {}

  std::vector<std::vector<std::string>> Rows() {
    size_t i = 0;
    while (i < html_.size()) {
      const char c = html_[i];
      if (c == '<') {
        i = Markup(i);
      } else if (c == '&') {
        i = Reference(i);
      } else {
        AddText(c);
        ++i;
      }
    }
    while (!open_.empty()) CloseTable();
    return std::move(best_);
  }

 private:
  struct Table {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    bool inRow = false;
    std::string cell;
    bool inCell = false;
    bool pendingSpace = false;
    bool cellFull = false;  // the cell holds as much as it keeps: the rest of its text is dropped
    int colspan = 1;
  };

  // Returns the position after the markup that starts at `at`.
  size_t Markup(size_t at) {
    if (html_.compare(at, 4, "<!--") == 0) return After(html_.find("-->", at + 4), 3);
    const char next = at + 1 < html_.size() ? html_[at + 1] : '\0';
    if (next == '!' || next == '?') return After(html_.find('>', at + 2), 1);
    const bool end = next == '/';
    const size_t nameStart = at + (end ? 2 : 1);
    if (nameStart >= html_.size() || !std::isalpha(static_cast<unsigned char>(html_[nameStart]))) {
      AddText('<');
      return at + 1;
    }
    Tag tag;
    tag.end = end;
    size_t i = nameStart;
    while (i < html_.size() && (std::isalnum(static_cast<unsigned char>(html_[i])) || html_[i] == '-' ||
                                html_[i] == ':' || html_[i] == '_')) {
      tag.name += Lower(html_[i]);
      ++i;
    }
    bool closed = false;
    i = Attributes(i, tag, closed);
    if (!closed) return i;  // the input ends inside the tag: no tag
    Apply(tag);
    if (!tag.end && SkipsContent(tag.name)) return After(FindEndTag(i, tag.name), 0);
    return i;
  }

  size_t After(size_t found, size_t length) const {
    return found == std::string_view::npos ? html_.size() : found + length;
  }

  // The start of "</name" from `from`, case aside, or npos.
  size_t FindEndTag(size_t from, const std::string& name) const {
    for (size_t i = html_.find('<', from); i != std::string_view::npos; i = html_.find('<', i + 1)) {
      if (i + 1 < html_.size() && html_[i + 1] == '/' && StartsWithNoCase(html_, i + 2, name)) {
        const size_t close = html_.find('>', i);
        return close == std::string_view::npos ? close : close + 1;
      }
    }
    return std::string_view::npos;
  }

  // Reads attributes up to the tag's '>' (quoted values may hold one); returns the position after it.
  size_t Attributes(size_t i, Tag& tag, bool& closed) const {
    while (i < html_.size() && html_[i] != '>') {
      if (IsSpace(html_[i]) || html_[i] == '/') {
        ++i;
        continue;
      }
      std::string name;
      while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '=' && html_[i] != '>' && html_[i] != '/') {
        name += Lower(html_[i]);
        ++i;
      }
      while (i < html_.size() && IsSpace(html_[i])) ++i;
      std::string value;
      if (i < html_.size() && html_[i] == '=') {
        ++i;
        while (i < html_.size() && IsSpace(html_[i])) ++i;
        if (i < html_.size() && (html_[i] == '"' || html_[i] == '\'')) {
          const char quote = html_[i];
          const size_t close = html_.find(quote, i + 1);
          const size_t stop = close == std::string_view::npos ? html_.size() : close;
          value = std::string(html_.substr(i + 1, stop - i - 1));
          i = stop == html_.size() ? stop : stop + 1;
        } else {
          while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>') value += html_[i++];
        }
      }
      if (name == "colspan") {
        int span = 0;
        for (char c : value) {
          if (!std::isdigit(static_cast<unsigned char>(c))) break;
          span = std::min(ImportMaxFields, span * 10 + (c - '0'));
        }
        tag.colspan = std::max(1, span);
      }
    }
    closed = i < html_.size();
    return closed ? i + 1 : i;
  }

  void Apply(const Tag& tag) {
    if (tag.name == "table") {
      if (tag.end) {
        if (!open_.empty()) CloseTable();
      } else if (open_.size() < MaxTableDepth) {
        open_.emplace_back();
      }
      return;
    }
    if (open_.empty()) return;
    Table& t = open_.back();
    if (tag.name == "tr") {
      CloseCell(t);
      CloseRow(t);
      if (!tag.end) t.inRow = true;
    } else if (tag.name == "td" || tag.name == "th") {
      CloseCell(t);
      if (!tag.end) {
        t.inRow = true;
        t.inCell = true;
        t.colspan = tag.colspan;
      }
    } else if (BreaksLine(tag.name)) {
      t.pendingSpace = true;
    }
  }

  void CloseCell(Table& t) {
    if (!t.inCell) return;
    for (int k = 0; k < t.colspan && static_cast<int>(t.row.size()) < ImportMaxFields; ++k) {
      t.row.push_back(k == 0 ? std::move(t.cell) : std::string());
    }
    t.cell.clear();
    t.cellFull = false;
    t.inCell = false;
    t.pendingSpace = false;
    t.colspan = 1;
  }

  void CloseRow(Table& t) {
    if (t.inRow && !t.row.empty() && static_cast<int>(t.rows.size()) < ImportMaxLines) {
      t.rows.push_back(std::move(t.row));
    }
    t.row.clear();
    t.inRow = false;
  }

  void CloseTable() {
    Table& t = open_.back();
    CloseCell(t);
    CloseRow(t);
    if (t.rows.size() > best_.size()) best_ = std::move(t.rows);
    open_.pop_back();
  }

  void AddText(char c) {
    if (open_.empty() || !open_.back().inCell) return;
    Table& t = open_.back();
    if (IsSpace(c)) {
      t.pendingSpace = true;
      return;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return;
    // Full only ahead of a whole character, so no character is cut in two.
    const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (startsCharacter && t.cell.size() + 5 > MaxCellBytes) t.cellFull = true;
    if (t.cellFull) return;
    if (t.pendingSpace && !t.cell.empty()) t.cell += ' ';
    t.pendingSpace = false;
    t.cell += c;
  }

  void AddCodePoint(char32_t cp) {
    // A non-breaking blank and referenced line breaks are white space like any other.
    if (cp == 0xA0 || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f') {
      AddText(' ');
      return;
    }
    if (cp < 0x20 || cp == 0x7F) return;
    for (char byte : model::CodePointToUtf8(cp)) AddText(byte);
  }

  // A character reference at `at`; an unknown one is text as written.
  size_t Reference(size_t at) {
    size_t i = at + 1;
    if (i < html_.size() && html_[i] == '#') {
      ++i;
      const bool hex = i < html_.size() && (html_[i] == 'x' || html_[i] == 'X');
      if (hex) ++i;
      uint32_t value = 0;
      size_t digits = 0;
      while (i < html_.size() && (hex ? std::isxdigit(static_cast<unsigned char>(html_[i]))
                                      : std::isdigit(static_cast<unsigned char>(html_[i])))) {
        const char d = Lower(html_[i]);
        if (value <= 0x10FFFF)
          value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d <= '9' ? d - '0' : d - 'a' + 10);
        ++digits;
        ++i;
      }
      if (digits == 0) {
        AddText('&');
        return at + 1;
      }
      if (i < html_.size() && html_[i] == ';') ++i;
      const bool valid = value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
      AddCodePoint(valid ? static_cast<char32_t>(value) : U'\uFFFD');
      return i;
    }
    static constexpr struct {
      std::string_view name;
      char32_t cp;
    } kNamed[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}, {"nbsp;", 0xA0}};
    for (const auto& named : kNamed) {
      if (html_.compare(i, named.name.size(), named.name) == 0) {
        AddCodePoint(named.cp);
        return i + named.name.size();
      }
    }
    AddText('&');
    return at + 1;
  }

  std::string text_;
  std::string_view html_;
  std::vector<Table> open_;
  std::vector<std::vector<std::string>> best_;
};

}  // namespace

std::vector<std::string> HtmlTableLines(std::string_view html) {
  std::vector<std::string> lines;
  for (const auto& row : TableScanner(html).Rows()) {
    std::string line;
    for (size_t k = 0; k < row.size(); ++k) {
      if (k > 0) line += '\t';
      line += row[k];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

ImportGrid ReadHtmlSource(std::string_view html) {
  std::string text;
  for (const std::string& line : HtmlTableLines(html)) text += line + '\n';
  // Each line is decoded and cut as a pasted text line is.
  return ReadTabLines(SplitSourceLines(text));
}

}  // namespace exchange
