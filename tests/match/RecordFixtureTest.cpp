// SPDX-License-Identifier: MIT
// The records of 400 seeded matches, as digests made before a change of the
// code's shape: a change that is meant to keep the game as it is must keep
// them byte for byte. scripts/record-digests.sh makes the digests again (and,
// given a folder, keeps the records to diff against an older build's).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "platform/TempDirectory.h"
#include "support/RecordsFixture.h"

namespace tt {
namespace {

class RecordFixture : public ::testing::TestWithParam<test::FixtureScreen> {};

TEST_P(RecordFixture, SeededRecordsAreByteForByteTheFixtures) {
  const std::map<std::string, std::string> digests = test::FixtureDigests();
  ASSERT_EQ(digests.size(), 100u) << TT_RECORD_DIGESTS;
  const testing::TempDirectory dir;
  for (int seed = 1; seed <= test::kFixtureSeeds; ++seed) {
    const std::string name = "s" + std::to_string(seed) + "-" + GetParam().name;
    std::ostringstream err;
    HeadlessRunOptions options;
    options.matches = test::kFixtureMatchesPerSeed;
    options.seed = static_cast<std::uint64_t>(seed);
    options.screen = GetParam().size;
    options.recordPath = dir / name;
    ASSERT_EQ(RunMatches(options, err), 0) << err.str();
    EXPECT_EQ(test::Sha256Of(dir / name), digests.at(name)) << name << ": the game plays differently from the fixture";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordFixture, test::FixtureScreens(), test::FixtureScreenName);

}  // namespace
}  // namespace tt
