// line_reading.h: the reader of a line where it lies, and the one loop over a script's lines around
// it, kept inline so that a line costs no call around its reading (in_place.cpp reads a line alone).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "command.h"
#include "mathparser.h"
#include "reader.h"
#include "reader_scratch.h"
#include "run.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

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

// The room an expression is read in. Every value but the first comes after an operator, so the
// values never outnumber the waiting operators and parentheses by more than one.
constexpr std::size_t kMostWaiting = 256;
struct Room {
  float values[kMostWaiting + 1];
  std::uint8_t waiting[kMostWaiting];
};

// Reads the expression that starts at `at` into `value` with the grammar's reader, the digits of
// an item alone first; `end` is the NUL after the text. Returns where it stopped, with `at` there:
// kComma at a ',' (only for an item, kItem), kStop at the end of the statement (for an item also
// at its final ')': the statement text loses it); kOther where the line must go to parseLine.
template <bool kItem, bool kScript>
[[gnu::always_inline]] inline Class readValue(Run& r, const char*& at, const char* end, Room& room, float& value) {
  const char* digitsEnd;
  const Class digits = readDigitsAlone<kItem, kScript>(at, end, value, digitsEnd);
  if (digits != kOther) return digits;
  ExprCache::Now<true> now(ReaderScratch::expressions(r), r, room.values, end);
  const Class stop = readGrammar(LineText<kItem, kScript, true>{end}, now, at, room.waiting, room.waiting + kMostWaiting);
  if (stop != kOther) value = now.value();
  return stop;
}

// The assignment whose name starts at `p` (its '$') in `text`, which `original` holds at the same
// place (views of the name are kept, so they point there). Returns where its statement stopped,
// or null.
template <bool kScript>
[[gnu::always_inline]] inline const char* assignAt(Run& r, const char* text, const char* original, const char* p, const char* end) {
  const char* const name = p;
  Class k = classOf(*++p);
  for (; k == kLetter || k == kDigit || *p == '_'; k = classOf(*++p)) {
  }
  const std::size_t nameSize = static_cast<std::size_t>(p - name);
  while (k == kSkip) k = classOf(*++p);
  if (*p != '=') return nullptr;
  ++p;
  Room room;
  float value = 0;
  if (readValue<false, kScript>(r, p, end, room, value) != kStop) return nullptr;
  ReaderScratch::statement(r).text = std::string_view();
  // A variable assigned before is found as a reference is.
  if (Value* slot = ReaderScratch::expressions(r).variable(r, name, nameSize))
    slot->setNumber(value);
  else
    assignValue(r, std::string_view(original + (name - text), nameSize), value);
  return p;
}

// The line that starts at `text` (`original` holding it at the same place), run in place when it
// can be: returns where its statement stopped (a byte of class kStop, or the ',' after the last
// item a command reads), or null with nothing changed.
//
// kCut: somebody watches the run (the checker) and reads the statement text and its cuts after the
// line, as parseLine leaves them. Only a line whose statement text is the line itself, up to its
// end or '#' (no space or ';' in it), and whose command's items are digits alone (which no
// watcher hears of) or none is taken then; its statement text, keyword, parameters and items are
// left as parseLine cuts them, and handed to `onCut` before the command runs.
//
// kCommand: the row of the command that ran is left in the statement, for a watch of the lines of
// a script (a line alone always leaves it).
template <bool kScript, bool kCut, bool kCommand = true, class OnCut = void (*)(const StatementCut&)>
[[gnu::always_inline]] inline const char* runAt(Run& r, const char* text, const char* original, const char* end,
                                                OnCut onCut = nullptr) {
  const char* p = text;
  Class k = classOf(*p);
  if constexpr (!kCut) {
    while (k == kSkip) k = classOf(*++p);
    if (k == kDollar) return assignAt<kScript>(r, text, original, p, end);
  }
  if (k != kLetter) return nullptr;

  const char* const word = p;
  p = keywordEnd(p);
  k = classOf(*p);
  const std::string_view keyword(original + (word - text), static_cast<std::size_t>(p - word));
  if constexpr (!kCut) {
    while (k == kSkip) k = classOf(*++p);
  }
  const Command* c = keywordCommandAt(word, keyword.size());
  if (!c || (c->canvas != CanvasNeed::kNone && !r.canvas().exists())) return nullptr;
  Statement& st = ReaderScratch::statement(r);
  const char* first = p + 1;
  if (k == kStop) {
    // A command without parameters.
    if (c->items != 0 || !endsStatement<kScript>(p, end)) return nullptr;
  } else {
    if (k != kOpen || c->items == 0 || !readsPixels(*c)) return nullptr;
    ++p;
    [[maybe_unused]] Room room;
    for (std::size_t i = 0;; ++p) {
      Class stop;
      if constexpr (kCut) {
        const char* const start = p;
        const char* digitsEnd = nullptr;
        stop = readDigitsAlone<true, kScript>(p, end, st.values[i], digitsEnd);
        if (stop == kOther) return nullptr;
        ReaderScratch::items(r)[i] = std::string_view(original + (start - text), static_cast<std::size_t>(digitsEnd - start));
      } else {
        stop = readValue<true, kScript>(r, p, end, room, st.values[i]);
        if (stop == kOther) return nullptr;
      }
      // Items past the ones read are never looked at; but where the cut is read, they would be
      // statement text never cut here, so the last item must end the statement.
      if (++i == c->items) {
        if (kCut && stop != kStop) return nullptr;
        break;
      }
      if (stop != kComma) return nullptr;
    }
  }
  // The commands taken here read no more of their statement than its values and whether it has
  // parameters (print without them), and a watch of a script's lines which command ran. The rest is
  // for the callers of runInPlace and the watchers, who may look at the statement after the line;
  // in a plain run of a script, nothing looks at a statement between its lines, and the line's
  // command is left unknown (Run::commandOfLine).
  if (!kScript || kCut || kCommand) {
    ReaderScratch::statementLine(r) = r.lineno;
    st.command = c;
  }
  st.hasParams = k == kOpen;
  if constexpr (kCut) {
    const char* const paramsEnd = k == kOpen && p[-1] == ')' ? p - 1 : p;
    st.text = std::string_view(original + (word - text), static_cast<std::size_t>(p - word));
    st.keyword = keyword;
    st.params = k == kOpen ? std::string_view(original + (first - text), static_cast<std::size_t>(paramsEnd - first))
                           : std::string_view();
    st.items = k == kOpen ? ReaderScratch::items(r).data() : nullptr;
    onCut(static_cast<const StatementCut&>(st));
  } else {
    (void)first, (void)onCut;
    st.text = std::string_view();
    st.params = std::string_view();
    if (!kScript) {
      st.keyword = keyword;
      st.items = nullptr;
    }
  }
  st.read = k == kOpen;
  c->run(r, st);
  st.read = false;
  return p;
}


// However a run ends, every drawing call is made when it does.
struct SettledAtEnd {
  Canvas& canvas;
  ~SettledAtEnd() { canvas.settle(); }
};

}  // namespace line_reading

/// What the loop over a script's lines (`runScriptLines`) tells whoever watches them, at compile
/// time so that an unwatched line costs nothing more than its reading; every default does nothing.
struct LineWatch {
  /// Whether the statement text and its cuts are read after each line (the run's observer reads
  /// them): the lines read where they lie are only those whose cuts come out the same.
  static constexpr bool kReadsCut = false;
  /// Whether an error drops its statement and the run goes on with the next line (`failed`); else
  /// it ends the run.
  static constexpr bool kGoesOn = false;
  /// Whether `ran` and `after` are given the line read where it lies; else they get an empty view
  /// for it.
  static constexpr bool kWantsLine = false;
  /// Whether the statement's command is looked at after a line read where it lies.
  static constexpr bool kWantsCommand = false;
  /// Before the line `r.lineno` runs.
  void begin(Run& r) { (void)r; }
  /// The line read where it lies was cut as `cut` (kReadsCut only), before its command runs; a
  /// line read as a statement text is told to the run's observer.
  void cut(const StatementCut& cut) { (void)cut; }
  /// The line `text` is read as a statement text, before it runs.
  void reading(std::string_view text) { (void)text; }
  /// The line `text` ran through; `whole` when it was read where it lies.
  void ran(std::string_view text, bool whole) { (void)text, (void)whole; }
  /// The line `text` stopped with `e` (kGoesOn only).
  void failed(const ScriptError& e, std::string_view text) { (void)e, (void)text; }
  /// After the line `r.lineno`, whether it ran or failed; true ends the run there.
  bool after(Run& r, std::string_view text) { return (void)r, (void)text, false; }
};

namespace line_reading {

// One line of runScriptLines, the one that starts at `p`: sets `next` to the start of the line after
// it and `text` to the line as forEachLine cuts it (for a line read in place, only where the
// watch wants it).
template <bool kPadded, class Watch>
[[gnu::always_inline]] inline void runLineOf(Run& r, const char* p, const char* end, bool inPlace, Watch& watch,
                                             const char*& next, std::string_view& text) {
  watch.begin(r);
  if (kPadded && inPlace) {
    const auto cut = [&watch](const StatementCut& c) { watch.cut(c); };
    if (const char* const stop = runAt<true, Watch::kReadsCut, Watch::kWantsCommand>(r, p, p, end, cut)) {
      next = nextLine(stop, end);
      if constexpr (Watch::kWantsLine) {
        // A statement that stopped at a line end (a CR only before an LF) is the whole line.
        text = *stop == '\n' || *stop == '\r' ? std::string_view(p, static_cast<std::size_t>(stop - p))
                                              : lineUpTo(p, next);
      }
      watch.ran(text, true);
      return;
    }
  }
  next = nextLineStart(p, end);
  text = lineUpTo(p, next);
  watch.reading(text);
  if (kPadded)
    parseLineAsText(r, text);
  else
    parseLine(r, text);
  watch.ran(text, false);
}

}  // namespace line_reading

/// Runs the lines of `script` against `r`, numbered from 1, as `Watch` (a LineWatch) wants; with
/// kPadded, at least PaddedText::kPadding readable bytes follow the script (a PaddedText's) and the
/// lines of the common forms are read straight from it. Returns false when `watch` ended the run.
template <bool kPadded, class Watch>
[[gnu::always_inline]] inline bool runScriptLines(Run& r, std::string_view script, Watch& watch) {
  line_reading::SettledAtEnd settle{r.canvas()};
  r.lineno = 1;
  const char* p = script.data();
  const char* const end = p + script.size();
  // A watched run reads in place only for a watch of the cuts, an unwatched one only with compiled
  // expressions: the values, errors and pictures are the same either way.
  const bool inPlace = kPadded && r.linesInPlace &&
                       (Watch::kReadsCut ? r.observer != nullptr : r.observer == nullptr && r.compiledExpressions);
  while (p < end) {
    const char* next = nullptr;
    std::string_view text;
    if constexpr (Watch::kGoesOn) {
      try {
        line_reading::runLineOf<kPadded>(r, p, end, inPlace, watch, next, text);
      } catch (const ScriptError& e) {
        // Where the line's reading stopped before its end was known.
        if (!next) {
          next = nextLineStart(p, end);
          text = lineUpTo(p, next);
        }
        watch.failed(e, text);
      }
    } else {
      line_reading::runLineOf<kPadded>(r, p, end, inPlace, watch, next, text);
    }
    const bool stop = watch.after(r, text);
    ++r.lineno;
    p = next;
    if (stop) return false;
  }
  return true;
}

}  // namespace penrill
