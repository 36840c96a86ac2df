// SPDX-License-Identifier: MIT
// What the game makes of stored values it would never write itself: counters
// at the end of their range or below 0, keys of the wrong type, and a name
// with control characters in it, as a hand-edited or damaged file holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameScene.h"
#include "app/HeadlessRun.h"
#include "platform/TempDirectory.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/store/FilePreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "support/Harness.h"

namespace tt {
namespace {

using testing::TempDirectory;

// True if the text occurs anywhere within a single log line, so callers can leave out what
// surrounds it.
bool Logged(const RecordingLog& log, std::string_view text) {
  return std::any_of(log.Lines().begin(), log.Lines().end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Seed 1 on the default screen: the player loses every round and the match.
TEST(StoredValuesTest, ARecordThatCannotGrowStopsAndOneThatWasNeverWrittenStartsFromNothing) {
  const TempDirectory dir;
  testing::WriteBytes(dir / "prefs",
                      "tricktable-preferences 1\n"
                      "int MatchesLose 2147483647\n"
                      "int MatchesWon -40\n"
                      "str RoundsLose 12\n"
                      "int RoundsWon 3\n"
                      "str UserName Bo\\x1B[31m\\x07b\n"
                      "end 5\n");
  RecordingLog log;
  std::ostringstream err;
  HeadlessRunOptions options;
  options.seed = 1;
  options.prefsPath = dir / "prefs";
  options.log = &log;
  ASSERT_EQ(RunMatches(options, err), 0) << err.str();

  RecordingLog quiet;
  const FilePreferenceStore after(dir / "prefs", quiet);
  EXPECT_EQ(after.GetInt(prefs::MatchesLose), INT_MAX) << "a counter at the top stays there";
  EXPECT_EQ(after.GetInt(prefs::RoundsLose), 5) << "text where a count belongs reads as 0";
  EXPECT_EQ(after.GetInt(prefs::RoundsWon), 3);
  EXPECT_EQ(after.GetInt(prefs::MatchesWon), -40) << "left as it was: nothing added to it";

  EXPECT_TRUE(Logged(log, "Stored MatchesWon ignored (-40 is below 0)"));
  EXPECT_TRUE(Logged(log, "Stored RoundsLose ignored (it holds text, not a number)"));
  EXPECT_TRUE(Logged(log, "Stored UserName cleaned"));
  EXPECT_FALSE(Logged(log, "Stored MatchesLose")) << "the largest count is a count";
  EXPECT_TRUE(Logged(log, "Bo[31mb")) << "the name as the seat label shows it";
  EXPECT_FALSE(Logged(log, "\x1b")) << "no escape character reaches the log";
}

TEST(StoredValuesTest, TheRecordViewShowsANegativeCounterAsNothing) {
  MemoryPreferenceStore store;
  store.SetInt(prefs::RoundsWon, 2);
  store.SetInt(prefs::MatchesWon, -40);
  store.SetString(prefs::MatchesLose, "12");
  test::Harness h(BuildGameScene, {.prefs = &store});
  h.Tap("RecordsButton");
  EXPECT_EQ(h.TextOf("RecordText"), "Matches Won : 0\nMatches Lose : 0\nRounds Won  : 2\nRounds Lose  : 0");
}

TEST(StoredValuesTest, ALoadedNameIsCleanedAsTypedTextIs) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"Ann\x1b]0;owned\x07", "Ann]0;owned"},
      {"\xc2\x9bZo\xc2\x85\xff", "Zo"},
      {"A name far longer than sixteen", "A name far longe"},
      // Bytes that are no character: overlong forms, surrogates, beyond U+10FFFF.
      {"\xc0\xaf" "Al\xe0\x80\xaf", "Al"},
      {"Ty\xed\xa0\x80\xed\xbf\xbf", "Ty"},
      {"\xf5\x80\x80\x80" "Bo\xf4\x90\x80\x80\xfe", "Bo"},
      // Marks that turn the text's direction round.
      {"Eve\u202Egnp.exe", "Evegnp.exe"},
      {"\u2066Dan\u2069\u200F\u200E\u061C", "Dan"},
      // Characters from every length of UTF-8 stay.
      {"Zo\u00eb \u540d\U0001F0A1", "Zo\u00eb \u540d\U0001F0A1"},
  };
  for (const auto& c : cases) {
    MemoryPreferenceStore store;
    store.SetString(prefs::UserName, c.stored);
    test::Harness h(BuildGameScene, {.prefs = &store});
    h.Tap("SinglePlayer");
    h.Seconds(1);
    EXPECT_EQ(h.TextOf("PlayerName"), c.shown) << c.stored;
  }
}

// The report names the true reason: a long name is only too long.
TEST(StoredValuesTest, ANameIsReportedAsShortenedOrCleanedForWhatItHolds) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {std::string(200, 'n'), "Stored UserName shortened (it is longer than 16 characters)"},
      {"Eve\u202Egnp", "Stored UserName cleaned (it holds characters a name cannot have)"},
      {"Ann\x07" + std::string(40, 'n'), "Stored UserName cleaned (it holds characters a name cannot have)"},
  };
  for (const auto& [stored, said] : cases) {
    MemoryPreferenceStore store;
    store.SetString(prefs::UserName, stored);
    RecordingLog log;
    prefs::ReportIgnoredValues(store, log);
    ASSERT_EQ(log.Lines().size(), 1u) << stored;
    EXPECT_EQ(log.Lines()[0], said);
  }
}

TEST(StoredValuesTest, ANameWithNothingToShowIsAskedForAgain) {
  // Control characters and a tab leave nothing after cleaning, so the name panel must open just as
  // if no name had been stored.
  for (const char* stored : {"", "\x1b\x07", "\t"}) {
    MemoryPreferenceStore store;
    store.SetString(prefs::UserName, stored);
    test::Harness h(BuildGameScene, {.prefs = &store});
    h.Tap("SinglePlayer");
    h.Seconds(1);
    EXPECT_TRUE(h.Shown("UsernamePanel")) << "stored as \"" << stored << "\"";
  }
}

}  // namespace
}  // namespace tt
