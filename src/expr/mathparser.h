// Expression engine: tokens, lexer, value stack, the predictive parser and its parse graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "reader.h"

/// Name of the kind as text ("T_num", ...); "T_unknown" for T_unknown and for values outside ttype.
/// No program calls it: the engine's tests name the kinds they expect with it.
std::string tokType(ttype t);
/// Kind of a token that starts with the byte c (T_unknown for white space, which starts none).
ttype tokenKind(char c);

/// One token: its kind, its text exactly as in the expression (empty for S_end), and for T_num the
/// value of that text (0 for every other kind).
struct token {
  ttype toktype = S_end;
  std::string sval;
  double dval = 0.0;
};

/// Cuts one expression into tokens; never fails, unclassifiable characters become T_unknown. Its
/// scanner (kindAt, tokenEnd, numberAt) and the number reader are the only ones: the parser reads through them.
class Lexer {
 public:
  std::string s;                ///< the expression text (own copy)
  std::uint32_t n = 0;          ///< index of the first character not yet consumed
  std::uint32_t l = 0;          ///< length of s, taken by setExpression
  std::uint32_t lastlength = 0; ///< text length of the last token other than S_end returned

  /// An empty text at position 0.
  Lexer();
  /// The given text at position 0.
  explicit Lexer(const std::string& expression);

  /// Replaces the text and rewinds to position 0; lastlength is kept.
  void setExpression(const std::string& expression);
  /// The token at the position (after white space); moves past it only when advance is true.
  token nextToken(bool advance);
  /// The token at the position, without moving.
  token peekToken();
  /// The scan position n.
  unsigned getPos() const;

  /// Kind of the token at or after from (white space skipped), its first byte then in from; S_end
  /// when only white space is left. A token's first byte alone tells its kind.
  ttype kindAt(std::uint32_t& from) const;
  /// Index just past the token of that kind starting at start.
  std::uint32_t tokenEnd(ttype kind, std::uint32_t start) const;
  /// What atof gives for the number text [text, text + size): its longest decimal prefix, rounded
  /// correctly to a double.
  static double readNumber(const char* text, std::size_t size);
  /// End of the number token starting at start, its value in value (readNumber's).
  std::uint32_t numberAt(std::uint32_t start, double& value) const;
};

/// `d` rounded to the nearest float as IEEE arithmetic rounds, a finite double beyond the float range
/// included (up to half an ulp above FLT_MAX gives FLT_MAX, beyond it an infinity).
float toFloat(double d);

/// The remainder of the integer parts of `lop` and `rop` into `result`; false when there is none,
/// the reason then in *failure when it is given.
bool remainderOf(float lop, float rop, float& result, const char** failure);

/// (lop op rop) in single precision into `result`, op one of + - * / %: each of the first four one
/// float operation, % that of remainderOf; false for another op or a % without a result.
inline bool applyOperator(ttype op, float lop, float rop, float& result, const char** failure = nullptr) {
  switch (op) {
    case T_plus: result = lop + rop; return true;
    case T_minus: result = lop - rop; return true;
    case T_mult: result = lop * rop; return true;
    case T_div: result = lop / rop; return true;
    case T_mod:
      // Operands whose truncations are ints, and a divisor of neither 0 nor -1: the remainder of
      // the truncations at once. remainderOf answers the rest.
      if (lop >= -2147483648.0f && lop < 2147483648.0f && rop >= -2147483648.0f && rop < 2147483648.0f) {
        const auto li = static_cast<std::int32_t>(lop);
        const auto ri = static_cast<std::int32_t>(rop);
        if (ri != 0 && ri != -1) {
          result = static_cast<float>(li % ri);
          return true;
        }
      }
      return remainderOf(lop, rop, result, failure);
    default: return false;
  }
}

/// The value stack: 32-bit floats, the last element on top.
class MathStack {
 public:
  std::vector<float> s;  ///< the values, bottom first

  /// An empty stack.
  MathStack();

  /// Pushes d rounded to the nearest float (overflowing to an infinity as IEEE rounding does);
  /// always true.
  bool push(double d);
  /// Removes the top value and returns it widened; NaN on an empty stack, which the grammar never
  /// produces.
  double pop();
  /// Replaces the top two values by (second op top); false with the stack untouched when op is not
  /// an arithmetic operator or a % cannot be computed, the reason of the latter then in *failure.
  bool doOp(ttype op, const char** failure = nullptr);
  /// The values bottom to top, separated by blanks, for debugging.
  std::string dumpStack() const;
};

/// Evaluates one expression in single precision and, unless told otherwise, records its parse graph
/// as DOT statements. The productions run from a work list on the heap, never by recursion, so the
/// depth an expression may reach is the same on every stack.
class Parser {
 public:
  /// Kind of a graph node: a production or a consumed token.
  enum ntypes { NProd = 0, NTok = 1 };
  /// The productions, as the base names of their graph nodes; kNone names no node, and in `ptree`
  /// marks a token.
  enum Symbol : std::uint32_t { SymE, SymEp, SymT, SymTp, SymF, SymU, kNone };
  /// What a parser records of a parse beside its value.
  enum Records { kValueOnly, kGraph, kTree };
  /// One node of the parse tree as data: a production, or a token read (kNone) with its bytes
  /// [start, end) of the text; `parent` is the index in `ptree` of the node it hangs under.
  struct TreeNode {
    Symbol symbol = kNone;
    std::uint32_t parent = kNoParent;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
  };
  /// The parent of the tree's first node.
  static constexpr std::uint32_t kNoParent = 0xffffffffu;

  /// Most parentheses open at once; deeper text fails as "expression nested too deeply". The
  /// expression corpus's generator alone builds the engine with it raised (PENRILL_MAX_NESTING), as
  /// the corpus was recorded.
#ifdef PENRILL_MAX_NESTING
  static constexpr std::uint32_t kMaxNesting = PENRILL_MAX_NESTING;
#else
  static constexpr std::uint32_t kMaxNesting = 100000;
#endif

  Lexer l;                                      ///< token source
  MathStack s;                                  ///< value stack
  std::string expr;                             ///< the text given to parse (which may be expr itself)
  std::string e;                                ///< error text of the failure, empty until one
  std::map<std::string, std::uint32_t> pnames;  ///< graph name counters per base name
  std::vector<std::string> pnodes;              ///< graph node statements, in creation order
  std::vector<std::string> pconnectors;         ///< graph connector statements, in creation order
  /// With kTree, the nodes of the last parse in creation order (which is the order of recursive
  /// descent, so a node comes before everything under it); the DOT statements stay empty.
  std::vector<TreeNode> ptree;

  /// A parser that records the parse graph.
  Parser();
  /// A parser that records the parse graph only when recordGraph is true; values, errors and
  /// positions are the same either way.
  explicit Parser(bool recordGraph);
  /// A parser that records what `what` names; values, errors and positions are the same either way.
  explicit Parser(Records what);

  /// Evaluates expression: true with the value in answer, or false with answer untouched and the
  /// reason in getError() (empty for a missing ')'). Tokens after a complete expression are ignored.
  bool parse(const std::string& expression, float& answer);
  /// The error text ("Error: ...\n") of the failed parse, or empty.
  const std::string& getError() const;
  /// The lexer's scan position: after a successful parse, the first byte the value did not use.
  unsigned getPos() const;

  /// The value parse gives for a text that is only a number of digits with at most one sign
  /// before it, without a parser: true with it in value, false (value untouched) for other texts.
  /// Whether the text has that form is told inline, since most texts are told apart by their first
  /// bytes.
  static bool plainInteger(const char* text, std::size_t size, float& value) {
    const std::size_t first = size > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (first == size) return false;
    std::uint32_t n = 0;  // wraps harmlessly beyond seven digits, whose text signedNumber reads
    penrill::grammar::ByteClass next;
    if (penrill::grammar::readDigits<false>(text + first, text + size, n, next) != text + size) return false;
    // Up to seven digits the integer is the float the reader gives.
    if (size - first <= 7) {
      value = text[0] == '-' ? -static_cast<float>(n) : static_cast<float>(n);
      return true;
    }
    value = signedNumber(text, size);
    return true;
  }

  /// Stores "Error: " + emsg + "\n" as the error text; always false.
  bool err(const std::string& emsg);
  /// Advancing read from the lexer, recorded as a token node under parent (no connector if empty).
  token nextToken(const std::string& parent);
  /// Peek at the lexer; records nothing.
  token peekToken();

  /// Returns p followed by the count of names already given out for p, and counts this one.
  std::string graphNextPName(const std::string& p);
  /// Appends a production (NProd) or token (NTok) node statement to pnodes.
  void graphAddNode(ntypes t, const std::string& name, const std::string& label);
  /// Appends the connector statement from -> to to pconnectors.
  void graphAddConnector(const std::string& from, const std::string& to);
  /// The recorded graph as a DOT document: header, node statements, connector statements, "}".
  std::string graphWriteGraph() const;

 private:
  /// A graph node: its counter (with kTree its index in `ptree`) in the low 32 bits, its base name (a production's Symbol, or
  /// kNone for no node) in the 8 bits above. Nodes are plain words, so that the evaluator keeps
  /// them in registers and on its work list.
  using Node = std::uint64_t;
  /// One entry of the work list: an operator waiting for the rest of its chain (its ttype), or
  /// T_lparen for an open parenthesis; with the graph, below each T_lparen the three nodes the
  /// productions around that parenthesis hang under.
  using Step = std::uint64_t;
  static Node makeNode(Symbol base, std::uint32_t count) { return std::uint64_t{base} << 32 | count; }
  static Symbol baseOf(Node node) { return static_cast<Symbol>(node >> 32 & 0xffu); }

  /// Runs the productions over the text, each fused with what follows it, recording their graph
  /// when kRecord is true; true when they end.
  template <bool kRecord>
  bool evaluate();

  /// The "unknown token" failure for the token at position at.
  void unknownToken(std::uint32_t at);
  /// The "invalid number" failure for the token [start, end) of l.s.
  void invalidNumber(std::uint32_t start, std::uint32_t end);
  /// The failure of a parenthesis beyond kMaxNesting.
  void tooDeep();
  /// The failure of an operator doOp could not apply.
  void applyFailed(const char* failure);
  /// Records the node of production base under parent and returns it.
  Node graphEnter(Symbol base, Node parent);
  /// Records the consumed token [start, end) of l.s under parent.
  void graphToken(Node parent, std::uint32_t start, std::uint32_t end);
  /// The graph name of a node.
  static std::string nodeName(Node node);

  /// The value of a text of plainInteger's form.
  static float signedNumber(const char* text, std::size_t size);

  static constexpr std::uint32_t kNotLooked = 0xffffffffu;

  bool recording = true;      ///< whether the productions record the graph
  bool tree = false;          ///< whether they record it as `ptree` rather than DOT statements
  std::uint32_t nesting = 0;  ///< parentheses open
  std::vector<Step> work;     ///< room for the work list, kept from one parse to the next
};
