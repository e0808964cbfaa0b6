// answers.h: what the server says about one document, as the JSON of the protocol's results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "positions.h"

namespace penrill {

/// One version of a document as the answers read it.
struct DocumentView {
  std::string_view uri;
  std::string_view text;
  const DocumentLines& lines;
  PositionEncoding encoding;
};

/// The findings as an array of Diagnostic: severity, the warning's name as code, the notes as
/// related information at their own place or the finding's. At most `most` of them: past that, the
/// last one listed says how many more there are, at the place of the first of them.
std::string diagnosticsJson(const DocumentView& doc, const std::vector<Finding>& findings, std::size_t most);
/// A Hover for `at`: a variable's value as the line finds it and where it was set, an item's
/// value there, or a keyword's items and what it does; "null" elsewhere.
std::string hoverJson(const DocumentView& doc, Position at);
/// The Location of the assignment that set the variable at `at` for its line; "null" when none.
std::string definitionJson(const DocumentView& doc, Position at);
/// The CompletionItem array at `at`: the keywords with their items at a statement's start, the
/// variables set before the line after a '$'; snippets of the items when `snippets`.
std::string completionJson(const DocumentView& doc, Position at, bool snippets);
/// The DocumentSymbol array: every assignment and every drawing statement.
std::string symbolsJson(const DocumentView& doc);
/// The CodeAction array of the findings on lines `first` to `last` (0-based) that have fix-its:
/// one quick fix per finding, applying all its fix-its.
std::string codeActionsJson(const DocumentView& doc, const std::vector<Finding>& findings, std::uint32_t first,
                            std::uint32_t last);

}  // namespace penrill
