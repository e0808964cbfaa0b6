// line_reading.h: what reading a line where it lies is made of, and the reading of a line of a
// watched run, kept inline for the checker's line loop (in_place.cpp has the rest).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "command.h"
#include "mathparser.h"
#include "reader.h"
#include "run.h"
#include "statement.h"
#include "textutil.h"

namespace penrill {
namespace line_reading {

// What a byte is to the reader (reader.h's classes): kStop may end the statement, which
// endsStatement tells.
using namespace grammar;
using Class = ByteClass;

// Whether the byte at p, of class kStop, ends the statement: a '#', the NUL at the end of the text
// (`end`), and in a script (kScript) a line end, LF or CR LF. Anywhere else such a byte belongs to
// the statement text, which the reader leaves to parseLine.
template <bool kScript>
inline bool endsStatement(const char* p, const char* end) {
  // The likeliest first: a script's line end, the end of a line alone.
  if (*p == '\n') return kScript;
  if (*p == '\0') return p == end;
  return *p == '#' || (kScript && *p == '\r' && p[1] == '\n');
}

// A statement's line read where it lies, as the grammar's reader (reader.h) takes its bytes: the
// line ends in a byte of class kStop (the NUL after a copy, or the padding after a script), and
// ends its statement where endsStatement says. With kSkips the bytes the statement text loses are
// stepped over between tokens; without, the statement text must be the line itself. kItem: the
// text read is an item of a command.
template <bool kItemText, bool kScript, bool kSkipsBytes>
struct LineText {
  static constexpr bool kSkips = kSkipsBytes;
  static constexpr bool kItem = kItemText;
  static constexpr bool kEndsInNul = true;
  static constexpr bool kChecksRoom = true;
  const char* end;
  static Class classAt(const char* p) { return classOf(*p); }
  bool ends(const char* p) const { return endsStatement<kScript>(p, end); }
};

// An item of digits alone, at most seven, right before the end of the item or the statement (no
// space or ';' in between), as most items of generated shapes are: its value into `value`, the
// digits' end into `digitsEnd`, and where it stopped as the reader says (`at` past it); kOther,
// with nothing changed, for any other text.
template <bool kItem, bool kScript>
[[gnu::always_inline]] inline Class readDigitsAlone(const char*& at, const char* end, float& value, const char*& digitsEnd) {
  DigitsOnly digits;
  const Class stop = readGrammar(LineText<kItem, kScript, false>{end}, digits, at, nullptr, nullptr);
  if (stop == kOther) return kOther;
  value = digits.value;
  digitsEnd = digits.end;
  return stop;
}

// The end of the run of bytes from `p` that a keyword could be: the first byte below 'A', found
// eight bytes at a time (no keyword is longer than 24; eight bytes from any byte of the line up to
// its NUL are readable). Bytes from 'A' up that are no letter or '_' are taken in: such a run is
// no keyword, which the lookup then tells, as it tells a keyword glued to what follows it.
inline const char* keywordEnd(const char* p) {
  for (int words = 0; words < 3; ++words, p += 8) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    // The high bit of each byte below 0x41 that has its own high bit clear; the lowest one is exact.
    const std::uint64_t below = (w - 0x4141414141414141u) & ~w & 0x8080808080808080u;
    if (below != 0) return p + (__builtin_ctzll(below) >> 3);
  }
  return p;
}

// Whether the command's items are all pixel values, which its run takes from the statement's
// values when they are there.
inline bool readsPixels(const Command& c) {
  return c.reads == CommandReads::kItems &&
         (c.kind == CommandKind::kDraws || c.kind == CommandKind::kPolygonPath ||
          c.kind == CommandKind::kPolygonOffset || c.kind == CommandKind::kPen);
}

// runAt for a watched run, whose watcher reads the statement text and its cuts after the line: a
// line taken here has a statement text that is the line itself up to its end or '#' (no space or
// ';' in it) and a command whose items are digits alone, which the engine is never asked about,
// or that has none; the statement text, the keyword, the parameters and the items are left as
// parseLine cuts them. Returns where its statement stopped (a byte of class kStop) when it ran the
// line; null, with nothing changed, where parseLine must.
template <bool kScript>
[[gnu::always_inline]] inline const char* runWatchedAt(Run& r, const char* text, const char* original, const char* end) {
  const char* p = text;
  Class k = classOf(*p);
  if (k != kLetter) return nullptr;
  p = keywordEnd(p);
  k = classOf(*p);
  const auto keywordSize = static_cast<std::size_t>(p - text);
  const Command* c = keywordCommandAt(text, keywordSize);
  if (!c || (c->canvas != CanvasNeed::kNone && !r.canvas().exists())) return nullptr;
  Statement& st = r.st;
  std::string_view params;
  if (k == kStop) {
    if (c->items != 0 || !endsStatement<kScript>(p, end)) return nullptr;
  } else {
    if (k != kOpen || c->items == 0 || !readsPixels(*c)) return nullptr;
    const char* const first = ++p;
    for (std::size_t i = 0;; ++p) {
      const char* const start = p;
      const char* digitsEnd = nullptr;
      const Class stop = readDigitsAlone<true, kScript>(p, end, st.values[i], digitsEnd);
      if (stop == kOther) return nullptr;
      r.items[i] = std::string_view(original + (start - text), static_cast<std::size_t>(digitsEnd - start));
      // The last item ends the statement: items past it would be statement text never cut here.
      if (++i == c->items) {
        if (stop != kStop) return nullptr;
        break;
      }
      if (stop != kComma) return nullptr;
    }
    const char* const paramsEnd = p[-1] == ')' ? p - 1 : p;
    params = std::string_view(original + (first - text), static_cast<std::size_t>(paramsEnd - first));
  }
  r.stmt = std::string_view(original, static_cast<std::size_t>(p - text));
  r.statementLine = r.lineno;
  st.keyword = std::string_view(original, keywordSize);
  st.hasParams = k == kOpen;
  st.params = params;
  st.items = k == kOpen ? r.items.data() : nullptr;
  st.command = c;
  st.read = k == kOpen;
  c->run(r, st);
  st.read = false;
  return p;
}

// The start of the line after the one whose statement stopped at `stop` in a script that ends at `end`.
inline const char* nextLine(const char* stop, const char* end) {
  switch (*stop) {
    case '\n': return stop + 1;
    case '\r': return stop + 2;
    case '\0':
      if (stop == end) return end;
      break;
    default: break;
  }
  // A comment, or the items past those read: the line goes on to its end.
  return nextLineStart(stop, end);
}

}  // namespace line_reading

/// runInPlace for the line of a script that starts at `line`, as runScriptLinesInPlace reads it,
/// in a watched run, taking the lines runWatchedInPlace takes: returns the start of the next line
/// (`end` after the last) with the line as forEachLine cuts it in `text`, or null, having changed
/// nothing, where parseLine must read it. Inline, so that the checker's line loop costs no call a
/// line.
[[gnu::always_inline]] inline const char* runWatchedScriptLineInPlace(Run& r, const char* line, const char* end,
                                                                      std::string_view& text) {
  const char* const stop = line_reading::runWatchedAt<true>(r, line, line, end);
  if (!stop) return nullptr;
  // A statement that stopped at a line end (a CR only before an LF) is the whole line.
  if (*stop == '\n' || *stop == '\r') {
    text = std::string_view(line, static_cast<std::size_t>(stop - line));
    return stop + (*stop == '\n' ? 1 : 2);
  }
  const char* const next = line_reading::nextLine(stop, end);
  text = lineUpTo(line, next);
  return next;
}

}  // namespace penrill
