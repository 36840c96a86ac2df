// Whole matches played by the headless runner from the menu, checked against
// the rules from the records alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/MatchRunner.h"
#include "match/Json.h"
#include "platform/Math.h"
#include "platform/RecordingLog.h"
#include "scores/ScoreText.h"

namespace tt {
namespace {

using test::Json;

// Runs the matches and reads the record back, one JSON document per line. It returns a value, so
// it can use only EXPECT; callers must check the number of records before they index into them.
std::vector<Json> RunAndRead(int matches, std::uint64_t seed, std::string* stderrText = nullptr,
                             ScreenSize screen = {}) {
  // The file name carries both seed and screen size, so the two runs with seed 1 write separate
  // files. The number of matches is not part of it: a second call with the same seed and size
  // would reuse the path.
  const std::string path = ::testing::TempDir() + "match-record-" + std::to_string(seed) + "-" +
                           std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".jsonl";
  std::ostringstream err;
  MatchRunOptions options;
  options.matches = matches;
  options.seed = seed;
  options.screen = screen;
  options.recordPath = path;
  EXPECT_EQ(RunMatches(options, err), 0) << err.str();
  if (stderrText) *stderrText = err.str();
  std::ifstream in(path);
  std::vector<Json> records;
  for (std::string line; std::getline(in, line);) records.push_back(Json::Parse(line));
  return records;
}

// The order matters: totals, the leader rule and the choice of the best bot all index by it, with
// the human at 0.
const std::vector<std::string> SeatNames{"Player", "Bot1", "Bot2", "Bot3"};
// Strongest first, so a lower index beats a higher one: ace 0, ten 4, two 12. The ten stands as
// '1' because Rank looks at the first character only.
const std::string RankOrder = "AKQJ198765432";

// The suit is the last character, which holds for the three-character tens as well.
char Suit(const std::string& card) { return card.back(); }
int Rank(const std::string& card) { return static_cast<int>(RankOrder.find(card.front())); }

// The trump rule: the highest spade, else the highest card of the suit led.
std::string TrickWinner(const Json& plays) {
  // The card led starts as the best, so its suit counts as the suit to follow until a spade is
  // played.
  std::size_t best = 0;
  for (std::size_t i = 1; i < plays.size(); ++i) {
    const std::string& card = plays[i][1].text;
    const std::string& top = plays[best][1].text;
    // A card of another suit takes over only if it is a spade, and a spade can then be beaten only
    // by a higher spade. With 5H led, then KH, 2S and AH, the best moves from 5H to KH to 2S and
    // stays there.
    if (Suit(card) == Suit(top) ? Rank(card) < Rank(top) : Suit(card) == 'S') best = i;
  }
  return plays[best][0].text;
}

// Every check a reader of the record can make without the game's code.
void CheckMatch(const Json& match, std::array<int, 4>& storeBefore) {
  const Json& rounds = match["rounds"];
  ASSERT_EQ(rounds.size(), 5u);
  std::array<float, 4> totals{};
  int roundsWon = 0;
  // Must be 1 to 3, so that both this value and the one below it are valid indexes into SeatNames.
  const int firstLeader = match["store"]["LastMatchPlayer"].Int();
  ASSERT_GE(firstLeader, 1);
  ASSERT_LE(firstLeader, 3);
  for (std::size_t r = 0; r < 5; ++r) {
    const Json& round = rounds[r];
    SCOPED_TRACE("round " + std::to_string(r + 1));
    // The first round opens one seat before the stored number, the later four at it. With 2
    // stored, Bot1 leads round 1 and Bot2 leads rounds 2 to 5.
    const std::string expectedLeader = SeatNames[r == 0 ? firstLeader - 1 : firstLeader];
    EXPECT_EQ(round["leader"].text, expectedLeader);
    // A set swallows duplicates, so four hands of 13 reach 52 only when no card was dealt twice.
    std::set<std::string> dealt;
    for (const std::string& seat : SeatNames) {
      ASSERT_EQ(round["hands"][seat].size(), 13u);
      for (const Json& card : round["hands"][seat].items) dealt.insert(card.text);
    }
    EXPECT_EQ(dealt.size(), 52u) << "every card dealt once";
    const Json& tricks = round["tricks"];
    ASSERT_EQ(tricks.size(), 13u);
    std::map<std::string, int> won;
    std::map<std::string, std::set<std::string>> played;
    // Follows the lead through the round: the round's leader opens the first trick, and each
    // trick's winner opens the next.
    std::string leader = round["leader"].text;
    for (const Json& trick : tricks.items) {
      EXPECT_EQ(trick["leader"].text, leader);
      ASSERT_EQ(trick["plays"].size(), 4u);
      std::set<std::string> seatsInTrick;
      for (const Json& play : trick["plays"].items) {
        seatsInTrick.insert(play[0].text);
        played[play[0].text].insert(play[1].text);
      }
      EXPECT_EQ(seatsInTrick.size(), 4u) << "one card per seat";
      EXPECT_EQ(trick["plays"][0][0].text, leader);
      EXPECT_EQ(trick["winner"].text, TrickWinner(trick["plays"]));
      leader = trick["winner"].text;
      ++won[leader];
    }
    for (std::size_t seat = 0; seat < 4; ++seat) {
      const std::string& name = SeatNames[seat];
      std::set<std::string> hand;
      for (const Json& card : round["hands"][name].items) hand.insert(card.text);
      // Thirteen tricks with one card per seat, compared as a set with a hand of 13, also show
      // that no card was played twice.
      EXPECT_EQ(played[name], hand) << name << " played exactly its hand";
      // A seat that took no trick has no entry yet; the map's operator[] supplies the 0.
      EXPECT_EQ(round["won"][name].Int(), won[name]) << name;
      // The score comes from the recorded bid and the tricks counted above, not from the recorded
      // cell, so cell and running total are each checked against it.
      const float score = scoring::RoundScore(round["bids"][name].Int(), won[name]);
      EXPECT_EQ(round["cells"][name].text, scoring::CellText(score)) << name;
      totals[seat] += score;
      EXPECT_EQ(round["totals"][name].text, scoring::TotalText(totals[seat])) << name;
    }
    // A round counts as won when the human leads on the running totals after it, not on that
    // round's score alone. Ties favour the human: totals of 10, 10, 4 and 3 count as won.
    if (totals[0] >= totals[1] && totals[0] >= totals[2] && totals[0] >= totals[3]) ++roundsWon;
  }
  const bool humanWins = totals[0] >= totals[1] && totals[0] >= totals[2] && totals[0] >= totals[3];
  std::size_t best = 1;
  for (std::size_t seat = 2; seat < 4; ++seat) {
    // The strict comparison leaves a tie with the earlier bot: Bot1 and Bot3 level at the top
    // gives Bot1. The result is used only when the human has not won.
    if (totals[seat] > totals[best]) best = seat;
  }
  EXPECT_EQ(match["winner"].text, humanWins ? "Player" : SeatNames[best]);
  const Json& store = match["store"];
  // The store's counters run on from match to match, so each is compared with its value after the
  // match before.
  EXPECT_EQ(store["RoundsWon"].Int(), storeBefore[0] + roundsWon);
  EXPECT_EQ(store["RoundsLose"].Int(), storeBefore[1] + 5 - roundsWon);
  EXPECT_EQ(store["MatchesWon"].Int(), storeBefore[2] + (humanWins ? 1 : 0));
  EXPECT_EQ(store["MatchesLose"].Int(), storeBefore[3] + (humanWins ? 0 : 1));
  storeBefore = {store["RoundsWon"].Int(), store["RoundsLose"].Int(), store["MatchesWon"].Int(),
                 store["MatchesLose"].Int()};
}

// The screen decides where the seats stand and so how far each card glides;
// at 1280x720 the cards of seeds 1 and 12 once stopped just short of a seat.
TEST(MatchRunnerTest, SeededMatchesKeepEveryRule) {
  const std::vector<std::pair<std::uint64_t, ScreenSize>> runs{
      {1, {}}, {2, {}}, {3, {}}, {20240, {}}, {1, {1280, 720}}, {12, {1280, 720}}, {5, {1440, 1080}}, {7, {2560, 1440}}};
  for (const auto& [seed, screen] : runs) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " on " + std::to_string(screen.width) + "x" +
                 std::to_string(screen.height));
    std::string err;
    const std::vector<Json> matches = RunAndRead(3, seed, &err, screen);
    ASSERT_EQ(matches.size(), 3u) << err;
    // Starts at zero for every run, which expects each run to begin with an empty store;
    // CheckMatch then carries the counters forward.
    std::array<int, 4> store{};
    // Zero is no valid leader, so the first match passes the comparison below.
    int previousLeader = 0;
    for (std::size_t m = 0; m < matches.size(); ++m) {
      SCOPED_TRACE("match " + std::to_string(m + 1));
      EXPECT_EQ(matches[m]["match"].Int(), static_cast<int>(m) + 1);
      CheckMatch(matches[m], store);
      const int leader = matches[m]["store"]["LastMatchPlayer"].Int();
      EXPECT_NE(leader, previousLeader) << "two matches in a row never open with the same seat";
      previousLeader = leader;
    }
    EXPECT_NE(err.find("match 3: winner"), std::string::npos) << err;
  }
}

TEST(MatchRunnerTest, TheSameSeedGivesTheSameRecordByteForByte) {
  // Reads the raw text rather than parsed JSON, so a change in formatting or field order also
  // counts as a difference.
  const auto read = [](std::uint64_t seed, const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    std::ostringstream err;
    MatchRunOptions options;
    options.matches = 2;
    options.seed = seed;
    options.recordPath = path;
    EXPECT_EQ(RunMatches(options, err), 0);
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string first = read(99, "repeat-a.jsonl");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, read(99, "repeat-b.jsonl"));
  // Another seed must change the record, or the equality above would also hold for a runner that
  // ignored its seed.
  EXPECT_NE(first, read(100, "repeat-c.jsonl"));
}

TEST(MatchRunnerTest, AnUnwritableRecordIsReported) {
  std::ostringstream err;
  MatchRunOptions options;
  options.seed = 1;
  options.recordPath = "/nonexistent-directory/record.jsonl";
  EXPECT_EQ(RunMatches(options, err), RunBadArguments);
  EXPECT_NE(err.str().find("cannot write the record"), std::string::npos);
}

// No record path is set here: the run must succeed without one, and only the log is examined.
TEST(MatchRunnerTest, TheGamesDiagnosticLogGoesWhereItIsAskedTo) {
  std::ostringstream err;
  RecordingLog log;
  MatchRunOptions options;
  options.seed = 4;
  options.log = &log;
  ASSERT_EQ(RunMatches(options, err), 0) << err.str();
  const auto& lines = log.Lines();
  // Matches a whole line equal to the name, while the next check needs only a prefix.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Player"), lines.end()) << "the name typed on the fresh store";
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("S= "); }),
            lines.end())
      << "the player's playable range";
}

}  // namespace
}  // namespace tt
