// lines.h: a text cut into lines, by penrill's rule for a script's lines or by the editor protocol's.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace penrill {

/// Which bytes end a line. Both rules agree on LF and on CR LF, one line end whose CR is not part of
/// the line; the last line need not end, a line end at the very end of the text adds no empty line
/// after it, and every other byte (NUL and bytes that are not UTF-8 among them) is part of its line.
/// They differ on a CR that no LF follows:
/// - kPenrill: it is a byte of its line. Every message, finding and quoted line numbers a script's
///   lines so, and the language server's positions too, so that a finding's line is the one it names.
/// - kEditor: it ends the line, as the Language Server Protocol and the editors speaking it count.
enum class LineRule { kPenrill, kEditor };

/// The line that starts at offset `from` of a text: its line end begins at `end` (the text's end for
/// a last line without one) and the line after it at `next`.
struct LineSpan {
  std::size_t end;
  std::size_t next;
};

/// The start of the line after the one that starts at `p`, past its LF; `end` (the text's end)
/// for the last line. penrill's rule, on pointers, for the readers that walk a script so.
inline const char* nextLineStart(const char* p, const char* end) {
  const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
  return lf ? lf + 1 : end;
}
/// The line that starts at `p`, the next one at `next` (from nextLineStart), by penrill's rule:
/// without its LF, and without a CR right before that LF.
inline std::string_view lineUpTo(const char* p, const char* next) {
  const char* e = next;
  if (e > p && e[-1] == '\n') {
    --e;
    if (e > p && e[-1] == '\r') --e;
  }
  return std::string_view(p, static_cast<std::size_t>(e - p));
}

/// The line of `text` that starts at `from` (at most its size), cut by `rule`.
template <LineRule rule = LineRule::kPenrill>
inline LineSpan lineAt(std::string_view text, std::size_t from) {
  const std::size_t size = text.size();
  if constexpr (rule == LineRule::kPenrill) {
    const char* p = text.data() + from;
    const char* next = nextLineStart(p, text.data() + size);
    return {from + lineUpTo(p, next).size(), static_cast<std::size_t>(next - text.data())};
  } else {
    for (std::size_t i = from; i < size; ++i) {
      if (text[i] == '\n') return {i, i + 1};
      if (text[i] == '\r') return {i, i + 1 < size && text[i + 1] == '\n' ? i + 2 : i + 1};
    }
    return {size, size};
  }
}

/// Calls `f` with every line of `text` in order, as a view without its line end, cut by `rule`;
/// an empty text has no line.
template <LineRule rule = LineRule::kPenrill, typename F>
void forEachLine(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const LineSpan s = lineAt<rule>(text, pos);
    f(std::string_view(text.data() + pos, s.end - pos));
    pos = s.next;
  }
}

}  // namespace penrill
