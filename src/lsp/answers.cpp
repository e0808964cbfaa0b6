// answers.cpp: diagnostics, hover, definition, completion, symbols and code actions of one document.
#include "answers.h"

#include <algorithm>

#include "command_table.h"
#include "inspect.h"
#include "json.h"
#include "statement.h"
#include "textutil.h"

namespace penrill {

namespace {

// The protocol's numbers for what it shows.
constexpr int kSeverityError = 1, kSeverityWarning = 2, kSeverityInformation = 3;
constexpr int kCompletionKeyword = 14, kCompletionVariable = 6;
constexpr int kSymbolFunction = 12, kSymbolVariable = 13;
// Longest statement text a symbol's name shows.
constexpr std::size_t kMaxSymbolName = 60;

// A ';' counts as blank, so the one that closes a statement falls away with the spaces around it
// wherever ends are trimmed.
bool isStatementSpace(char c) { return c == ' ' || c == ';'; }

// The statement part of a line: what comes before its '#'.
std::string_view statementPart(std::string_view line) { return line.substr(0, std::min(line.find('#'), line.size())); }

// The protocol's documents are written spaced, as its messages are (server.cpp).
JsonWriter writer() { return JsonWriter(JsonWriter::Style::kSpaced); }

// Both arguments count from 0, and `byte` is an offset into the line's text. The protocol counts
// in units of the encoding in use, so the offset goes through characterOf; for a line with
// characters outside ASCII the two numbers can differ.
void position(JsonWriter& w, const DocumentView& doc, std::size_t lineIndex, std::size_t byte) {
  w.beginObject().key("line").number(lineIndex);
  w.key("character").number(characterOf(doc.lines.line(lineIndex), byte, doc.encoding)).endObject();
}

// Takes offsets that already count from 0, with `to` just past the last byte. Every range in these
// answers ends up here, whether it starts from a Span or from a Piece.
void rangeOf(JsonWriter& w, const DocumentView& doc, std::size_t lineIndex, std::size_t from, std::size_t to) {
  w.beginObject().key("start");
  position(w, doc, lineIndex, from);
  w.key("end");
  position(w, doc, lineIndex, to);
  w.endObject();
}

// Turns a Span, whose lines and columns count from 1, into offsets from 0. Column 5 with endColumn
// 8 becomes bytes 4 to 7, the end excluded; column 5 with endColumn 0 becomes 4 to 5, so that a
// client has something to underline. A line or column of 0 is taken as the first, as subtracting 1
// from it would wrap round.
void range(JsonWriter& w, const DocumentView& doc, const Span& span) {
  const std::size_t lineIndex = span.line > 0 ? span.line - 1 : 0;
  const std::size_t from = span.column > 0 ? span.column - 1 : 0;
  // An end at or before the column marks the one byte there.
  const std::size_t to = span.endColumn > span.column ? span.endColumn - 1 : from + 1;
  rangeOf(w, doc, lineIndex, from, to);
}

// The URI is that of `doc` whatever the span, so the span has to lie in this document.
void location(JsonWriter& w, const DocumentView& doc, const Span& span) {
  w.beginObject().key("uri").string(doc.uri).key("range");
  range(w, doc, span);
  w.endObject();
}

// Shared by diagnosticsJson and codeActionsJson, so a quick fix carries its finding in the same
// form as the published list. Only warnings have a code, and relatedInformation is left out when
// there are no notes.
void diagnostic(JsonWriter& w, const DocumentView& doc, const Finding& f) {
  w.beginObject().key("range");
  range(w, doc, f.span());
  w.key("severity").number(f.error ? kSeverityError : kSeverityWarning);
  if (!f.error) w.key("code").string(warningName(f.warning));
  w.key("source").string("penrill-check").key("message").string(f.message);
  if (!f.notes.empty()) {
    w.key("relatedInformation").beginArray();
    for (const Note& note : f.notes) {
      w.beginObject().key("location");
      location(w, doc, f.where(note));
      w.key("message").string(note.message).endObject();
    }
    w.endArray();
  }
  w.endObject();
}

// What stands at a byte of a line.
struct Piece {
  // With kNone the bytes stay 0 and 0 and mean nothing, so callers test the kind before they use
  // them.
  enum class Kind { kNone, kVariable, kItem, kKeyword } kind = Kind::kNone;
  std::size_t from = 0, to = 0;  ///< its bytes in the line
  std::string_view keyword;      ///< the statement's keyword; empty for an assignment
  // Counted from 0 by the commas passed; it stays 0 for an assignment and for a command whose text
  // is read whole.
  std::size_t index = 0;         ///< which item
};

// `p` without the spaces and ';' at its ends in `part`.
void trim(std::string_view part, Piece& p) {
  while (p.from < p.to && isStatementSpace(part[p.from])) ++p.from;
  while (p.to > p.from && isStatementSpace(part[p.to - 1])) --p.to;
}

// The piece of `line` at byte `at`: a `$name` reference, an item of a command or the right side of
// an assignment, or a command's keyword.
Piece pieceAt(std::string_view line, std::size_t at) {
  Piece p;
  std::string_view part = statementPart(line);
  // Covers a position in the comment as well as one at or past the end of the line, since `part`
  // stops before the '#'.
  if (at >= part.size()) return p;
  // References are looked for first, so a `$name` within an item or on the left of an assignment
  // is reported as the variable and not as what surrounds it.
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] != '$') continue;
    std::size_t end = referenceEnd(part, i);
    if (at >= i && at < end) {
      p.kind = Piece::Kind::kVariable;
      p.from = i;
      p.to = end;
      return p;
    }
    // The loop's own ++i then goes on at `end`, the first byte after this reference.
    i = end - 1;
  }
  std::size_t first = 0;
  while (first < part.size() && isStatementSpace(part[first])) ++first;
  if (first < part.size() && part[first] == '$') {
    std::size_t eq = part.find('=');
    // On the '=' or the spaces before it there is nothing to show. After it the whole right side
    // is one item, and `keyword` stays empty, which is how hoverJson tells it from a command's
    // item.
    if (eq == std::string_view::npos || at <= eq) return p;
    p.kind = Piece::Kind::kItem;
    p.from = eq + 1;
    p.to = part.size();
    trim(part, p);
    return p;
  }
  std::size_t paren = part.find('(');
  // Without a '(' the keyword runs to the end of the statement; either way the blanks behind it
  // are dropped.
  std::size_t keywordEnd = paren == std::string_view::npos ? part.size() : paren;
  while (keywordEnd > first && isStatementSpace(part[keywordEnd - 1])) --keywordEnd;
  p.keyword = part.substr(first, keywordEnd - first);
  if (at < keywordEnd || paren == std::string_view::npos) {
    if (at < first || at >= keywordEnd) return p;
    p.kind = Piece::Kind::kKeyword;
    p.from = first;
    p.to = keywordEnd;
    return p;
  }
  // The '(' itself and blanks between it and the keyword belong to no piece.
  if (at <= paren) return p;
  // print reads its whole parameter text as one; the other commands' items are cut at ',' after
  // the '(', and the last loses the one ')' that closes the list.
  const Command* command = commandNamed(p.keyword);
  const bool whole = command && command->reads == CommandReads::kParams;
  std::size_t from = paren + 1;
  // Walks the items from left to right. In `cmd(10,20)` at byte 7, the first round ends at the
  // comma in byte 6, which is not past 7, so `from` becomes 7 and the index 1; the second finds no
  // comma, drops the ')' and gives bytes 7 to 9, "20". A position on a comma counts for the item
  // after it.
  for (;;) {
    std::size_t comma = whole ? std::string_view::npos : part.find(',', from);
    std::size_t to = comma == std::string_view::npos ? part.size() : comma;
    if (at < to || comma == std::string_view::npos) {
      if (comma == std::string_view::npos) {
        while (to > from && isStatementSpace(part[to - 1])) --to;
        if (to > from && part[to - 1] == ')') --to;
      }
      // Only the last item can get here with `at` beyond it: on the closing ')' or the blanks
      // after it.
      if (at >= to) return p;
      p.kind = Piece::Kind::kItem;
      p.from = from;
      p.to = to;
      trim(part, p);
      return p;
    }
    from = comma + 1;
    ++p.index;
  }
}

// The item names of `c`, the one at `index` alone, or "" past them.
std::string_view itemName(const Command& c, std::size_t index) {
  // `itemNames` is one text with commas between the names. An empty result also serves as the end
  // mark for the loop that builds snippets in completionJson.
  std::string_view items = c.itemNames;
  for (std::size_t i = 0;; ++i) {
    std::size_t comma = items.find(',');
    if (i == index) return items.substr(0, comma);
    if (comma == std::string_view::npos) return std::string_view();
    items.remove_prefix(comma + 1);
  }
}

std::string signature(const Command& c) {
  return std::string(c.keyword) + (takesParameters(c) ? "(" + std::string(c.itemNames) + ")" : "");
}

// `text` as Markdown code.
std::string code(std::string_view text) {
  std::string t(text);
  // A single backtick would end the code early, so text that holds one gets a double fence, with
  // spaces to keep the fence apart from a backtick at either end.
  return t.find('`') == std::string::npos ? "`" + t + "`" : "`` " + t + " ``";
}

}  // namespace

std::string diagnosticsJson(const DocumentView& doc, const std::vector<Finding>& findings, std::size_t most) {
  // At least 1, because a cut list needs a place for its closing note and `most - 1` must not
  // wrap.
  most = std::max<std::size_t>(most, 1);
  const bool cut = findings.size() > most;
  // The note takes one of the places: with 250 findings and `most` at 100, 99 are listed and the
  // note speaks of 151 more. Exactly 100 findings are all listed, without a note.
  const std::size_t listed = cut ? most - 1 : findings.size();
  JsonWriter w = writer();
  w.beginArray();
  for (std::size_t i = 0; i < listed; ++i) diagnostic(w, doc, findings[i]);
  if (cut) {
    // Where the first of those left out stands, so that the client can go on from there.
    w.beginObject().key("range");
    range(w, doc, findings[listed].span());
    w.key("severity").number(kSeverityInformation).key("source").string("penrill-check");
    w.key("message").string(std::to_string(findings.size() - listed) +
                            " more findings are not listed here; penrill-check lists them all from the command line");
    w.endObject();
  }
  return w.endArray().take();
}

std::string hoverJson(const DocumentView& doc, Position at) {
  const std::string_view line = doc.lines.line(at.line);
  const Piece p = pieceAt(line, byteOf(line, at.character, doc.encoding));
  // The protocol counts lines from 0, while Inspection and the lines shown to the reader count
  // from 1.
  const std::uint32_t lineNumber = at.line + 1;
  const std::string where = std::to_string(lineNumber);
  std::string text;
  switch (p.kind) {
    case Piece::Kind::kNone:
      return "null";
    case Piece::Kind::kVariable: {
      const std::string_view name = line.substr(p.from, p.to - p.from);
      Inspection state(doc.text, lineNumber);
      if (const Assignment* a = state.variable(name))
        text = code(name) + " = " + code(a->value) + " on line " + where + ", set on line " +
               std::to_string(a->name.line);
      else
        text = code(name) + " has no value on line " + where + ": no line before it sets it";
      break;
    }
    case Piece::Kind::kItem: {
      const std::string_view item = line.substr(p.from, p.to - p.from);
      Inspection state(doc.text, lineNumber);
      const ItemValue v = state.item(p.keyword, item);
      const Command* info = p.keyword.empty() ? nullptr : commandNamed(p.keyword);
      // The name is empty for an assignment, an unknown command or an item past the named ones;
      // the hover then shows the item and its value without the command's signature.
      std::string_view name = info ? itemName(*info, p.index) : std::string_view();
      if (!name.empty()) text = code(name) + " of " + code(signature(*info)) + ": ";
      // When the item has no good value, `v.value` is shown as plain text rather than as code.
      text += v.ok ? code(item) + " = " + code(v.value) : code(item) + ": " + v.value;
      if (!v.grouping.empty()) text += "\n\n" + v.grouping;
      break;
    }
    case Piece::Kind::kKeyword: {
      const Command* info = commandNamed(p.keyword);
      if (!info) return "null";
      text = code(signature(*info)) + ": " + std::string(info->summary);
      break;
    }
  }
  JsonWriter w = writer();
  w.beginObject().key("contents").beginObject().key("kind").string("markdown").key("value").string(text).endObject();
  w.key("range");
  rangeOf(w, doc, at.line, p.from, p.to);
  return w.endObject().take();
}

std::string definitionJson(const DocumentView& doc, Position at) {
  const std::string_view line = doc.lines.line(at.line);
  const Piece p = pieceAt(line, byteOf(line, at.character, doc.encoding));
  if (p.kind != Piece::Kind::kVariable) return "null";
  Inspection state(doc.text, at.line + 1);
  const Assignment* a = state.variable(line.substr(p.from, p.to - p.from));
  if (!a) return "null";
  JsonWriter w = writer();
  // The place is the name in the assignment the state gives for this line, so a variable assigned
  // several times can lead to different places from different lines.
  location(w, doc, a->name);
  return w.take();
}

std::string completionJson(const DocumentView& doc, Position at, bool snippets) {
  const std::string_view line = doc.lines.line(at.line);
  // Only the text up to the cursor decides what is offered; what follows it on the line plays no
  // part.
  const std::string_view before = statementPart(line.substr(0, byteOf(line, at.character, doc.encoding)));
  JsonWriter w = writer();
  w.beginArray();
  // After a '$' and the letters of a name: the variables set before this line.
  std::size_t dollar = before.rfind('$');
  // The name must reach right up to the cursor: after `cmd($a` variables are offered, after
  // `cmd($a,` they are not, and the '(' then rules out keywords too.
  if (dollar != std::string_view::npos && referenceEnd(before, dollar) == before.size()) {
    Inspection state(doc.text, at.line + 1);
    // Every name the script assigns anywhere, with the value it holds on this line where it has one.
    std::vector<std::string> seen;
    forEachLine(doc.text, [&](std::string_view text) {
      std::string_view part = statementPart(text);
      std::size_t i = 0;
      while (i < part.size() && isStatementSpace(part[i])) ++i;
      if (i >= part.size() || part[i] != '$' || part.find('=') == std::string_view::npos) return;
      std::string name;
      normalise(part.substr(i, part.find('=') - i), name);
      // Names are compared once normalised, so one written with different spacing is listed once,
      // in the order of first appearance.
      if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
    });
    for (const std::string& name : seen) {
      const Assignment* a = state.variable(name);
      w.beginObject().key("label").string(name).key("kind").number(kCompletionVariable);
      w.key("detail").string(a ? "= " + a->value + " (line " + std::to_string(a->name.line) + ")" : "not set before this line");
      // The '$' is already in the line before the cursor, so the inserted text leaves it out.
      w.key("filterText").string(name).key("insertText").string(name.substr(1)).endObject();
    }
    return w.endArray().take();
  }
  // A keyword only where the statement begins.
  if (!std::all_of(before.begin(), before.end(), [](char c) { return isStatementSpace(c) || isNameChar(c) || c == '_'; }))
    return w.endArray().take();
  // The whole table is sent whatever letters were typed; narrowing it is left to the client.
  for (const Command& k : kCommands) {
    std::string insert(k.keyword);
    if (takesParameters(k)) {
      if (snippets) {
        insert += "(";
        std::size_t n = 0;
        // Item names `x,y` give `(${1:x},${2:y})`, tab stops counted from 1. Without snippet
        // support only the '(' is added, as the placeholders would land in the script as plain
        // text.
        for (std::string_view name; !(name = itemName(k, n)).empty(); ++n)
          insert += (n ? "," : "") + std::string("${") + std::to_string(n + 1) + ":" + std::string(name) + "}";
        insert += ")";
      } else {
        insert += "(";
      }
    }
    w.beginObject().key("label").string(k.keyword).key("kind").number(kCompletionKeyword);
    w.key("detail").string(signature(k)).key("documentation").string(k.summary);
    // 2 for a snippet, 1 for plain text.
    w.key("insertText").string(insert).key("insertTextFormat").number(snippets ? 2 : 1).endObject();
  }
  return w.endArray().take();
}

std::string symbolsJson(const DocumentView& doc) {
  JsonWriter w = writer();
  w.beginArray();
  std::string stmt;
  for (std::size_t index = 0; index < doc.lines.count(); ++index) {
    const std::string_view line = doc.lines.line(index);
    const std::string_view part = statementPart(line);
    std::size_t first = 0;
    while (first < part.size() && isStatementSpace(part[first])) ++first;
    if (first == part.size()) continue;
    normalise(part, stmt);
    std::size_t nameEnd;
    int kind;
    std::string name;
    if (part[first] == '$') {
      std::size_t eq = part.find('=');
      // A line that starts with '$' but has no '=' assigns nothing and gets no symbol.
      if (eq == std::string_view::npos) continue;
      nameEnd = eq;
      kind = kSymbolVariable;
      name = stmt.substr(0, stmt.find('='));
    } else {
      std::size_t paren = part.find('(');
      nameEnd = paren == std::string_view::npos ? part.size() : paren;
      while (nameEnd > first && isStatementSpace(part[nameEnd - 1])) --nameEnd;
      const Command* info = commandNamed(part.substr(first, nameEnd - first));
      // Unknown keywords and commands that do not draw are left out, so the outline holds
      // assignments and drawing statements only.
      if (!info || !drawsOnCanvas(info->kind)) continue;
      kind = kSymbolFunction;
      name = stmt.size() > kMaxSymbolName ? stmt.substr(0, kMaxSymbolName) + "..." : stmt;
    }
    while (nameEnd > first && isStatementSpace(part[nameEnd - 1])) --nameEnd;
    w.beginObject().key("name").string(name);
    w.key("detail").string(kind == kSymbolVariable ? stmt.substr(stmt.find('=')) : "").key("kind").number(kind);
    w.key("range");
    // The full range takes in the whole line with its comment. The protocol wants the selection
    // range inside it, which the name's bytes always are.
    rangeOf(w, doc, index, 0, line.size());
    w.key("selectionRange");
    rangeOf(w, doc, index, first, nameEnd);
    w.endObject();
  }
  return w.endArray().take();
}

std::string codeActionsJson(const DocumentView& doc, const std::vector<Finding>& findings, std::uint32_t first,
                            std::uint32_t last) {
  JsonWriter w = writer();
  w.beginArray();
  for (const Finding& f : findings) {
    if (f.fixits.empty() || f.line == 0 || f.line - 1 < first || f.line - 1 > last) continue;
    JsonWriter edits = writer();
    edits.beginArray();
    std::string title;
    for (FixIt fix : f.fixits) {
      // `fix` is a copy, so filling in the finding's line leaves the finding itself unchanged.
      if (fix.span.line == 0) fix.span.line = f.line;
      edits.beginObject().key("range");
      // Unlike `range`, this keeps an empty span empty: widened to one byte, an insertion would
      // overwrite the character at its place.
      rangeOf(edits, doc, fix.span.line - 1, fix.span.column - 1,
              fix.span.endColumn > fix.span.column ? fix.span.endColumn - 1 : fix.span.column - 1);
      edits.key("newText").string(fix.text).endObject();
      const std::string_view line = doc.lines.line(fix.span.line - 1);
      // Both ends are held to the line's length, since a fix may insert just past the last byte
      // and substr throws when it starts beyond the end.
      const std::size_t from = std::min<std::size_t>(fix.span.column - 1, line.size());
      const std::size_t to = std::min<std::size_t>(std::max(fix.span.endColumn, fix.span.column) - 1, line.size());
      const std::string old(line.substr(from, to - from));
      std::string one = old.empty() ? "insert '" + fix.text + "'"
                        : fix.text.empty() ? "remove '" + old + "'"
                                           : "replace '" + old + "' with '" + fix.text + "'";
      title += (title.empty() ? "" : ", ") + one;
    }
    // The title starts with "insert", "remove" or "replace", as there is at least one fix, so this
    // ASCII shift is enough. Two fixes read like "Insert ')', remove ','".
    title[0] = static_cast<char>(title[0] - 'a' + 'A');
    w.beginObject().key("title").string(title).key("kind").string("quickfix").key("isPreferred").boolean(true);
    w.key("diagnostics").beginArray();
    diagnostic(w, doc, f);
    w.endArray().key("edit").beginObject().key("changes").beginObject();
    // The edits were built in a writer of their own beside the title, in one pass over the fixes,
    // and go in here as finished JSON under the document's URI. All of a finding's fixes form one
    // action and are applied together.
    w.key(doc.uri).raw(edits.endArray().text()).endObject().endObject().endObject();
  }
  return w.endArray().take();
}

}  // namespace penrill
