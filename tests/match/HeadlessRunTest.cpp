// SPDX-License-Identifier: MIT
// Whole matches played by the headless runner from the menu, checked against
// the rules from the records alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplaySession.h"
#include "app/GameScene.h"
#include "app/HeadlessRun.h"
#include "match/Json.h"
#include "platform/TempDirectory.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/geometry/Math.h"
#include "support/Harness.h"
#include "support/MatchRules.h"

namespace tt {
namespace {

using test::Json;
using test::CheckMatch;

std::vector<Json> RunAndRead(int matches, std::uint64_t seed, std::string* stderrText = nullptr,
                             ScreenSize screen = {}, std::optional<int> level = {}) {
  const testing::TempDirectory dir;
  const std::string path = dir / "match-record.jsonl";
  std::ostringstream err;
  HeadlessRunOptions options;
  options.matches = matches;
  options.seed = seed;
  options.screen = screen;
  options.recordPath = path;
  options.level = level;
  EXPECT_EQ(RunMatches(options, err), 0) << err.str();
  if (stderrText) *stderrText = err.str();
  std::ifstream in(path);
  std::vector<Json> records;
  for (std::string line; std::getline(in, line);) records.push_back(Json::Parse(line));
  return records;
}

struct SeededRun {
  std::uint64_t seed;
  ScreenSize screen;
  // The computer seats' level, 0 Easy to 2 Hard; the store's own (Normal) without one.
  std::optional<int> level = {};
};

std::string RunName(const ::testing::TestParamInfo<SeededRun>& info) {
  static constexpr const char* Levels[] = {"Easy", "Normal", "Hard"};
  return "Seed" + std::to_string(info.param.seed) + "On" + std::to_string(info.param.screen.width) + "x" +
         std::to_string(info.param.screen.height) + (info.param.level ? Levels[*info.param.level] : "");
}

class SeededMatches : public ::testing::TestWithParam<SeededRun> {};

TEST_P(SeededMatches, KeepEveryRule) {
  const auto [seed, screen, level] = GetParam();
  std::string err;
  const std::vector<Json> matches = RunAndRead(3, seed, &err, screen, level);
  ASSERT_EQ(matches.size(), 3u) << err;
  std::array<int, 4> store{};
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

// The screen decides where the seats stand and so how far each card glides: at
// 1280x720 the cards of seeds 1 and 12 once stopped just short of a seat. In
// the third match of seed 110 at 1280x720 Bot2 and Bot3 both end on 7.4, a tie
// that float sums once gave to Bot3.
INSTANTIATE_TEST_SUITE_P(HeadlessRunTest, SeededMatches,
                         ::testing::Values(SeededRun{1, {}}, SeededRun{2, {}}, SeededRun{3, {}},
                                           SeededRun{20240, {}}, SeededRun{1, {1280, 720}},
                                           SeededRun{12, {1280, 720}}, SeededRun{110, {1280, 720}},
                                           SeededRun{5, {1440, 1080}}, SeededRun{7, {2560, 1440}},
                                           SeededRun{4, {}, 0}, SeededRun{8, {}, 2}, SeededRun{9, {1280, 720}, 2}),
                         RunName);

// The frames of the first match, from its summary line.
long FirstMatchFrames(const std::string& summaries) {
  const std::size_t end = summaries.find(" frames");
  const std::size_t start = summaries.rfind(' ', end - 1);
  return end == std::string::npos ? 0 : std::stol(summaries.substr(start + 1, end - start - 1));
}

// At the fast pace the same rules hold, and the match takes little more than
// half the frames: every pause and glide of play is halved, the menu's and the
// auto-player's own moments are not.
TEST(HeadlessRunTest, AFastMatchKeepsEveryRuleInLittleMoreThanHalfTheTime) {
  const testing::TempDirectory dir;
  std::ofstream(dir / "prefs") << "tricktable-preferences 1\nint Pace 1\nstr UserName Ann\nend 2\n";
  HeadlessRunOptions options;
  options.matches = 2;
  options.seed = 4;
  options.prefsPath = dir / "prefs";
  options.recordPath = dir / "fast.jsonl";
  std::ostringstream err;
  ASSERT_EQ(RunMatches(options, err), 0) << err.str();
  std::ifstream in(dir / "fast.jsonl");
  std::vector<Json> fast;
  for (std::string line; std::getline(in, line);) fast.push_back(Json::Parse(line));
  ASSERT_EQ(fast.size(), 2u) << err.str();
  std::array<int, 4> store{};
  for (const Json& match : fast) CheckMatch(match, store);
  std::string normalErr;
  ASSERT_EQ(RunAndRead(1, 4, &normalErr).size(), 1u);
  const double ratio = static_cast<double>(FirstMatchFrames(err.str())) / FirstMatchFrames(normalErr);
  EXPECT_LT(ratio, 0.6);
  EXPECT_GT(ratio, 0.45);
}

// Passes the keys and typed text on to the backend; a touch fails the test.
class KeysOnly : public ScriptedInput {
 public:
  explicit KeysOnly(HeadlessBackend& backend) : backend_(backend) {}
  void TouchDown(Vec2) override { ADD_FAILURE() << "a touch"; }
  void TouchMove(Vec2) override { ADD_FAILURE() << "a touch"; }
  void TouchUp() override { ADD_FAILURE() << "a touch"; }
  void TypeText(const std::string& text) override { backend_.TypeText(text); }
  void PressKey(Key key) override {
    backend_.PressKey(key);
    ++keys;
  }
  void PressEnter() override { backend_.PressEnter(); }
  int keys = 0;

 private:
  HeadlessBackend& backend_;
};

// The menu, the name, every bid, every card and every sheet by the keys, with
// no touch at all; the rules hold as they do by touch.
TEST(HeadlessRunTest, AWholeMatchIsPlayedByTheKeysAloneAndKeepsEveryRule) {
  test::Harness h(BuildGameScene, {.seed = 5});
  KeysOnly keys(h.Backend());
  std::ostringstream summaries, record;
  AutoplaySession session(h.GetScene(), keys, 5, 1, summaries, &record);
  session.Player().byKeys = true;
  session.Player().closeAdvert = [&h] {
    if (!h.ads.Showing()) return false;
    h.ads.Close();
    return true;
  };
  while (session.Current() == AutoplaySession::State::Playing) {
    session.BeforeFrame();
    h.Frame();
    session.AfterFrame();
  }
  ASSERT_EQ(session.Current(), AutoplaySession::State::Finished) << summaries.str();
  std::array<int, 4> store{};
  CheckMatch(Json::Parse(record.str()), store);
  EXPECT_GT(keys.keys, 5 * 13) << "a key at least for every card played";
}

// At every level: Hard's search and Easy's choices draw from the seat's own
// generator, itself drawn from the game's seeded one.
TEST(HeadlessRunTest, TheSameSeedGivesTheSameRecordByteForByte) {
  const testing::TempDirectory dir;
  for (const std::optional<int> level : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{2}}) {
    const auto read = [&dir, level](std::uint64_t seed, const std::string& name) {
      const std::string path = dir / name;
      std::ostringstream err;
      HeadlessRunOptions options;
      options.matches = 2;
      options.seed = seed;
      options.recordPath = path;
      options.level = level;
      EXPECT_EQ(RunMatches(options, err), 0);
      std::ifstream in(path);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = read(99, "repeat-a.jsonl");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, read(99, "repeat-b.jsonl"));
    EXPECT_NE(first, read(100, "repeat-c.jsonl"));
    // The record names a level other than Normal, and only then.
    const std::string named = !level ? "" : *level == 0 ? "\"level\":\"easy\"" : "\"level\":\"hard\"";
    EXPECT_EQ(first.find("\"level\"") != std::string::npos, !named.empty());
    if (!named.empty()) {
      EXPECT_NE(first.find(named), std::string::npos);
    }
  }
}

TEST(HeadlessRunTest, AnUnwritableRecordIsReported) {
  std::ostringstream err;
  HeadlessRunOptions options;
  options.seed = 1;
  options.recordPath = "/nonexistent-directory/record.jsonl";
  EXPECT_EQ(RunMatches(options, err), RunBadArguments);
  EXPECT_NE(err.str().find("cannot write the record"), std::string::npos);
}

TEST(HeadlessRunTest, TheGamesDiagnosticLogGoesWhereItIsAskedTo) {
  std::ostringstream err;
  RecordingLog log;
  HeadlessRunOptions options;
  options.seed = 4;
  options.log = &log;
  ASSERT_EQ(RunMatches(options, err), 0) << err.str();
  const auto& lines = log.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Player"), lines.end()) << "the name typed on the fresh store";
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("S= "); }),
            lines.end())
      << "the player's playable range";
}

}  // namespace
}  // namespace tt
