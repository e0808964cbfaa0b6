// mathparser_golden_test.cpp: the engine reproduces its golden corpus (tests/data/expr_golden.txt.gz) exactly.
//
// Every text is parsed three ways: by a parser that records the graph, by one that does not, and by
// one reused parser that records nothing, as the interpreter uses it (renewed after a failure).
// Each must give the recorded outcome, value bits, error text, position, last token length and
// leftover values; the recording one also the recorded graph, the others none.
#include <gtest/gtest.h>

#include "expr_golden.h"
#include "mathparser.h"

namespace {

TEST(Golden, EngineReproducesCorpus) {
  std::vector<golden::Entry> entries;
  std::string failure;
  ASSERT_TRUE(golden::load(PENRILL_SOURCE_DIR "/tests/data/expr_golden.txt.gz", entries, failure)) << failure;
  ASSERT_GT(entries.size(), 100000u);

  Parser reused(false);
  std::size_t mismatches = 0;
  for (const golden::Entry& want : entries) {
    std::string diff = golden::compare(want, true);
    if (diff.empty()) diff = golden::compare(want, false);
    if (diff.empty()) diff = golden::compare(want, reused);
    if (!diff.empty()) {
      ADD_FAILURE() << "text " << golden::escape(want.text.substr(0, 200)) << ": " << diff;
      if (++mismatches == 20) return;
    }
  }
}

}  // namespace
