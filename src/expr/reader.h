// reader.h: the expression grammar's bytes and the token kinds they start, told apart by one table;
// the one reader of digits; and the one reader of the grammar besides the engine's own.
//
// Everything that reads an expression's bytes, or a statement's around them, asks the same table:
// the engine (which token a byte starts), the readers of a line where it lies (what a byte is to
// the grammar and to the statement), the cutting of a statement text (which bytes cut it or are
// lost) and the checker (which bytes a space joins). Each column is worked out from the same few
// sets of bytes below, so that they cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>

/// Token kinds; the numeric values are fixed and the underlying type is int so that any int is a
/// valid ttype.
enum ttype : int {
  T_string = 0,
  T_num = 1,
  T_plus = 2,
  T_minus = 3,
  T_mult = 4,
  T_div = 5,
  T_mod = 6,
  T_lparen = 7,
  T_rparen = 8,
  T_unknown = 9,
  S_begin = 10,
  S_end = 11,
};

namespace penrill {

/// The value a number token [text, text + size) (a digit, then digits and dots) is pushed with:
/// the engine's reader, rounded to the nearest float as the engine's stack rounds.
float numberValue(const char* text, std::size_t size);

namespace grammar {

/// What a byte is to the grammar where a statement's line is read as it lies. kSkip is a byte the
/// statement text loses (' ', ';'); kStop may end the statement: its '#', the NUL after a text,
/// and in a script the line end. A plain text holds none of the last three classes (the readers of
/// one refuse them as they refuse kOther).
enum ByteClass : std::uint8_t { kOther, kDigit, kLetter, kDollar, kOpen, kClose, kSign, kTerm, kDot, kSkip, kComma, kStop };

/// The token column's mark of white space, which starts no token.
constexpr std::uint8_t kSpaceToken = 0xff;

/// What a byte is to the cutting of a statement: every byte but these is part of its text and
/// nothing more.
namespace cut {
enum Role : std::uint8_t { kText = 0, kRemoved, kComment, kOpen, kComma, kEquals };
}

/// What a byte is to a space between two others: whether a space after it, or before it, joins it
/// to what stands on the other side (the bytes of a number or a name, and a '$' before one), and
/// whether it is one of the bytes a statement loses.
namespace join {
enum : std::uint8_t { kJoinsLeft = 1, kJoinsRight = 2, kRemoved = 4 };
}

struct ByteTable {
  ByteClass of[256] = {};         ///< the grammar's class
  std::uint8_t token[256] = {};   ///< the kind (a ttype) of the token the byte starts, or kSpaceToken
  cut::Role role[256] = {};       ///< its part in cutting a statement
  std::uint8_t joins[256] = {};   ///< join's bits

  constexpr ByteTable() {
    for (int c = 0; c < 256; ++c) {
      const bool digit = c >= '0' && c <= '9';
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      ByteClass k = digit ? kDigit : letter ? kLetter : kOther;
      ttype t = digit ? T_num : letter ? T_string : T_unknown;
      switch (c) {
        case '$': k = kDollar; break;
        case '(': k = kOpen, t = T_lparen; break;
        case ')': k = kClose, t = T_rparen; break;
        case '+': k = kSign, t = T_plus; break;
        case '-': k = kSign, t = T_minus; break;
        case '*': k = kTerm, t = T_mult; break;
        case '/': k = kTerm, t = T_div; break;
        case '%': k = kTerm, t = T_mod; break;
        case '.': k = kDot; break;
        case ' ': case ';': k = kSkip; break;
        case ',': k = kComma; break;
        case '#': case '\0': case '\n': case '\r': k = kStop; break;
        default: break;
      }
      of[c] = k;
      // The default-locale white space, spelled out so that a changed locale cannot alter tokens.
      const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
      token[c] = space ? kSpaceToken : static_cast<std::uint8_t>(t);
      role[c] = k == kSkip ? cut::kRemoved : c == '#' ? cut::kComment : k == kOpen ? cut::kOpen
              : k == kComma ? cut::kComma : c == '=' ? cut::kEquals : cut::kText;
      const bool name = k == kDigit || k == kLetter || k == kDot;
      joins[c] = static_cast<std::uint8_t>((name ? join::kJoinsLeft | join::kJoinsRight : 0) |
                                           (k == kDollar ? join::kJoinsRight : 0) | (k == kSkip ? join::kRemoved : 0));
    }
  }
};
inline constexpr ByteTable kBytes;

inline ByteClass classOf(char c) { return kBytes.of[static_cast<unsigned char>(c)]; }

/// The digits from `p` on, each appended to `n` (n * 10 + digit, wrapping harmlessly in the
/// unsigned `Int` for a caller that counts them); returns the first byte that is no digit, with its
/// class in `k` (kStop at the end). The text ends at `limit`, or, with kEndsInNul, in a byte of
/// class kStop (a NUL), and then `limit` is not looked at. The bytes are told apart by the table,
/// which hands the readers of the grammar the class they go on with.
template <bool kEndsInNul, class Int>
[[gnu::always_inline]] inline const char* readDigits(const char* p, const char* limit, Int& n, ByteClass& k) {
  Int m = n;
  for (;; ++p) {
    if (!kEndsInNul && p == limit) {
      k = kStop;
      break;
    }
    k = classOf(*p);
    if (k != kDigit) break;
    m = static_cast<Int>(m * 10 + (static_cast<unsigned char>(*p) - unsigned{'0'}));
  }
  n = m;
  return p;
}

/// The integer of the digits [text, text + size) when there are one to seven of them, which a
/// float holds exactly and the engine's reader gives too: true with it in value, false for any
/// other text.
inline bool smallInteger(const char* text, std::size_t size, float& value) {
  if (size == 0 || size > 7) return false;
  std::uint32_t n = 0;
  ByteClass next;
  if (readDigits<false>(text, text + size, n, next) != text + size) return false;
  value = static_cast<float>(n);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The reader of the grammar
//
//   E -> T [('+' | '-') E]          (a chain groups to the right: 8-3-2 is 8-(3-2))
//   T -> F [('*' | '/' | '%') T]
//   F -> '(' E ')' | U
//   U -> ['+' | '-'] (number | reference)
//
// The engine (Parser::evaluate) is the definition of the grammar and the one that records its
// parse graph. Everything else that reads an expression reads it here, in one pass with a stack
// of the operators and open parentheses not yet applied: an operator waits until the rest of its
// chain is complete, so the operators of one chain apply last to first, and those of a product
// are applied as soon as a sum goes on past them. That hands the numbers and references on in
// the order of the text and the operators in the order in which the engine applies them, so that
// a value made of them has every intermediate float the engine's.
//
// The reader is a template that its callers inline, parameterised at compile time by where the
// bytes come from and by what it makes of them, since each use is on a path where every
// instruction counts. Where the bytes come from, `In`, one of:
//   PlainText below                      a text and nothing more
//   line_reading::LineText (interp)      a statement's line read where it lies
// with these members:
//   kSkips         bytes of class kSkip between tokens are stepped over, as the statement text
//                  loses them (a space inside a number or a name fails, for there it joins them)
//   kItem          the text is an item of a command: it ends at a ',' too, and at the ')' that
//                  ends the statement, which is not part of it
//   kEndsInNul     the text ends in a byte of class kStop, so no loop looks at `end`
//   kChecksRoom    the text may hold more operators and parentheses than `waiting` has room for,
//                  which fails; without it the caller knows the text to be shorter than the room
//   end            where the text ends
//   classAt(p)     the class of the byte at p, kStop at the end
//   ends(p)        whether the kStop at p ends the text
// What it makes of them, `Out`, one of DigitsOnly below, ExprCache::Now (a value now) and the
// compiler's emitter (compiled.cpp), with these members:
//   kDigitsOnly                 it takes only a number of at most seven digits alone, the commonest
//                               item: the reader then has no stack and fails at anything else
//   number(start, end, v)       a number [start, end) worth v, its sign applied
//   variable(sign, name, size)  a reference of `size` bytes from its '$', after the sign ('+', '-'
//                               or 0)
//   apply(op)                   an operator, a ttype, on the last two operands
// each of them false to give up.

/// An open parenthesis among the waiting operators, and the mark below the first of them.
constexpr std::uint8_t kOpenMark = 0;

// The waiting operators are told apart by their ttypes alone: a product's operators are the
// ones from T_mult up, and neither a sum's nor the mark of a parenthesis is among them.
static_assert(kOpenMark < T_plus && T_plus < T_mult && T_minus < T_mult && T_mult < T_div && T_mult < T_mod,
              "the reader applies the waiting products as the operators from T_mult up");
static_assert(kBytes.token[static_cast<unsigned char>('+')] == T_plus && kBytes.token[static_cast<unsigned char>('-')] == T_minus &&
                  kBytes.token[static_cast<unsigned char>('*')] == T_mult && kBytes.token[static_cast<unsigned char>('/')] == T_div &&
                  kBytes.token[static_cast<unsigned char>('%')] == T_mod,
              "an operator byte's token is the operator the reader keeps waiting");

/// A text and nothing more, of fewer bytes than the reader's room (a statement's bytes, a space,
/// ';', ',' or '#', are no part of it, and fail as any other byte the grammar has no place for).
struct PlainText {
  static constexpr bool kSkips = false;
  static constexpr bool kItem = false;
  static constexpr bool kEndsInNul = false;
  static constexpr bool kChecksRoom = false;
  const char* end;
  ByteClass classAt(const char* p) const { return p < end ? classOf(*p) : kStop; }
  bool ends(const char* p) const { return p == end; }
};

/// The commonest item, a number of at most seven digits alone: its value and where it ends.
struct DigitsOnly {
  static constexpr bool kDigitsOnly = true;
  float value = 0;
  const char* end = nullptr;
  bool number(const char*, const char* at, float v) {
    value = v;
    end = at;
    return true;
  }
  bool variable(std::uint8_t, const char*, std::size_t) { return false; }
  bool apply(std::uint8_t) { return false; }
};

/// The operand at `p`, of class `k`, after `sign` ('+', '-' or 0), with `p` and `k` after it;
/// false where the reader gives up. Inline in its two calls, so that an operand without a sign
/// has no sign to look at.
template <class In, class Out>
[[gnu::always_inline]] inline bool readOperand(const In& in, Out& out, const char*& p, ByteClass& k, std::uint8_t sign) {
  const char* const start = p;
  if (!Out::kDigitsOnly && k == kDollar) {
    for (k = in.classAt(++p); k == kLetter || k == kDigit; k = in.classAt(++p)) {
    }
    return out.variable(sign, start, static_cast<std::size_t>(p - start));
  }
  if (k != kDigit) return false;
  std::uint32_t n = static_cast<std::uint32_t>(*p - '0');
  p = readDigits<In::kEndsInNul>(p + 1, in.end, n, k);
  float v;
  if (k == kDot) {
    // A number runs on over digits and dots (`1.2.3` is one token, worth 1.2).
    if (Out::kDigitsOnly) return false;
    for (; k == kDigit || k == kDot; k = in.classAt(++p)) {
    }
    v = numberValue(start, static_cast<std::size_t>(p - start));
  } else if (p - start <= 7) {
    v = static_cast<float>(n);
  } else {
    if (Out::kDigitsOnly) return false;
    v = numberValue(start, static_cast<std::size_t>(p - start));
  }
  return out.number(start, p, sign == '-' ? -v : v);
}

/// Reads the expression at `at` into `out`, with room for `full - waiting - 1` operators and
/// parentheses waiting (none is needed with DigitsOnly). Returns where it stopped, kStop at the end
/// or, for an item, kComma at a ',', with `at` there (past an item's last ')'); kOther, with `at`
/// where it was, where the text is not one it reads or `out` gave up.
template <class In, class Out>
[[gnu::always_inline]] inline ByteClass readGrammar(const In& in, Out& out, const char*& at, std::uint8_t* waiting,
                                                    const std::uint8_t* full) {
  const char* p = at;
  // Below the first operator a mark like an open parenthesis's, which ends every loop that applies
  // the operators waiting: each then looks at the operator only.
  std::uint8_t* const bottom = waiting + (Out::kDigitsOnly ? 0 : 1);
  std::uint8_t* pending = bottom;
  if constexpr (!Out::kDigitsOnly) waiting[0] = kOpenMark;
  const auto apply = [&]() { return out.apply(*--pending); };
  ByteClass k;
  for (;;) {
    // An operand: '(' until the value itself, U -> ['+' | '-'] (number | reference).
    k = in.classAt(p);
    if constexpr (Out::kDigitsOnly) {
      if (!readOperand(in, out, p, k, 0)) return kOther;
    } else {
      for (;; k = in.classAt(++p)) {
        if (k == kOpen) {
          if (In::kChecksRoom && pending == full) return kOther;
          *pending++ = kOpenMark;
        } else if (!In::kSkips || k != kSkip) {
          break;
        }
      }
      if (k == kSign) {
        const auto sign = static_cast<std::uint8_t>(*p);
        do k = in.classAt(++p);
        while (In::kSkips && k == kSkip);
        if (!readOperand(in, out, p, k, sign)) return kOther;
      } else if (!readOperand(in, out, p, k, 0)) {
        return kOther;
      }
    }
    // What follows it: ')'s, then an operator or the end. A byte that would continue the token
    // (a digit, a letter, '$', '.') fails here.
    if (In::kSkips)
      while (k == kSkip) k = in.classAt(++p);
    while (k == kClose) {
      const char* q = p + 1;
      ByteClass next = in.classAt(q);
      if (In::kSkips)
        while (next == kSkip) next = in.classAt(++q);
      if (In::kItem && next == kStop) {
        // The statement's last byte: not part of the item.
        p = q;
        k = kStop;
        break;
      }
      if (Out::kDigitsOnly) return kOther;
      while (pending[-1] != kOpenMark)
        if (!apply()) return kOther;
      if (pending == bottom) return kOther;  // no '(' for it: the engine stops before it, with text left over
      --pending;
      p = q;
      k = next;
    }
    if (Out::kDigitsOnly) break;
    if (k == kSign) {
      // The products waiting before a sum's operator are complete.
      while (pending[-1] >= T_mult)
        if (!apply()) return kOther;
    } else if (k != kTerm) {
      break;
    }
    if (In::kChecksRoom && pending == full) return kOther;
    *pending++ = kBytes.token[static_cast<unsigned char>(*p)];
    ++p;  // an operator without its right side fails at the operand
  }
  if (k == kStop) {
    if (!in.ends(p)) return kOther;
  } else if (!In::kItem || k != kComma) {
    return kOther;
  }
  if constexpr (!Out::kDigitsOnly) {
    while (pending[-1] != kOpenMark)
      if (!apply()) return kOther;
    if (pending != bottom) return kOther;  // a parenthesis left open
  }
  at = p;
  return k;
}

}  // namespace grammar
}  // namespace penrill
