// reader.h: the expression grammar's bytes and the token kinds they start, told apart by one table,
// and the one reader of digits.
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

}  // namespace grammar
}  // namespace penrill
