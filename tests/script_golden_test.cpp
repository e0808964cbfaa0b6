// script_golden_test.cpp: penrill and penrill-check reproduce the script golden corpus byte for byte.
//
// Every case runs again in a fresh folder, as the generator ran it: penrill's standard output and
// error, its status, the picture's digest, what else it left in the folder, and penrill-check's
// JSON, error and status must all be as recorded. A deliberate change of behaviour is made by
// writing the corpus again (see script_golden_gen.cpp) and reviewing its diff.
#include "script_golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "golden_text.h"

namespace {

TEST(ScriptGolden, BinariesReproduceCorpus) {
  std::vector<script_golden::Record> want;
  std::size_t count = 0;
  std::string failure;
  ASSERT_TRUE(script_golden::load(PENRILL_SOURCE_DIR "/tests/data/script_golden.txt.gz", want, count, failure))
      << failure;
  // A corpus cut short would pass on what is left of it.
  ASSERT_EQ(count, want.size()) << "the corpus was written with " << count << " cases";

  std::vector<script_golden::Case> cases;
  for (const script_golden::Record& r : want) cases.push_back({r.name, r.script});
  // The cases are independent processes in folders of their own, so a few run side by side.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  const std::vector<script_golden::Record> got =
      script_golden::runAll(PENRILL_BINARY, PENRILL_CHECK_BINARY, cases, workers);

  std::size_t differing = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const std::string diff = script_golden::compare(want[i], got[i]);
    if (diff.empty()) continue;
    if (++differing <= 5)
      ADD_FAILURE() << "case " << golden::escape(want[i].name) << " differs from the corpus:\n"
                    << diff << "  script (escaped): " << golden::escape(want[i].script.substr(0, 300));
  }
  EXPECT_EQ(0u, differing) << "of " << want.size() << " cases differ (the first five are shown)";
}

}  // namespace
