// SPDX-License-Identifier: MIT
// A match stopped at a safe point and taken up again by a new process of the
// real program plays on exactly as it would have without the stop, and a
// process killed at any moment never costs the lifetime record a round nor
// counts one twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/ResumeKeeper.h"
#include "platform/TempDirectory.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/store/FilePreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "saves/SavedMatch.h"
#include "support/Spawn.h"
#include "support/StoredRecord.h"

namespace tt {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer build plays about thirty times slower
#else
constexpr bool kSanitized = false;
#endif

// The program, started with its output in files; its process id.
pid_t Start(const std::vector<std::string>& arguments, const std::string& err) {
  std::vector<std::string> all{TT_TRICKTABLE_BIN};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return test::Spawn(all, err);
}

int Wait(pid_t pid) { return test::WaitFor(pid); }

int RunToEnd(const std::vector<std::string>& arguments, const std::string& err) { return Wait(Start(arguments, err)); }

std::vector<std::string> Matches(const TempDirectory& dir, int seed, int matches, const std::string& record) {
  return {"--headless", "--autoplay", "--seed",   std::to_string(seed), "--matches", std::to_string(matches),
          "--prefs",    dir / "prefs", "--record", dir / record};
}

std::vector<std::string> StoppingAt(std::vector<std::string> arguments, int saves) {
  arguments.push_back("--stop-after-save");
  arguments.push_back(std::to_string(saves));
  return arguments;
}

// A match is saved 69 times: round 1 once dealt and after tricks 1 to 12,
// rounds 2 to 5 also once dealt after the sheet.
struct StopCase {
  int seed;
  std::vector<int> stops;  // a new process after each
  // The computer seats' level, given to every process; Normal without one.
  std::string level = {};
};

std::vector<std::string> AtLevel(std::vector<std::string> arguments, const std::string& level) {
  if (level.empty()) return arguments;
  arguments.push_back("--level");
  arguments.push_back(level);
  return arguments;
}

TEST(ResumedRun, StoppedAtSafePointsAndResumedByNewProcessesWritesTheSameRecord) {
  const std::vector<StopCase> cases = kSanitized ? std::vector<StopCase>{{3, {14, 40}}}
                                                 : std::vector<StopCase>{{3, {1}},  {3, {5}},  {3, {13}}, {3, {14}},
                                                                         {3, {15}}, {3, {68}}, {3, {75}}, {8, {2}},
                                                                         {8, {27}}, {8, {69}}, {21, {54}}, {21, {100}},
                                                                         {8, {10, 20, 30}}, {21, {1, 1, 1, 60}},
                                                                         {8, {27}, "hard"}, {21, {14, 54}, "easy"}};
  for (const StopCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", first stop " + std::to_string(c.stops.front()));
    const TempDirectory whole;
    ASSERT_EQ(RunToEnd(AtLevel(Matches(whole, c.seed, 2, "record"), c.level), whole / "err"), 0)
        << ReadBytes(whole / "err");
    const TempDirectory stopped;
    std::string records;
    for (std::size_t i = 0; i < c.stops.size(); ++i) {
      const std::string record = "record" + std::to_string(i);
      ASSERT_EQ(RunToEnd(AtLevel(StoppingAt(Matches(stopped, c.seed, 2, record), c.stops[i]), c.level), stopped / "err"),
                0);
      ASSERT_TRUE(std::filesystem::exists(ResumeKeeper::SavePathFor(stopped / "prefs"))) << ReadBytes(stopped / "err");
      records += ReadBytes(stopped / record);
    }
    ASSERT_EQ(RunToEnd(AtLevel(Matches(stopped, c.seed, 2, "last"), c.level), stopped / "err"), 0)
        << ReadBytes(stopped / "err");
    records += ReadBytes(stopped / "last");
    EXPECT_EQ(records, ReadBytes(whole / "record"));
    EXPECT_EQ(test::StoredRecord(stopped / "prefs"), test::StoredRecord(whole / "prefs"));
    EXPECT_FALSE(std::filesystem::exists(ResumeKeeper::SavePathFor(stopped / "prefs"))) << "a finished match keeps its save";
    EXPECT_EQ(ReadBytes(stopped / "err").find("cannot be resumed"), std::string::npos) << ReadBytes(stopped / "err");
  }
}

// The program killed between counting a round and the next safe point comes
// back at the round's last trick: the round must not count again.
TEST(ResumedRun, ARoundCountedBeforeTheStopIsNotCountedAgain) {
  const TempDirectory whole;
  ASSERT_EQ(RunToEnd(Matches(whole, 5, 1, "record"), whole / "err"), 0);
  const TempDirectory counted;
  ASSERT_EQ(RunToEnd(StoppingAt(Matches(counted, 5, 1, "record"), 14), counted / "err"), 0);
  const std::array<int, 4> afterRound1 = test::StoredRecord(counted / "prefs");

  const TempDirectory stopped;
  ASSERT_EQ(RunToEnd(StoppingAt(Matches(stopped, 5, 1, "record"), 13), stopped / "err"), 0);
  {
    RecordingLog log;
    FilePreferenceStore store(stopped / "prefs", log);
    const bool won = afterRound1[0] == 1;
    store.SetInt(won ? prefs::RoundsWon : prefs::RoundsLose, 1);
  }
  ASSERT_EQ(RunToEnd(Matches(stopped, 5, 1, "record"), stopped / "err"), 0) << ReadBytes(stopped / "err");
  EXPECT_EQ(test::StoredRecord(stopped / "prefs"), test::StoredRecord(whole / "prefs"));
}

// Kills fall all through a match, many times over, then the last run goes
// to its end: every round played must be counted exactly once.
TEST(KilledRun, EveryRestartResumesOrStartsAfreshAndCountsEachRoundOnce) {
  const int targetKills = kSanitized ? 8 : 150;
  const int seed = 17;
  const TempDirectory timing;
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(RunToEnd(Matches(timing, seed, 1, "record"), timing / "err"), 0);
  const auto oneMatch = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

  const TempDirectory dir;
  const std::string savePath = ResumeKeeper::SavePathFor(dir / "prefs");
  std::mt19937 moments(20261224);
  // The longest wait before a kill follows the machine's pace: shorter after
  // a run that ended first, longer after a kill, so kills land all through a match.
  std::int64_t longest = oneMatch.count() * 3 / 2;
  std::array<int, 4> last{};
  int kills = 0;
  for (int starts = 0;; ++starts) {
    ASSERT_LT(starts, 20 * targetKills) << "the kills never landed";
    const bool lastRun = kills >= targetKills;
    const pid_t pid = Start(Matches(dir, seed, 1, "record"), dir / "err");
    ASSERT_GT(pid, 0);
    if (!lastRun) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, longest)(moments)));
      kill(pid, SIGKILL);
    }
    // A run that ended before the kill exits with its own code.
    const int code = Wait(pid);
    if (code == -1) ++kills;
    longest = code == -1 ? longest * 21 / 20 : longest * 3 / 4;
    const std::array<int, 4> now = test::StoredRecord(dir / "prefs");
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_GE(now[i], last[i]) << "a counter went back";
    last = now;
    const int underway = now[0] + now[1] - 5 * (now[2] + now[3]);
    // Rounds of finished matches, and those of the match under way: never more.
    EXPECT_TRUE(underway >= 0 && underway <= 5) << underway << " rounds beyond the finished matches";
    if (std::filesystem::exists(savePath)) {
      const saves::SaveParse save = saves::ParseSave(ReadBytes(savePath));
      ASSERT_TRUE(save.save) << save.error;
      // The save's earlier rounds are all counted; a kill between the last
      // round's count and the end of the match leaves the save of its last
      // trick with the whole match counted, and the restart counts nothing more.
      const int scored = save.save->match.state().roundsScored;
      EXPECT_TRUE(underway >= scored || (scored == 4 && underway == 0)) << underway << " counted, save after " << scored;
    }
    if (lastRun) {
      ASSERT_EQ(code, 0) << ReadBytes(dir / "err");
      break;
    }
  }
  const std::string err = ReadBytes(dir / "err");
  EXPECT_EQ(err.find("cannot be resumed"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(savePath)) << "the finished match kept its save";
  EXPECT_EQ(last[0] + last[1], 5 * (last[2] + last[3])) << "a round was lost or counted twice";
  RecordProperty("kills", kills);
  RecordProperty("matches", last[2] + last[3]);
}

}  // namespace
}  // namespace tt
