// SPDX-License-Identifier: MIT
// The arena: a seed plays the same matches whatever the number of threads,
// its lines are the record's shape, its summary adds up, and flags it cannot
// use are refused with their reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "arena/ArenaRun.h"
#include "match/Json.h"
#include "model/MatchText.h"
#include "platform/compat/Threads.h"

namespace tt::arena {
namespace {

// Runs the arena in process through RunArena, with string streams in place of the console, and
// checks the exit status and both texts. The match records are read from the output stream, while
// the summary and the refusals are read from the error stream.
struct Output {
  int status;
  std::string out;
  std::string err;
};

Output Arena(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunArena(arguments, out, err);
  return {status, out.str(), err.str()};
}

TEST(ArenaTest, ASeedPlaysTheSameMatchesWhateverTheNumberOfThreads) {
  // Without threads the run with three jobs has nothing to show, so the test is skipped.
  if (!kHaveThreads) GTEST_SKIP() << "the browser build runs on one thread";
  const Output one = Arena({"--seats", "classic,random,classic,random", "--matches", "30", "--seed", "5"});
  const Output three = Arena({"--seats", "classic,random,classic,random", "--matches", "30", "--seed", "5", "--jobs", "3"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, three.out);
  // The summary must match too, so it cannot mention the number of jobs or the time taken.
  EXPECT_EQ(one.err, three.err);
  // A run that ignored its seed would pass the comparisons above; another seed must give other
  // matches.
  EXPECT_NE(one.out, Arena({"--seats", "classic,random,classic,random", "--matches", "30", "--seed", "6"}).out);
}

TEST(ArenaTest, EachLineIsAWholeMatchAndTheSummaryAddsUp) {
  const Output run = Arena({"--matches", "12", "--seed", "2", "--full"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  int matches = 0;
  std::array<int, model::Seats> wins{};
  // The count goes up after each line, so it is zero-based inside the loop while the record
  // numbers matches from 1.
  for (std::string line; std::getline(lines, line); ++matches) {
    const test::Json match = test::Json::Parse(line);
    EXPECT_EQ(match["match"].Int(), matches + 1);
    ASSERT_EQ(match["rounds"].size(), 5u);
    for (const test::Json& round : match["rounds"].items) {
      EXPECT_EQ(round["tricks"].size(), 13u);
      int won = 0;
      for (const auto& [seat, tricks] : round["won"].fields) won += tricks.Int();
      EXPECT_EQ(won, 13);
      EXPECT_EQ(round["hands"]["Player"].size(), 13u);
    }
    const std::string winner = match["winner"].text;
    // The comparison adds 1 or 0. A winner whose name is no seat's adds nothing, and the sum below
    // then falls short of 12.
    for (int seat = 0; seat < model::Seats; ++seat) wins[seat] += winner == std::string(model::SeatName(seat));
  }
  EXPECT_EQ(matches, 12);
  EXPECT_EQ(wins[0] + wins[1] + wins[2] + wins[3], 12);
  EXPECT_NE(run.err.find("12 matches, seed 2"), std::string::npos) << run.err;
  // The text includes the column spacing, so a change to the summary's layout must be made here as
  // well.
  EXPECT_NE(run.err.find("Player  classic         " + std::to_string(wins[0])), std::string::npos) << run.err;
}

TEST(ArenaTest, FlagsItCannotUseAreRefusedWithTheirReason) {
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"--seats", "classic,classic,classic"}, "wants four policies"},
      {{"--seats", "classic,classic,classic,clever"}, "has no policy \"clever\""},
      {{"--matches", "0"}, "--matches 0: wants a whole number from 1"},
      {{"--seed", "-1"}, "--seed -1: wants a whole number"},
      {{"--jobs", "many"}, "--jobs many: wants a whole number from 1 to 256"},
      {{"--matches"}, "--matches needs a value"},
      {{"--fast"}, "unknown flag --fast"},
      {{"--full", "--quiet"}, "opposite things"},
  };
  for (const auto& c : cases) {
    const Output run = Arena(c.arguments);
    // A refused command line gives status 2 and leaves the output stream empty, so no record is
    // written before the flags are accepted.
    EXPECT_EQ(run.status, 2) << c.reason;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  const Output help = Arena({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("random"), std::string::npos);
}

// The figures follow from z = 1.96. For 0 wins in 20 the upper end is z² / (n + z²) = 3.8416 /
// 23.8416, about 0.1611, and the lower end must be exactly 0, without a rounding remainder.
TEST(ArenaTest, TheWinShareIntervalIsWilsons) {
  const Interval half = WilsonInterval(50, 100);
  EXPECT_NEAR(half.low, 0.4038, 1e-4);
  EXPECT_NEAR(half.high, 0.5962, 1e-4);
  const Interval none = WilsonInterval(0, 20);
  EXPECT_EQ(none.low, 0);
  EXPECT_NEAR(none.high, 0.1611, 1e-4);
}

}  // namespace
}  // namespace tt::arena
