// statement_test.cpp: what a script error says it is (its code and the piece of the statement it
// concerns), and the row of the dispatch table the run keeps for the statement of its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_table.h"
#include "in_place.h"
#include "observer.h"
#include "run.h"
#include "statement.h"

namespace {

using penrill::ErrorCode;

TEST(Statement, ErrorsCarryTheirCodeAndPiece) {
  struct Case {
    const char* line;
    ErrorCode code;
    const char* piece;  ///< the piece of the statement text; null for none
  } cases[] = {
      {"$a = 1 = 2", ErrorCode::kMalformedAssignment, nullptr},
      {"lin(1,2,3,4)", ErrorCode::kUnknownKeyword, "lin"},
      {" ", ErrorCode::kUnknownKeyword, ""},
      {"line(1,2,3)", ErrorCode::kTooFewItems, nullptr},
      {"image", ErrorCode::kNoParameters, nullptr},
      {"line(1,2,3,$nope+1)", ErrorCode::kUnknownVariable, "$nope+1"},
      {"print(a $nope b)", ErrorCode::kUnknownVariable, "a$nopeb"},
      {"$b = 2*(3", ErrorCode::kExpression, "2*(3"},
      {"line(1,2,3,4*)", ErrorCode::kExpression, "4*"},
      {"linecolor(red)", ErrorCode::kInvalidColour, "red"},
      {"polygon", ErrorCode::kTooFewCorners, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    penrill::Run r;
    r.lineno = 1;
    penrill::parseLine(r, "image(4,4)");
    r.lineno = 2;
    try {
      penrill::parseLine(r, c.line);
      ADD_FAILURE() << "no error";
    } catch (const penrill::ScriptError& e) {
      EXPECT_EQ(static_cast<int>(c.code), static_cast<int>(e.code)) << e.what();
      EXPECT_EQ(c.piece != nullptr, e.piece.data() != nullptr);
      if (c.piece) {
        EXPECT_EQ(c.piece, std::string(e.piece));
      }
      EXPECT_EQ(std::string(e.what()).substr(7), e.body());  // after "Line 2 "
    }
  }
  penrill::Run fresh;
  fresh.lineno = 1;
  try {
    penrill::parseLine(fresh, "line(1,2,3,4)");
    ADD_FAILURE() << "no error";
  } catch (const penrill::ScriptError& e) {
    EXPECT_EQ(static_cast<int>(ErrorCode::kNoCanvas), static_cast<int>(e.code));
  }
}

// Whoever watches a run hears of each line's cut, once, before anything of it is evaluated.
struct CutSeen : penrill::RunObserver {
  penrill::StatementCut cut;
  int told = 0;
  void statementCut(const penrill::StatementCut& c) override {
    cut = c;
    ++told;
  }
};

TEST(Statement, TheRunKeepsTheRowOfItsLinesCommand) {
  penrill::Run r;
  CutSeen seen;
  r.observer = &seen;
  r.lineno = 3;
  penrill::parseLine(r, "image(10, 10)");
  const penrill::Command* image = r.commandOfLine();
  ASSERT_NE(nullptr, image);
  EXPECT_EQ(penrill::CommandKind::kImage, image->kind);
  EXPECT_EQ(2, image->items);
  EXPECT_EQ(image, seen.cut.command);
  r.lineno = 4;
  penrill::parseLine(r, "$x = 1");
  EXPECT_EQ(nullptr, r.commandOfLine()) << "an assignment is no command statement";
  EXPECT_EQ(nullptr, seen.cut.command);
  EXPECT_EQ("$x=1", std::string(seen.cut.text));
  r.lineno = 5;
  penrill::parseLine(r, "print(a,b)");
  ASSERT_NE(nullptr, r.commandOfLine());
  EXPECT_EQ(penrill::CommandReads::kParams, r.commandOfLine()->reads);
  EXPECT_EQ("a,b", std::string(seen.cut.params));
  EXPECT_EQ(3, seen.told);
}

// Every row is what its keyword finds, by the dispatch's lookup and by name, and tells an editor
// what it does; a keyword written with parentheses names its items, one without has none.
TEST(CommandTable, EachRowIsFoundByItsKeywordAndNamesItsItems) {
  for (const penrill::Command& c : penrill::kCommands) {
    SCOPED_TRACE(std::string(c.keyword));
    EXPECT_EQ(&c, penrill::commandNamed(c.keyword));
    EXPECT_EQ(&c, penrill::keywordCommand(c.keyword));
    EXPECT_EQ(penrill::takesParameters(c), !c.itemNames.empty());
    EXPECT_FALSE(c.summary.empty());
  }
  EXPECT_EQ("x1,y1,x2,y2", penrill::commandNamed("line")->itemNames);
  EXPECT_EQ(penrill::CommandKind::kPolygonOffset, penrill::commandNamed("polyoffset")->kind);
  EXPECT_EQ(nullptr, penrill::commandNamed("Line"));
  EXPECT_EQ(nullptr, penrill::keywordCommand("Line"));
}

// The statement text is the line before its '#' without ' ' and ';': the line itself when it has
// none of them, else a copy. The keyword, the parameters and the items a command reads are cut from
// it as the line is read.
TEST(Statement, CutsTheStatementTextOfTheLine) {
  struct Case {
    const char* line;
    const char* stmt;
    bool inLine;  ///< the statement text is a view into the line
    const char* keyword;
    const char* params;                    ///< null for a statement without '('
    std::vector<std::string> items;        ///< the items cut, for a command that reads items
  } cases[] = {
      {"polypt(1,2)", "polypt(1,2)", true, "polypt", "1,2", {"1", "2"}},
      {"polypt(1,2)#3,4", "polypt(1,2)", true, "polypt", "1,2", {"1", "2"}},
      {"polypt( 1 ; , 2 ) # a, b", "polypt(1,2)", false, "polypt", "1,2", {"1", "2"}},
      {"polypt(1,2,3,4)", "polypt(1,2,3,4)", true, "polypt", "1,2,3,4", {"1", "2"}},
      {"polypt(1,2,)", "polypt(1,2,)", true, "polypt", "1,2,", {"1", "2"}},
      {"polypt(1,2))", "polypt(1,2))", true, "polypt", "1,2)", {"1", "2)"}},
      {"polypt(1 2, 3;4)", "polypt(12,34)", false, "polypt", "12,34", {"12", "34"}},
      {"line(1,2,3,4,5,6)", "line(1,2,3,4,5,6)", true, "line", "1,2,3,4,5,6", {"1", "2", "3", "4"}},
      {"print(a = b, c)", "print(a=b,c)", false, "print", "a=b,c", {}},
      {"polyclear)", "polyclear)", true, "polyclear", nullptr, {}},
      {"  polyclear ;", "polyclear", false, "polyclear", nullptr, {}},
      {"line(12,34,5678,9)", "line(12,34,5678,9)", true, "line", "12,34,5678,9", {"12", "34", "5678", "9"}},
      {"polypt(1,2", "polypt(1,2", true, "polypt", "1,2", {"1", "2"}},
      {"polyclear#x", "polyclear", true, "polyclear", nullptr, {}},
  };
  // Every line read as a statement text, and then where it lies when it can be, which must hand
  // the watcher the same statement text and cuts.
  penrill::RunObserver watcher;
  for (const Case& c : cases)
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.line) + (inPlace ? " (in place)" : ""));
      penrill::Run r;
      CutSeen seen;
      r.linesInPlace = inPlace;
      r.observer = &seen;
      r.messages.sendTo(penrill::Messages::To::kNowhere);
      r.lineno = 1;
      penrill::parseLine(r, "image(4,4)");
      r.lineno = 2;
      seen.told = 0;
      const std::string line = c.line;
      penrill::parseLine(r, line);
      const penrill::StatementCut& cut = seen.cut;
      EXPECT_EQ(1, seen.told);
      EXPECT_EQ(c.stmt, std::string(cut.text));
      EXPECT_EQ(c.inLine, cut.text.data() >= line.data() && cut.text.data() < line.data() + line.size());
      EXPECT_EQ(c.keyword, std::string(cut.keyword));
      EXPECT_EQ(c.params != nullptr, cut.hasParams);
      if (c.params) {
        EXPECT_EQ(c.params, std::string(cut.params));
      }
      for (std::size_t k = 0; k < c.items.size(); ++k) {
        ASSERT_NE(nullptr, cut.items);
        EXPECT_EQ(c.items[k], std::string(cut.items[k])) << "item " << k;
      }
      // The cuts lie in the statement text, where whoever reads them takes their places from.
      const auto inStmt = [&cut](std::string_view v) {
        return v.data() >= cut.text.data() && v.data() + v.size() <= cut.text.data() + cut.text.size();
      };
      EXPECT_TRUE(inStmt(cut.keyword));
      if (c.params) {
        EXPECT_TRUE(inStmt(cut.params));
      }
      for (std::size_t k = 0; k < c.items.size(); ++k) EXPECT_TRUE(inStmt(cut.items[k])) << "item " << k;
    }
  // The watched run does take the plain lines where they lie, and only those.
  const auto takes = [&watcher](const char* line) {
    penrill::Run r;
    r.observer = &watcher;
    r.lineno = 1;
    penrill::parseLine(r, "image(4,4)");
    return penrill::runWatchedInPlace(r, line);
  };
  for (const char* line : {"polypt(1,2)", "polypt(1,2)#3,4", "line(12,34,5678,9)", "polyclear#x", "polyclear"})
    EXPECT_TRUE(takes(line)) << line;
  for (const char* line : {"polypt(1,2,3,4)", "polypt( 1,2)", "polypt(1,$a)", "polypt(12345678,1)", "$a = 1"})
    EXPECT_FALSE(takes(line)) << line;
}

TEST(Statement, AnAssignmentIsTwoPiecesAtItsEquals) {
  struct Case {
    const char* line;
    const char* value;  ///< what $a holds after it; null for a malformed assignment
  } cases[] = {
      {"$a=1+2", "3"},  {"$a = 1 + 2 # $a = 4", "3"}, {"$a=1=", "1"}, {"$a = 1 = ", "1"},
      {"$a=", nullptr}, {"$a", nullptr},              {"$a==1", nullptr}, {"$a=1=2", nullptr},
      {"$a = 1 = 2 ;", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    penrill::Run r;
    r.lineno = 1;
    try {
      penrill::parseLine(r, c.line);
      ASSERT_NE(nullptr, c.value) << "no error";
      EXPECT_EQ(c.value, r.vars.at("$a").text());
    } catch (const penrill::ScriptError& e) {
      EXPECT_EQ(nullptr, c.value) << e.what();
      EXPECT_EQ(static_cast<int>(ErrorCode::kMalformedAssignment), static_cast<int>(e.code));
    }
  }
}

}  // namespace
