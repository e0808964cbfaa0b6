// in_place.h: the common statements run straight from the line, without a statement text.
#pragma once

#include <string_view>

#include "run.h"

namespace penrill {

/// Runs `line` as parseLine would, reading it where it lies, when it is one of the forms most
/// scripts are made of: an assignment, or a command whose items are all pixel values or that has
/// none, with numbers, references, operators and parentheses between the spaces. Returns false,
/// having changed nothing, for every other line, and wherever the line would fail or take the
/// textual path: parseLine then reads it as a statement text.
bool runInPlace(Run& r, std::string_view line);

/// runInPlace for a run that somebody watches (the checker), who reads the statement text and its
/// cuts after each line: only a line whose statement text is the line itself, up to its end or
/// '#', and whose command's items are digits alone (which no watcher hears of) or none is taken,
/// and its statement text, keyword, parameters and items are left as parseLine leaves them.
bool runWatchedInPlace(Run& r, std::string_view line);

// The lines of a script are read in place by runScriptLines, in line_reading.h.

}  // namespace penrill
