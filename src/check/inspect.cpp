// inspect.cpp: the run up to a line, with an observer that keeps where each variable was last set.
#include "inspect.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "check_canvas.h"
#include "commands.h"
#include "grouping.h"
#include "line_reading.h"
#include "run.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

// Keeps, for each variable, the line and the name's place of the assignment that set it last.
struct AssignmentWatch final : RunObserver {
  AssignmentWatch(Run& run, std::map<std::string, Assignment, std::less<>>& into) : r(run), assignments(into) {}
  Run& r;
  std::map<std::string, Assignment, std::less<>>& assignments;
  std::string_view line;  ///< the line being run, as written

  void assigned(std::string_view name, std::string_view, const std::string& value) override {
    // The statement text is the line without its spaces and ';', so the name runs from the line's
    // first '$' to its '=', the spaces before it aside.
    std::string_view part = line.substr(0, std::min(line.find('#'), line.size()));
    std::size_t from = part.find('$');
    std::size_t to = part.find('=');
    if (from == std::string_view::npos || to == std::string_view::npos || to < from) from = to = 0;
    while (to > from && (part[to - 1] == ' ' || part[to - 1] == ';')) --to;
    Assignment& a = assignments[std::string(name)];
    a.value = value;
    a.name = Span{r.lineno, static_cast<std::uint32_t>(from + 1), static_cast<std::uint32_t>(to + 1)};
  }
};

// The lines before line `upTo`, each failing statement without effect, as in the checker.
struct InspectedLines : LineWatch {
  static constexpr bool kGoesOn = true;
  AssignmentWatch& watch;
  std::uint32_t upTo;
  InspectedLines(AssignmentWatch& w, std::uint32_t before) : watch(w), upTo(before) {}
  void reading(std::string_view text) { watch.line = text; }
  bool after(Run& run, std::string_view) { return run.lineno + 1 >= upTo; }
};

}  // namespace

Inspection::Inspection(std::string_view script, std::uint32_t line)
    : run_(std::make_unique<Run>(std::make_unique<CheckCanvas>())), line_(line) {
  Run& r = *run_;
  r.messages.sendTo(Messages::To::kNowhere);
  AssignmentWatch watch(r, assignments_);
  r.observer = &watch;
  InspectedLines lines(watch, line_);
  if (line_ > 1) runScriptLines<false>(r, script, lines);
  r.observer = nullptr;
  r.lineno = line_;
}

Inspection::~Inspection() = default;

const Assignment* Inspection::variable(std::string_view name) const {
  auto found = assignments_.find(name);
  return found == assignments_.end() ? nullptr : &found->second;
}

ItemValue Inspection::item(std::string_view keyword, std::string_view item) {
  Run& r = *run_;
  std::string text;
  normalise(item, text);
  ItemValue out;
  const Command* command = commandNamed(keyword);
  const bool colour = command && (command->kind == CommandKind::kLineColour || command->kind == CommandKind::kFillColour);
  try {
    if (colour) {
      int color = 0;
      if (!readColor(text, color)) {
        out.value = "invalid colour '" + text + "'";
        return out;
      }
      char buf[16];
      std::snprintf(buf, sizeof buf, (static_cast<unsigned>(color) >> 24) ? "0x%08X" : "0x%06X",
                    static_cast<unsigned>(color));
      out.value = buf;
    } else if (command && command->reads == CommandReads::kParams) {
      out.value = replaceVars(r, text);
    } else {
      const float value = evalString(r, text);
      out.value = tostr(static_cast<double>(value));
      const std::string read = replaceVars(r, text);
      if (mayRegroup(read)) {
        const ExprReading e = readExpression(read);
        if (!e.chains.empty()) {
          out.grouping = "read as " + e.reading;
          for (const GroupingChain& c : e.chains)
            out.grouping += "; from the left, " + c.leftReading +
                            (c.leftHasValue ? " = " + tostr(static_cast<double>(c.leftValue)) : ", " + c.leftFailure);
        }
      }
      if (!keyword.empty()) {
        const int pixel = toPixel(value);
        if (!inPixelRange(value) || static_cast<float>(pixel) != value)
          out.value += ", as a pixel " + std::to_string(pixel);
      }
    }
    out.ok = true;
  } catch (const ScriptError& e) {
    out.value = e.body();
  }
  return out;
}

}  // namespace penrill
