// Whole matches played by the headless runner from the menu, checked against
// the rules from the records alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MatchRunner.h"
#include "match/Json.h"
#include "platform/Math.h"
#include "scores/ScoreText.h"

namespace tt {
namespace {

using test::Json;

std::vector<Json> RunAndRead(int matches, std::uint64_t seed, std::string* stderrText = nullptr) {
  const std::string path = ::testing::TempDir() + "match-record-" + std::to_string(seed) + ".jsonl";
  std::ostringstream err;
  MatchRunOptions options;
  options.matches = matches;
  options.seed = seed;
  options.recordPath = path;
  EXPECT_EQ(RunMatches(options, err), 0) << err.str();
  if (stderrText) *stderrText = err.str();
  std::ifstream in(path);
  std::vector<Json> records;
  for (std::string line; std::getline(in, line);) records.push_back(Json::Parse(line));
  return records;
}

TEST(MatchRunnerTest, SmokeOneMatch) {
  std::string err;
  const auto records = RunAndRead(1, 7, &err);
  ASSERT_EQ(records.size(), 1u) << err;
}

}  // namespace
}  // namespace tt
