// The records of 400 seeded matches, as digests made before a change of the
// code's shape: a change that is meant to keep the game as it is must keep
// them byte for byte. scripts/record-digests.sh makes the digests again (and,
// given a folder, keeps the records to diff against an older build's).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/MatchRunner.h"
#include "platform/TempDirectory.h"
#include "support/Digest.h"

namespace tt {
namespace {

struct Screen {
  const char* name;
  ScreenSize size;
};

class RecordFixture : public ::testing::TestWithParam<Screen> {};

TEST_P(RecordFixture, SeededRecordsAreByteForByteTheFixtures) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kSeeds = 1;  // the sanitizer build plays about thirty times slower
#else
  constexpr int kSeeds = 25;
#endif
  const std::map<std::string, std::string> digests = test::FixtureDigests();
  ASSERT_EQ(digests.size(), 100u) << TT_RECORD_DIGESTS;
  const testing::TempDirectory dir;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const std::string name = "s" + std::to_string(seed) + "-" + GetParam().name;
    std::ostringstream err;
    MatchRunOptions options;
    options.matches = 4;
    options.seed = static_cast<std::uint64_t>(seed);
    options.screen = GetParam().size;
    options.recordPath = dir / name;
    ASSERT_EQ(RunMatches(options, err), 0) << err.str();
    EXPECT_EQ(test::Sha256Of(dir / name), digests.at(name)) << name << ": the game plays differently from the fixture";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordFixture,
                         ::testing::Values(Screen{"1920x1080", {1920, 1080}}, Screen{"1280x720", {1280, 720}},
                                           Screen{"1024x768", {1024, 768}}, Screen{"2532x1170", {2532, 1170}}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tt
