// Expression engine: tokens, lexer, value stack, recursive-descent parser and its parse graph.
#ifndef PENRILL_MATHPARSER_H_
#define PENRILL_MATHPARSER_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

/// Name of the kind as text ("T_num", ...); "T_unknown" for T_unknown and for values outside ttype.
std::string tokType(ttype t);

/// One token: its kind, its text exactly as in the expression (empty for S_end), and for T_num the
/// value of that text (0 for every other kind).
struct token {
  ttype toktype = S_end;
  std::string sval;
  double dval = 0.0;
};

/// Cuts one expression into tokens; never fails, unclassifiable characters become T_unknown.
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
};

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
/// as DOT statements.
class Parser {
 public:
  /// Kind of a graph node: a production or a consumed token.
  enum ntypes { NProd = 0, NTok = 1 };

  /// Most productions active at once (a parenthesis opens three to five); deeper text fails as an
  /// ordinary error well before the recursion could exhaust a 1 MiB stack.
  static constexpr unsigned kMaxDepth = 6000;

  Lexer l;                                      ///< token source
  MathStack s;                                  ///< value stack
  std::string expr;                             ///< the text given to parse
  std::string e;                                ///< error text of the failure, empty until one
  std::map<std::string, std::uint32_t> pnames;  ///< graph name counters per base name
  std::vector<std::string> pnodes;              ///< graph node statements, in creation order
  std::vector<std::string> pconnectors;         ///< graph connector statements, in creation order

  /// A parser that records the parse graph.
  Parser();
  /// A parser that records the parse graph only when recordGraph is true; values and errors are
  /// the same either way.
  explicit Parser(bool recordGraph);

  /// Evaluates expression: true with the value in answer, or false with answer untouched and the
  /// reason in getError() (empty for a missing ')'). Tokens after a complete expression are ignored.
  bool parse(const std::string& expression, float& answer);
  /// The error text ("Error: ...\n") of the failed parse, or empty.
  const std::string& getError() const;
  /// The lexer's scan position.
  unsigned getPos() const;

  /// Stores "Error: " + emsg + "\n" as the error text; always false.
  bool err(const std::string& emsg);
  /// Advancing read from the lexer, recorded as a token node under parent (no connector if empty).
  token nextToken(const std::string& parent);
  /// Peek at the lexer; records nothing.
  token peekToken();

  /// Expression: a T and the rest of its additive chain.
  bool E(const std::string& parent);
  /// Rest of an additive chain, grouped to the right.
  bool Ep(const std::string& parent);
  /// Term: an F and the rest of its multiplicative chain.
  bool T(const std::string& parent);
  /// Rest of a multiplicative chain, grouped to the right.
  bool Tp(const std::string& parent);
  /// Factor: a parenthesised expression or a signed number.
  bool F(const std::string& parent);
  /// Signed number: a number with at most one sign directly before it.
  bool U(const std::string& parent);

  /// Returns p followed by the count of names already given out for p, and counts this one.
  std::string graphNextPName(const std::string& p);
  /// Appends a production (NProd) or token (NTok) node statement to pnodes.
  void graphAddNode(ntypes t, const std::string& name, const std::string& label);
  /// Appends the connector statement from -> to to pconnectors.
  void graphAddConnector(const std::string& from, const std::string& to);
  /// The recorded graph as a DOT document: header, node statements, connector statements, "}".
  std::string graphWriteGraph() const;

 private:
  // The helpers below keep tokens and temporaries out of the frames of the productions, which
  // stay on the stack while a parenthesis recurses; they must not be inlined into them.

  /// Records the node of production base under parent and returns its name (empty when not
  /// recording).
  [[gnu::noinline]] std::string graphEnter(const char* base, const std::string& parent);
  /// Replaces name by the next node of production base, recorded under name.
  [[gnu::noinline]] void graphAdvance(const char* base, std::string& name);
  /// The shared loop of Ep and Tp.
  bool chain(const char* base, const std::string& parent, bool additive);
  /// The next chain operator if it belongs to this level, S_end if the chain ends there, or
  /// T_unknown after storing the "unknown token" error.
  [[gnu::noinline]] ttype chainOperator(bool additive);
  /// Applies the operators queued since index first, last-first.
  [[gnu::noinline]] bool applyPending(std::size_t first);
  /// Kind of the token a peek would return.
  [[gnu::noinline]] ttype peekKind();
  /// Kind of the token an advancing read under parent returns.
  [[gnu::noinline]] ttype nextKind(const std::string& parent);

  bool recording = true;           ///< whether the productions record the graph
  unsigned depth = 0;              ///< productions currently active
  std::vector<ttype> pendingOps;   ///< chain operators awaiting application, innermost chain last
};

#endif  // PENRILL_MATHPARSER_H_
