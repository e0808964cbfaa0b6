// variables.cpp: script variables, the assignment, $-substitution, the bridge to the expression engine, and printing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "commands.h"
#include "mathparser.h"
#include "reason.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

constexpr std::uint32_t kHashStart = 2166136261u;  // FNV-1a

std::uint32_t hashStep(std::uint32_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }

// Whether the cached entry `slot` is the one named `name`. Names are a few bytes long; a byte
// loop beats a call to memcmp.
bool holds(const VarSlot& slot, std::string_view name) {
  if (!slot.value || slot.name.size() != name.size()) return false;
  std::string_view::size_type i = 0;
  while (i < name.size() && slot.name[i] == name[i]) ++i;
  return i == name.size();
}

// The value of the variable `name` (whose hash is `h`), or null when there is none. A script
// refers to a handful of names over and over, so the cache answers nearly every lookup with one
// or two compares. Each hash has two slots, the one found last first, so that two names of one
// hash do not keep pushing each other out.
inline Value* findVar(Run& r, std::string_view name, std::uint32_t h) {
  VarSlot* set = &r.varCache[(h ^ (h >> 16)) % (r.varCache.size() / 2) * 2];
  if (holds(set[0], name)) return set[0].value;
  if (holds(set[1], name)) {
    std::swap(set[0], set[1]);
    return set[0].value;
  }
  auto found = r.vars.find(name);
  if (found == r.vars.end()) return nullptr;
  set[1] = set[0];
  set[0] = VarSlot{found->first, &found->second};
  return set[0].value;
}

// Appends `expr` to `out` with every reference replaced; the inserted values are not scanned again.
// The text is gathered a byte at a time in a buffer on the stack and appended in one piece:
// parameters are short, and a search and an append per piece, or growing `out` (which fills the
// new room with zeros) before writing it, cost more. A name is hashed while it is scanned.
// `piece` is what the substitution is part of, which an error for a missing variable names.
void substitute(Run& r, std::string_view expr, std::string& out, std::string_view piece) {
  char buf[256];
  std::size_t n = 0;
  auto put = [&](const char* text, std::size_t size) {
    if (n + size > sizeof buf) {
      out.append(buf, n);
      n = 0;
      if (size > sizeof buf) {
        out.append(text, size);
        return;
      }
    }
    for (std::size_t k = 0; k < size; ++k) buf[n + k] = text[k];
    n += size;
  };
  const char* p = expr.data();
  const char* const end = p + expr.size();
  while (p < end) {
    if (*p != '$') {
      if (n == sizeof buf) {
        out.append(buf, n);
        n = 0;
      }
      buf[n++] = *p++;
      continue;
    }
    const char* const ref = p;
    std::uint32_t h = hashStep(kHashStart, '$');
    for (++p; p < end && isNameChar(*p); ++p) h = hashStep(h, *p);
    std::string_view name(ref, static_cast<std::string_view::size_type>(p - ref));
    const Value* value = findVar(r, name, h);
    if (!value) {
      std::string shown(name);
      lineError(r, ErrorCode::kUnknownVariable, piece, "Compile error: variable '%s' doesn't exist.", shown.c_str());
    }
    put(value->text().data(), value->text().size());
  }
  out.append(buf, n);
}

}  // namespace

Value* Run::find(std::string_view name) { return findVar(*this, name); }

Value* findVar(Run& r, std::string_view name) {
  std::uint32_t h = kHashStart;
  for (char c : name) h = hashStep(h, c);
  return findVar(r, name, h);
}

std::string replaceVars(Run& r, std::string_view expr) {
  std::string out;
  substitute(r, expr, out, expr);
  return out;
}

float evalExpression(Run& r, std::string_view expr) {
  float value = 0;
  // The bridge never reads the parse graph, so its parser records none. The text to evaluate is
  // put straight where parse keeps the text it is given, which saves parse a copy. Nearly every
  // other text holds a '$', so none is searched for: a text without one is copied as it is.
  Parser& p = ReaderScratch::parser(r);
  std::string& e = p.expr;
  e.clear();
  substitute(r, expr, e, expr);
  if (Parser::plainInteger(e.data(), e.size(), value)) return value;

  if (p.parse(e, value)) {
    if (r.observer) {
      if (p.getPos() < e.size()) r.observer->engineStopped(expr, e, p.getPos(), value);
      r.observer->evaluated(expr, e, value);
    }
    return value;
  }

  std::string reason = failureReason(p);
  // A failed parse may leave values and an error text behind.
  p = Parser(false);
  lineError(r, ErrorCode::kExpression, expr, "Compile error: %s", reason.c_str());
}

Value& assignValue(Run& r, std::string_view name, float value) {
  Value* slot = findVar(r, name);
  if (!slot) slot = &r.vars.emplace(std::string(name), Value()).first->second;
  slot->setNumber(value);
  return *slot;
}

void assign(Run& r, std::string_view name, std::string_view rhs) {
  // Evaluated before the table is touched, so `$a = $a + 1` reads the old value.
  Value& slot = assignValue(r, name, evalString(r, rhs));
  if (r.observer) r.observer->assigned(name, rhs, slot.text());
}

void cmdPrint(Run& r, const Statement& st) {
  std::string text;
  if (st.hasParams) substitute(r, st.params, text, st.params);
  text.push_back('\n');
  r.messages.write(text);
}

void cmdPrintVariables(Run& r, const Statement&) {
  if (r.messages.sentTo() == Messages::To::kNowhere) return;
  if (r.vars.empty()) {
    r.messages.write("no variables\n");
    return;
  }
  std::string text;
  for (const auto& [name, value] : r.vars) {
    text.append(name).append(": ").append(value.text()).push_back('\n');
  }
  r.messages.write(text);
}

}  // namespace penrill
