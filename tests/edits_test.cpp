// edits_test.cpp: a text in pieces changed by ranges gives what each change applied to the whole string in turn gives.
#include "edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using penrill::DocumentLines;
using penrill::EditableText;
using penrill::Position;
using penrill::PositionEncoding;

// One edit. Its positions refer to the text as the changes before it in the list left it, so the
// order of a list matters. An empty range inserts, and an empty text deletes.
struct Change {
  Position from, to;
  std::string text;
};

// The plain way: the lines of the whole text found again for every change.
std::string reference(std::string text, const std::vector<Change>& changes, PositionEncoding enc) {
  for (const Change& c : changes) {
    // The line table describes the text before this change, so it is built anew on each pass, and
    // both offsets are taken before the replace moves any bytes.
    DocumentLines lines(text);
    std::size_t a = lines.offset(c.from.line, c.from.character, enc), b = lines.offset(c.to.line, c.to.character, enc);
    // A range given backwards covers the same bytes; unswapped, b - a would wrap around as an
    // unsigned number.
    if (b < a) std::swap(a, b);
    text.replace(a, b - a, c.text);
  }
  return text;
}

std::string edited(const std::string& text, const std::vector<Change>& changes, PositionEncoding enc,
                   std::size_t pieceBytes) {
  EditableText t(text, pieceBytes);
  // All changes go to one object, so each meets the pieces the earlier ones left; the text is
  // joined only at the end.
  for (const Change& c : changes) t.replace(c.from, c.to, c.text, enc);
  return t.str();
}

constexpr PositionEncoding kBoth[] = {PositionEncoding::kUtf8, PositionEncoding::kUtf16};
// Pieces of one byte put every boundary between lines, characters and CR LF pairs.
constexpr std::size_t kPieceSizes[] = {1, 2, 5, 64, EditableText::kPieceBytes};

TEST(EditableText, ChangesGiveWhatThePlainWayGives) {
  const std::string script = "image(10,10)\r\n$w = 1 # \xC3\xA9t\xC3\xA9\n\nline(\xF0\x9D\x84\x9E,2,3,4)\r\n\xFFlien\rx\nlast";
  struct Case {
    const char* name;
    std::string text;
    std::vector<Change> changes;
  };
  // In the empty text case, "" becomes "a\nb", then "a\nbc", then "\nbc".
  const Case cases[] = {
      {"a keystroke in a line", script, {{{1, 2}, {1, 2}, "x"}}},
      {"a word replaced after a two-byte character", script, {{{1, 9}, {1, 11}, "ab"}}},
      {"after a four-byte character (two UTF-16 units)", script, {{{3, 6}, {3, 7}, "9"}}},
      {"inside a four-byte character", script, {{{3, 5}, {3, 6}, "#"}}},
      {"across lines, joining them", script, {{{0, 3}, {3, 2}, ""}}},
      {"new lines put in", script, {{{2, 0}, {2, 0}, "a\nb\r\nc\n"}}},
      {"the end of a line past its CR LF", script, {{{0, 100}, {0, 100}, "!"}}},
      {"a CR that is part of its line", script, {{{4, 5}, {4, 7}, "-"}}},
      {"past the last line", script, {{{40, 0}, {41, 3}, "\nend\n"}}},
      {"the range backwards", script, {{{3, 4}, {1, 1}, "|"}}},
      {"an ill-formed byte counts one", script, {{{4, 1}, {4, 5}, "line"}}},
      {"everything away, then written again", script, {{{0, 0}, {99, 0}, ""}, {{0, 0}, {0, 0}, "image(1,1)\n"}}},
      {"into an empty text", "", {{{0, 0}, {0, 0}, "a\nb"}, {{1, 1}, {1, 1}, "c"}, {{0, 0}, {0, 1}, ""}}},
      {"a text that ends with its line end", "a\nb\n", {{{2, 0}, {2, 0}, "c"}, {{1, 5}, {2, 0}, ""}}},
      {"one change after another on the same line", script,
       {{{3, 0}, {3, 4}, "lien"}, {{3, 2}, {3, 4}, "ne"}, {{3, 0}, {3, 0}, "  "}, {{3, 30}, {4, 0}, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (PositionEncoding enc : kBoth)
      for (std::size_t pieces : kPieceSizes)
        EXPECT_EQ(reference(c.text, c.changes, enc), edited(c.text, c.changes, enc, pieces))
            << (enc == PositionEncoding::kUtf8 ? "utf-8" : "utf-16") << ", pieces of " << pieces;
  }
}

// Many changes at random places, of random sizes, in a text of every kind of line end and character.
TEST(EditableText, ManyRandomChangesGiveWhatThePlainWayGives) {
  const std::string alphabet[] = {"a", "1", "(", "\n", "\r", "\r\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E", "\xFF",
                                  "\xE2\x82"};
  // The fixed seed and the plain remainder in pick repeat the same draws on every run; pick needs
  // n above zero.
  std::mt19937 rnd(7);
  auto pick = [&rnd](std::size_t n) { return static_cast<std::size_t>(rnd() % n); };
  auto randomText = [&](std::size_t pieces) {
    std::string out;
    for (std::size_t i = 0; i < pieces; ++i) out += alphabet[pick(std::size(alphabet))];
    return out;
  };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const std::string text = randomText(pick(400));
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2;
    std::vector<Change> changes(200);
    for (Change& c : changes) {
      c.from = {static_cast<std::uint32_t>(pick(lines)), static_cast<std::uint32_t>(pick(12))};
      // About a third are pure insertions; the others may run backwards.
      c.to = pick(3) == 0 ? c.from : Position{static_cast<std::uint32_t>(pick(lines)), static_cast<std::uint32_t>(pick(12))};
      c.text = randomText(pick(4) == 0 ? pick(40) : pick(3));
    }
    // The changes are drawn before these loops, so every encoding and piece size gets the same
    // list.
    for (PositionEncoding enc : kBoth)
      for (std::size_t pieces : kPieceSizes) ASSERT_EQ(reference(text, changes, enc), edited(text, changes, enc, pieces));
  }
}

}  // namespace
