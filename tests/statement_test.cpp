// statement_test.cpp: what a script error says it is (its code and the piece of the statement it
// concerns), and the row of the dispatch table the run keeps for the statement of its line.
#include <gtest/gtest.h>

#include <string>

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

TEST(Statement, TheRunKeepsTheRowOfItsLinesCommand) {
  penrill::Run r;
  r.lineno = 3;
  penrill::parseLine(r, "image(10, 10)");
  ASSERT_EQ(3u, r.statementLine);
  ASSERT_NE(nullptr, r.st.command);
  EXPECT_EQ(penrill::CommandKind::kImage, r.st.command->kind);
  EXPECT_EQ(2, r.st.command->items);
  r.lineno = 4;
  penrill::parseLine(r, "$x = 1");
  EXPECT_EQ(3u, r.statementLine) << "an assignment is no command statement";
  r.lineno = 5;
  penrill::parseLine(r, "print(a,b)");
  EXPECT_EQ(penrill::CommandReads::kParams, r.st.command->reads);
  EXPECT_EQ("a,b", std::string(r.st.params));
}

}  // namespace
