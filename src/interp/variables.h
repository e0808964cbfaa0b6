// variables.h: script variables, the assignment, $-substitution and the bridge to the expression engine.
#pragma once

#include <string>
#include <string_view>

#include "reader_scratch.h"
#include "run.h"
#include "textutil.h"

namespace penrill {

/// The value of the variable `name` (with its `$`), or null when there is none; the value stays
/// where it is for the whole run, because variables are never removed.
Value* findVar(Run& r, std::string_view name);
/// Gives the variable `name` the value text of `value` (made when there is none); returns it.
Value& assignValue(Run& r, std::string_view name, float value);
/// Executes the assignment of `rhs` to the variable `name`, two pieces of the statement text.
void assign(Run& r, std::string_view name, std::string_view rhs);
/// `expr` with every `$name` reference replaced by the variable's value text. The interpreter
/// substitutes into its own buffers (evalString, print) with the same code; this returns a new text.
std::string replaceVars(Run& r, std::string_view expr);
/// evalString for a text that neither `Parser::plainInteger` nor a compiled program reads.
float evalExpression(Run& r, std::string_view expr);
/// Substitutes the variables of `expr` and evaluates it to a float; a failed evaluation ends the run.
/// A plain integer holds no '$', so it is tried first, here, where most items of shapes are read
/// without a call; the engine reads it without a parse. A compiled program answers only where the
/// textual path gives the same value, and only where the engine reads the whole text: an
/// observer, told where the engine stops, misses nothing.
inline float evalString(Run& r, std::string_view expr) {
  float value = 0;
  if (Parser::plainInteger(expr.data(), expr.size(), value)) return value;
  if (r.compiledExpressions && ReaderScratch::expressions(r).evaluate(r, expr, value)) return value;
  return evalExpression(r, expr);
}

}  // namespace penrill
