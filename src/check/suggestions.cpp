// suggestions.cpp: the hints under an error (suggest): the keyword meant, the items a command takes, a form that reads.
#include <algorithm>
#include <cctype>
#include <string>

#include "checker.h"
#include "hints.h"
#include "statement.h"
#include "textutil.h"

namespace penrill {
namespace checking {

// Adds notes and fix-its to the finding already made for the error; it makes no finding of its
// own. The error code picks the helper, and a code without a branch here leaves the finding as it
// was.
void reportSuggest(Checker& checker, const Told& t) {
  const ScriptError& e = *t.error;
  Finding& f = *t.finding;
  // Too few items: the items the command takes.
  if ((e.code == ErrorCode::kTooFewItems || e.code == ErrorCode::kNoParameters) && checker.dispatched()) {
    const StatementCut& st = *checker.cut;
    const Command& c = *st.command;
    f.notes.push_back(quoted(st.keyword) + " takes " + std::to_string(c.items) +
                      (c.items == 1 ? " item: " : " items: ") + std::string(st.keyword) + "(" +
                      std::string(c.itemNames) + ")");
  }
  // The pointer is tested, not the length: an empty piece that still points into the text goes on,
  // and suggestColour has a case for it.
  if (e.piece.data()) {
    if (e.code == ErrorCode::kInvalidColour) checker.suggestColour(f, e.piece);
    if (e.code == ErrorCode::kExpression) checker.suggestSign(f, e.piece);
  }
  if (e.code == ErrorCode::kUnknownKeyword) {
    const std::string_view keyword = e.piece;
    if (keyword.empty()) {
      if (checker.line.find('#') != std::string_view::npos)
        f.notes.push_back(
            "the spaces or ';' before '#' are a statement: start the comment at the beginning of the line");
      else
        f.notes.push_back("a line of only spaces or ';' is a statement: leave it empty");
    } else {
      checker.suggestKeyword(f, keyword);
    }
  }
}

// Tries three explanations in order: invisible bytes, items run into the keyword, then a
// misspelling. The first two return once they offer a fix, so the edits of two explanations never
// overlap.
void Checker::suggestKeyword(Finding& f, std::string_view word) {
  const std::size_t at = offsetOf(word);
  const Span whole = spanOf(at, word.size());
  // The invisible bytes, which the removal of spaces leaves: the first one named, the keyword
  // then read without them.
  std::string clean;
  std::size_t invisible = 0, first = 0, firstLength = 0;
  std::string firstName;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t length = 0;
    // A length of 0 marks an ordinary byte, which is copied to clean; otherwise the whole
    // invisible sequence is skipped.
    std::string name = invisibleAt(word.substr(i), length);
    if (length == 0) {
      clean += word[i++];
      continue;
    }
    if (invisible++ == 0) {
      first = i;
      firstLength = length;
      firstName = std::move(name);
    }
    i += length;
  }
  if (invisible > 0) {
    const char* where = first == 0 ? "begins with " : first + firstLength == word.size() ? "ends with " : "holds ";
    std::string more = invisible == 1 ? ", which is" : " and " + std::to_string(invisible - 1) + " more, which are";
    f.notes.push_back(Note(spanOf(at + first, firstLength),
                           std::string("the keyword ") + where + firstName + more + " not removed as spaces are"));
    // If what remains is no command, the note stays and the guess below works on the cleaned word.
    // One invisible sequence is cut out by itself; several need the whole keyword replaced.
    if (clean.empty() || commandNamed(clean)) {
      f.fixits.push_back(invisible == 1 ? FixIt{spanOf(at + first, firstLength), ""} : FixIt{whole, clean});
      return;
    }
  }

  const KeywordGuess g = guessKeyword(clean, keywords, kSuggestEdits);
  // Items written without their parentheses: the keyword runs on into them.
  const std::size_t prefix = invisible == 0 && g.kind != KeywordGuessKind::kCase ? commandPrefix(word) : 0;
  if (prefix > 0) {
    const char next = word[prefix];
    const std::uint32_t column = columnOf(at + prefix);
    // Columns count from 1, so column - 2 indexes the byte before the items. In "pensize 3" the 3
    // is at column 9 and line[7] is the space. Without such a gap, a letter or '_' after the
    // prefix may just be part of a longer misspelt name, so it is left to the guess.
    const bool spaced = column >= 2 && (line[column - 2] == ' ' || line[column - 2] == ';');
    if (next != '[' && next != '{' && (spaced || !(std::isalpha(static_cast<unsigned char>(next)) || next == '_'))) {
      std::string meant = std::string(word.substr(0, prefix)) + "(" + std::string(word.substr(prefix)) + ")";
      f.notes.push_back("a command's items stand in parentheses: did you mean " + quoted(meant) + "?");
      // A span whose two columns are equal replaces nothing and inserts its text there.
      f.fixits.push_back(FixIt{Span{r.lineno, column, column}, "("});
      // The statement ended with the ')' the keyword lost, or gets one.
      if (at + word.size() == cut->text.size()) {
        const std::uint32_t end = endColumn();
        f.fixits.push_back(FixIt{Span{r.lineno, end, end}, ")"});
      }
      return;
    }
  }
  switch (g.kind) {
    case KeywordGuessKind::kNone:
      return;
    case KeywordGuessKind::kSeveral: {
      std::string list;
      // Two guesses are joined as "a or b", three as "a, b or c". No fix-it follows, since nothing
      // here chooses between them.
      for (std::size_t i = 0; i < g.keywords.size(); ++i)
        list += (i == 0 ? "" : i + 1 == g.keywords.size() ? " or " : ", ") + quoted(g.keywords[i]);
      f.notes.push_back("did you mean " + list + "?");
      return;
    }
    case KeywordGuessKind::kCase:
      f.notes.push_back("keywords match case exactly: did you mean " + quoted(g.keyword) + "?");
      break;
    default:
      f.notes.push_back("did you mean " + quoted(g.keyword) + "?");
      break;
  }
  // The span covers the word as written, so invisible bytes noted above go with the replacement.
  f.fixits.push_back(FixIt{whole, std::string(g.keyword)});
}

void Checker::suggestColour(Finding& f, std::string_view item) {
  const std::size_t at = offsetOf(item);
  if (std::all_of(item.begin(), item.end(), isSpaceByte)) {
    // An item left empty by a comment: the statement ended at its '#'.
    const std::size_t hash = line.find('#');
    // Only an item that reaches the end of the statement's text can have been cut short by the
    // '#'.
    if (hash == std::string_view::npos || at + item.size() != cut->text.size()) return;
    std::size_t length = 0;
    const ColourGuess g = guessHashColour(line.substr(hash), length);
    const std::uint32_t column = static_cast<std::uint32_t>(hash + 1);
    if (g.note.empty()) return;
    // The '#' lies beyond the statement's text, so its span is built from the line's own index
    // instead of through spanOf.
    f.notes.push_back(Note(Span{r.lineno, column, column + 1}, g.note));
    if (!g.replacement.empty())
      f.fixits.push_back(FixIt{Span{r.lineno, column, column + static_cast<std::uint32_t>(length)}, g.replacement});
    return;
  }
  const ColourGuess g = guessColour(item);
  if (g.note.empty()) return;
  f.notes.push_back(g.note);
  if (!g.replacement.empty()) f.fixits.push_back(FixIt{spanOf(at, item.size()), g.replacement});
}

// Looks for the first sign that stands where an operand begins and is followed by a parenthesis or
// a reference, and reports that one only.
void Checker::suggestSign(Finding& f, std::string_view item) {
  for (std::size_t i = 0; i + 1 < item.size(); ++i) {
    const char sign = item[i];
    if ((sign != '-' && sign != '+') ||
        (i > 0 && std::string_view("+-*/%(").find(item[i - 1]) == std::string_view::npos))
      continue;
    std::size_t end = i + 1;
    std::string holds;
    if (item[end] == '(') {
      for (int depth = 0; end < item.size(); ++end) {
        depth += item[end] == '(' ? 1 : item[end] == ')' ? -1 : 0;
        if (depth == 0) break;
      }
      // Takes in the closing parenthesis; when none closes the group, end is already the item's
      // size and stays there.
      end = std::min(end + 1, item.size());
    } else if (item[end] == '$') {
      end = referenceEnd(item, end);
      const std::string* const value = heldText(item.substr(i + 1, end - i - 1));
      // A sign before a reference is at fault only when the value brings its own sign: with $a
      // holding -5, -$a reads --5.
      if (!value || value->empty() || ((*value)[0] != '-' && (*value)[0] != '+')) continue;
      holds = *value;
    } else {
      continue;
    }
    // Alone in its item or its parentheses the operand takes a 0 in front; among others it takes
    // parentheses too, so that the chain around it groups as before.
    const bool alone = (i == 0 || item[i - 1] == '(') && (end == item.size() || item[end] == ')');
    const std::string operand(item.substr(i + 1, end - i - 1));
    std::string meant = "0" + std::string(1, sign) + operand;
    // Chains group from the right, so -(5)-2 written as 0-(5)-2 would be 0-(5-2), which is -3;
    // (0-(5))-2 gives the intended -7.
    if (!alone) meant = "(" + meant + ")";
    std::string note = "a sign stands only directly before a number: write " + quoted(meant);
    if (!holds.empty())
      note = quoted(operand) + " holds " + quoted(holds) + ", so " + quoted(std::string(1, sign) + operand) + " reads " +
             quoted(std::string(1, sign) + holds) + ", and " + note;
    const std::size_t base = offsetOf(item);
    const Span written = spanOf(base + i, end - i);
    f.notes.push_back(Note(written, note));
    // Inserting around the operand, rather than replacing it, keeps its text as written in the
    // line.
    f.fixits.push_back(FixIt{Span{r.lineno, written.column, written.column}, alone ? "0" : "(0"});
    if (!alone) f.fixits.push_back(FixIt{Span{r.lineno, written.endColumn, written.endColumn}, ")"});
    return;
  }
}

}  // namespace checking
}  // namespace penrill
