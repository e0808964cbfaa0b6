// shown_text.h: text as a terminal shows it without acting on it: quoted lines, messages, and names and statements on a terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace penrill {

/// `line` as it is shown on a terminal: tabs expanded to every eighth column, control characters,
/// direction marks and bytes that are no UTF-8 written as "<U+XXXX>" or "<XX>". `cells`, when
/// given, gets for each byte the display column at which it starts, and one more for the end.
std::string shownLine(std::string_view line, std::vector<std::uint32_t>* cells = nullptr);

/// The character at the start of `rest` (a byte that is no UTF-8 on its own), shown at display
/// column `column` as `shownLine` shows it: its shown form is appended to `out` when given, the
/// columns it takes go to `width`, and its length in bytes is returned (0 only for an empty `rest`).
std::size_t shownChar(std::string_view rest, std::uint32_t column, std::string* out, std::uint32_t& width);

/// Where the character that byte `at` of `text` belongs to begins, as a reading from the start
/// cuts the text into characters; looks at no more than the three bytes before `at`.
std::size_t charStart(std::string_view text, std::size_t at);

/// `text`, a message, with what a terminal would act on (control characters but the tab, direction
/// marks, bytes that are no UTF-8) written as in `shownLine`.
std::string shownMessage(std::string_view text);

/// `text`, a file name or a quoted statement, as it is printed on a terminal: as `shownMessage`
/// writes it, and the tab and the byte-order mark written by number too, since a message on a
/// terminal cannot show either.
std::string shownOnTerminal(std::string_view text);

/// `text` as a word the shell reads back as it is: unchanged when it needs no quotes, else in
/// single quotes (each ' as '\'').
std::string shellWord(std::string_view text);

}  // namespace penrill
