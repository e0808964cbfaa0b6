// mathparser_golden_test.cpp: the engine reproduces its golden corpus (tests/data/expr_golden.txt.gz) exactly.
//
// Every text is parsed four ways: by a parser that records the graph, by one that does not, by one
// that records the tree as data, and by one reused parser that records nothing, as the interpreter
// uses it (renewed after a failure). Each must give the recorded outcome, value bits, error text,
// position, last token length and leftover values; the recording one also the recorded graph, the
// others none. The corpus was recorded without a nesting limit: a text that opens more than
// Parser::kMaxNesting parentheses at once must instead stop as too deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expr_golden.h"
#include "mathparser.h"
#include "test_support.h"

namespace {

// Most parentheses the text holds open at once.
std::size_t mostOpen(const std::string& text) {
  std::size_t open = 0;
  std::size_t most = 0;
  for (char c : text) {
    if (c == '(') most = std::max(most, ++open);
    if (c == ')' && open > 0) --open;
  }
  return most;
}

TEST(Golden, EngineReproducesCorpus) {
  std::vector<golden::Entry> entries;
  std::string failure;
  ASSERT_TRUE(golden::load(PENRILL_SOURCE_DIR "/tests/data/expr_golden.txt.gz", entries, failure)) << failure;
  ASSERT_GT(entries.size(), 100000u);

  Parser reused(false);
  std::size_t mismatches = 0;
  std::size_t tooDeep = 0;
  for (const golden::Entry& want : entries) {
    if (mostOpen(want.text) > Parser::kMaxNesting) {
      ++tooDeep;
      for (bool record : {true, false}) {
        Parser p(record);
        float value = 0;
        EXPECT_FALSE(p.parse(want.text, value));
        EXPECT_EQ("Error: expression nested too deeply\n", p.getError());
      }
      continue;
    }
    std::string diff = golden::compare(want, true);
    if (diff.empty()) diff = golden::compare(want, false);
    if (diff.empty()) {
      Parser tree(Parser::kTree);
      diff = golden::compare(want, tree, false);
    }
    if (diff.empty()) diff = golden::compare(want, reused);
    if (!diff.empty()) {
      ADD_FAILURE() << "text " << golden::escape(want.text.substr(0, 200)) << ": " << diff;
      if (++mismatches == 20) return;
    }
  }
  // The deep texts of the corpus stay within the limit but for one, which shows it.
  EXPECT_EQ(1u, tooDeep);
}

// CONTRIBUTING's recipe, `expr_golden_gen | gzip -9n`, writes the committed file byte for byte; when
// it does not, the first line that differs is named.
TEST(Golden, GeneratorWritesTheCommittedCorpus) {
  const std::string committed = PENRILL_SOURCE_DIR "/tests/data/expr_golden.txt.gz";
  penrill_test::TempDir dir;
  const penrill_test::Outcome run = penrill_test::runProgram(
      "/bin/sh", {"-c", penrill_test::shellQuoted(PENRILL_EXPR_GOLDEN_GEN) + " | gzip -9n > corpus.txt.gz"}, dir.path);
  ASSERT_EQ(0, run.status) << run.errText;
  if (penrill_test::readFile(dir.file("corpus.txt.gz")) == penrill_test::readFile(committed)) return;
  std::string written, want, failure;
  ASSERT_TRUE(golden::readGzip(dir.file("corpus.txt.gz").c_str(), written, failure)) << failure;
  ASSERT_TRUE(golden::readGzip(committed.c_str(), want, failure)) << failure;
  ASSERT_NE(want, written) << "the same lines, compressed otherwise: another gzip than the one that wrote the file";
  std::size_t at = 0;
  while (at < want.size() && at < written.size() && want[at] == written[at]) ++at;
  const std::size_t start = want.rfind('\n', at) == std::string::npos ? 0 : want.rfind('\n', at) + 1;
  const auto lineAt = [start](const std::string& text) { return text.substr(start, 200); };
  ADD_FAILURE() << "line " << 1 + std::count(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(start), '\n')
                << " differs:\n  committed " << lineAt(want) << "\n  written   " << lineAt(written);
}

}  // namespace
