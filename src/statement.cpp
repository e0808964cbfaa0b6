// statement.cpp: parseLine, which turns one script line into a statement, and the keyword dispatch table.
#include <cstring>
#include <string>
#include <string_view>

#include "penrill.h"

namespace penrill {

namespace {

using Handler = void (*)(Run&, const Statement&);

struct Command {
  std::string_view keyword;
  Handler run;
};

// Keywords are tried in this order and must match byte for byte.
constexpr Command kCommands[] = {
    {"image", cmdImage},
    {"pensize", cmdPensize},
    {"penSize", cmdPensize},
    {"linecolor", cmdLinecolor},
    {"fillcolor", cmdFillcolor},
    {"backgroundfill", cmdBackgroundfill},
    {"polyclear", cmdPolyclear},
    {"polypt", cmdPolypt},
    {"polyoffset", cmdPolyoffset},
    {"polygon", cmdPolygon},
    {"filledpoly", cmdFilledpoly},
    {"filledlinepoly", cmdFilledlinepoly},
    {"line", cmdLine},
    {"rectangle", cmdRectangle},
    {"filledrectangle", cmdFilledrectangle},
    {"filledlinerectangle", cmdFilledlinerectangle},
    {"flipvertical", cmdFlipvertical},
    {"fliphorizontal", cmdFliphorizontal},
    {"print", cmdPrint},
    {"print_variables", cmdPrintVariables},
};

}  // namespace

std::vector<std::string_view> commandKeywords() {
  std::vector<std::string_view> out;
  for (const Command& c : kCommands) out.push_back(c.keyword);
  return out;
}

const std::vector<std::string_view>& cutItems(Run& r, const Statement& st, std::size_t needed) {
  // Items past the needed ones are never read, and a count is only reported when it falls short,
  // so the cut stops there: a statement of millions of commas costs no more than its text.
  if (!st.hasParams)
    r.items.clear();
  else
    splitViews(st.params, ",", r.items, needed);
  return r.items;
}

void normalise(std::string_view part, std::string& out) {
  // Written through a pointer into room made beforehand: a push_back per byte costs a capacity
  // check per byte.
  out.resize(part.size());
  char* p = &out[0];
  for (char c : part) {
    *p = c;
    p += (c != ';' && c != ' ');
  }
  out.resize(static_cast<std::string::size_type>(p - out.data()));
}

void parseLine(Run& r, std::string line) { parseLine(r, std::string_view(line)); }

void parseLine(Run& r, std::string_view line) {
  // The statement part ends at the first '#'; the comment after it is never read.
  std::string_view part = line.substr(0, std::min(line.find('#'), line.size()));
  // Tested before normalisation: a part of only spaces or ';' is a statement, and an erroneous one.
  if (part.empty()) return;

  std::string& stmt = r.stmt;
  normalise(part, stmt);

  if (!stmt.empty() && stmt[0] == '$') {
    assign(r, stmt, part);
    return;
  }

  std::string_view text = stmt;
  // Only one closing parenthesis is dropped, so `f(x))` keeps one.
  if (!text.empty() && text.back() == ')') text.remove_suffix(1);

  Statement st;
  std::string_view::size_type paren = text.find('(');
  if (paren == std::string_view::npos) {
    st.keyword = text;
  } else {
    st.keyword = text.substr(0, paren);
    st.hasParams = true;
    st.params = text.substr(paren + 1);
  }

  if (r.checker) checkStatement(*r.checker, st);
  for (const Command& c : kCommands) {
    // Length and first byte first: several keywords share a length, and a full compare is a call.
    if (c.keyword.size() == st.keyword.size() && !st.keyword.empty() && c.keyword[0] == st.keyword[0] &&
        c.keyword == st.keyword) {
      c.run(r, st);
      return;
    }
  }
  std::string keyword(st.keyword);
  err(string_format("Line %d syntax error: unknown keyword: %s.", r.lineno, keyword.c_str()));
}

}  // namespace penrill
