// grouping.cpp: how the engine groups an expression, read off the parse tree the engine records.
//
// The engine decides everything: which productions ran, which tokens they read and so how the text
// groups. This file only walks that tree (E -> T Ep, Ep -> op T Ep, T -> F Tp, Tp -> op F Tp,
// F -> '(' E ')' | U, U -> [sign] number), where an E or a T owns the chain of its level and each
// Ep or Tp link holds one operator and the operand after it; the chain groups to the right, so
// the value of a link is its operand joined with the value of the next link. The walk runs over
// node numbers, never by recursion, so an expression nested as deeply as the engine allows is read
// on any stack.
#include "grouping.h"

#include <algorithm>

#include "mathparser.h"
#include "reason.h"

namespace penrill {

namespace {

constexpr std::uint32_t kNoNode = Parser::kNoParent;

// The recorded tree with its children linked, and what the walk works out for every node.
struct Tree {
  const std::vector<Parser::TreeNode>& nodes;
  std::string_view text;
  std::vector<std::uint32_t> first, next, last;  // first child, next sibling, last child
  std::vector<float> value;  // an E, T, F or U: its value; an Ep or Tp link: the value right of its operator
  std::vector<std::uint8_t> valued;
  std::vector<std::uint32_t> start, end;  // the bytes a node spans (start > end for an empty production)

  Tree(const std::vector<Parser::TreeNode>& n, std::string_view t)
      : nodes(n),
        text(t),
        first(n.size(), kNoNode),
        next(n.size(), kNoNode),
        last(n.size(), kNoNode),
        value(n.size(), 0.0f),
        valued(n.size(), 0),
        start(n.size(), kNoNode),
        end(n.size(), 0) {
    for (std::uint32_t i = 0; i < nodes.size(); ++i) {
      const std::uint32_t p = nodes[i].parent;
      if (p == kNoNode) continue;
      (first[p] == kNoNode ? first[p] : next[last[p]]) = i;
      last[p] = i;
    }
  }

  Parser::Symbol symbol(std::uint32_t i) const { return nodes[i].symbol; }
  std::uint32_t child(std::uint32_t i, int k) const {
    std::uint32_t c = first[i];
    while (k-- > 0 && c != kNoNode) c = next[c];
    return c;
  }
  bool isToken(std::uint32_t i) const { return i != kNoNode && symbol(i) == Parser::kNone; }
  char byteAt(std::uint32_t token) const { return text[nodes[token].start]; }
  // An Ep or Tp link that holds an operator (the last one of a chain is empty).
  bool isLink(std::uint32_t i) const { return i != kNoNode && isToken(first[i]); }
  // The operator of a link, and the operand after it.
  char op(std::uint32_t link) const { return byteAt(first[link]); }
  std::uint32_t operand(std::uint32_t link) const { return child(link, 1); }
  std::uint32_t following(std::uint32_t link) const { return child(link, 2); }

  // `value` of node i from its children, which come after it.
  void work(std::uint32_t i) {
    for (std::uint32_t c = first[i]; c != kNoNode; c = next[c]) {
      start[i] = std::min(start[i], start[c]);
      end[i] = std::max(end[i], end[c]);
    }
    switch (symbol(i)) {
      case Parser::kNone:
        start[i] = nodes[i].start;
        end[i] = nodes[i].end;
        return;
      case Parser::SymU: {
        // U -> number | sign number: the last token is the number.
        const Parser::TreeNode& number = nodes[last[i]];
        const double d = Lexer::readNumber(text.data() + number.start, number.end - number.start);
        set(i, toFloat(first[i] != last[i] && byteAt(first[i]) == '-' ? -d : d), true);
        return;
      }
      case Parser::SymF: {
        const std::uint32_t inner = isToken(first[i]) ? child(i, 1) : first[i];
        set(i, value[inner], valued[inner]);
        return;
      }
      case Parser::SymE:
      case Parser::SymT:
        join(i, first[i], child(i, 1));
        return;
      case Parser::SymEp:
      case Parser::SymTp:
        if (isLink(i)) join(i, operand(i), following(i));
        return;
    }
  }
  // The value of `x` joined with that of the link after it (right-grouped), into node i.
  void join(std::uint32_t i, std::uint32_t x, std::uint32_t link) {
    if (!isLink(link)) return set(i, value[x], valued[x]);
    float result = 0;
    const bool ok = valued[x] && valued[link] && applyOperator(tokenKind(op(link)), value[x], value[link], result);
    set(i, result, ok);
  }
  void set(std::uint32_t i, float v, bool ok) {
    value[i] = v;
    valued[i] = ok;
  }

  // The chain that E or T node `owner` holds: its operands and the links between them.
  void chainOf(std::uint32_t owner, std::vector<std::uint32_t>& operands, std::vector<std::uint32_t>& links) const {
    operands.assign(1, first[owner]);
    links.clear();
    for (std::uint32_t link = child(owner, 1); isLink(link); link = following(link)) {
      links.push_back(link);
      operands.push_back(operand(link));
    }
  }

  // The text of node i with every chain's grouping written out. A stack of nodes still to write
  // (or, as kNoNode with a byte, a parenthesis or an operator) stands in for recursion.
  std::string render(std::uint32_t root) const {
    std::string out;
    struct Piece {
      std::uint32_t node;
      char byte;
    };
    std::vector<Piece> todo{{root, 0}};
    std::vector<std::uint32_t> operands, links;
    while (!todo.empty()) {
      const Piece piece = todo.back();
      todo.pop_back();
      const std::uint32_t i = piece.node;
      if (i == kNoNode) {
        out += piece.byte;
        continue;
      }
      switch (symbol(i)) {
        case Parser::kNone:
          out.append(text.substr(nodes[i].start, nodes[i].end - nodes[i].start));
          break;
        case Parser::SymE:
        case Parser::SymT: {
          // X0 o1 (X1 o2 (X2 o3 X3)), pushed last first.
          chainOf(i, operands, links);
          const std::size_t n = links.size();
          for (std::size_t k = 1; k < n; ++k) todo.push_back({kNoNode, ')'});
          for (std::size_t k = n; k > 0; --k) {
            todo.push_back({operands[k], 0});
            if (k < n) todo.push_back({kNoNode, '('});
            todo.push_back({kNoNode, op(links[k - 1])});
          }
          todo.push_back({operands[0], 0});
          break;
        }
        default: {  // F, U: their children in order
          const std::size_t mark = todo.size();
          for (std::uint32_t c = first[i]; c != kNoNode; c = next[c]) todo.push_back({c, 0});
          std::reverse(todo.begin() + static_cast<std::ptrdiff_t>(mark), todo.end());
          break;
        }
      }
    }
    return out;
  }
};

}  // namespace

bool mayRegroup(std::string_view text) {
  // What the chains of each open parenthesis have had so far: a '-' of its sum, and a '/' or '%'
  // or a '*' of its term at hand. Deeper than kDepth, the text is let through.
  constexpr std::size_t kDepth = 64;
  struct Seen {
    bool minus, divides, times;
  };
  Seen seen[kDepth] = {};
  std::size_t depth = 0;
  // The last byte that is no white space: after an operator or a '(' a '+' or '-' is a sign.
  char before = '(';
  for (char c : text) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
    Seen& s = seen[depth];
    switch (c) {
      case '(':
        if (++depth == kDepth) return true;
        seen[depth] = Seen{};
        break;
      case ')':
        if (depth > 0) --depth;
        break;
      case '+':
      case '-':
        if (before == '(' || before == '+' || before == '-' || before == '*' || before == '/' || before == '%') break;
        if (s.minus) return true;
        s.minus = c == '-';
        s.divides = s.times = false;
        break;
      case '*':
      case '/':
      case '%':
        if (s.divides || (s.times && c == '%')) return true;
        (c == '*' ? s.times : s.divides) = true;
        break;
      default:
        break;
    }
    before = c;
  }
  return false;
}

bool regroups(char first, char next) {
  return first == '-' || first == '/' || first == '%' || (first == '*' && next == '%');
}

std::string groupedText(const GroupingChain& c, bool fromLeft, const std::function<std::string(std::size_t)>& spell) {
  const std::size_t n = c.operators.size();
  std::string out;
  if (fromLeft) {
    // ((X0 o1 X1) o2 X2) o3 X3
    out.append(n > 0 ? n - 1 : 0, '(');
    out += spell(0);
    for (std::size_t k = 0; k < n; ++k) {
      out += c.operators[k];
      out += spell(k + 1);
      if (k + 1 < n) out += ')';
    }
    return out;
  }
  // X0 o1 (X1 o2 (X2 o3 X3))
  out += spell(0);
  for (std::size_t k = 0; k < n; ++k) {
    out += c.operators[k];
    if (k + 1 < n) out += '(';
    out += spell(k + 1);
  }
  out.append(n > 0 ? n - 1 : 0, ')');
  return out;
}

ExprReading readExpression(std::string_view text) {
  ExprReading r;
  Parser p(Parser::kTree);
  r.ok = p.parse(std::string(text), r.value);
  r.read = p.getPos();
  if (!r.ok) {
    r.reason = failureReason(p);
    return r;
  }
  Tree tree(p.ptree, text);
  const auto count = static_cast<std::uint32_t>(p.ptree.size());
  for (std::uint32_t i = count; i-- > 0;) tree.work(i);
  if (count == 0) return r;
  r.reading = tree.render(0);

  std::vector<std::uint32_t> operands, links;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (tree.symbol(i) != Parser::SymE && tree.symbol(i) != Parser::SymT) continue;
    tree.chainOf(i, operands, links);
    if (links.size() < 2) continue;
    GroupingChain c;
    for (std::uint32_t link : links) {
      c.operators += tree.op(link);
      c.operatorAt.push_back(tree.nodes[tree.first[link]].start);
    }
    bool found = false;
    for (std::size_t k = 1; k < links.size(); ++k) {
      if (!regroups(c.operators[k - 1], c.operators[k])) continue;
      if (!found) {
        found = true;
        c.continues = k;
        c.at = c.operatorAt[k];
      }
      c.opens.push_back(k);
    }
    if (!found) continue;
    for (std::uint32_t x : operands) c.operands.push_back({tree.start[x], tree.end[x], tree.value[x]});
    c.value = tree.value[i];
    float left = tree.value[operands[0]];
    c.leftHasValue = true;
    const char* failure = "";
    for (std::size_t k = 0; k < links.size() && c.leftHasValue; ++k)
      c.leftHasValue = applyOperator(tokenKind(c.operators[k]), left, tree.value[operands[k + 1]], left, &failure);
    c.leftValue = c.leftHasValue ? left : 0.0f;
    if (!c.leftHasValue) c.leftFailure = failure;
    const auto spell = [&](std::size_t k) {
      return std::string(text.substr(c.operands[k].start, c.operands[k].end - c.operands[k].start));
    };
    c.reading = groupedText(c, false, spell);
    c.leftReading = groupedText(c, true, spell);
    r.chains.push_back(std::move(c));
  }
  std::sort(r.chains.begin(), r.chains.end(),
            [](const GroupingChain& a, const GroupingChain& b) { return a.at < b.at; });
  return r;
}

}  // namespace penrill
