// SPDX-License-Identifier: MIT
// A saved match that does not fit the rules, is cut off, damaged or from
// another version is moved aside with one message, and the menu starts a
// fresh match as usual: nothing crashes, nothing hangs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/ResumeKeeper.h"
#include "platform/TempDirectory.h"
#include "platform/fakes/RecordingLog.h"
#include "saves/SavedMatch.h"

namespace tt {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// The first match of seed 9, stopped after its 20th save (round 2, trick 6) or another.
std::string ValidSave(const TempDirectory& dir, int stop = 20) {
  HeadlessRunOptions options;
  options.seed = 9;
  options.prefsPath = dir / "prefs";
  options.stopAfterSave = stop;
  std::ostringstream err;
  EXPECT_EQ(RunMatches(options, err), 0) << err.str();
  return ReadBytes(ResumeKeeper::SavePathFor(dir / "prefs"));
}

// Only the first match is replaced. A pattern that matches nothing gives the text back unchanged,
// which the damage test catches before it runs a match.
std::string Replace(std::string text, const std::string& pattern, const std::string& with) {
  return std::regex_replace(text, std::regex(pattern), with, std::regex_constants::format_first_only);
}

std::string ReplaceAll(std::string text, const std::string& pattern, const std::string& with) {
  return std::regex_replace(text, std::regex(pattern), with);
}

// The text with its closing line counted afresh, as after a line taken out by hand.
std::string Recounted(const std::string& text) {
  const std::string body = text.substr(0, text.rfind("end "));
  return body + "end " + std::to_string(std::count(body.begin(), body.end(), '\n')) + "\n";
}

// The line the auto-player adds to every save under key.
std::string ExtraLine(const std::string& save, const std::string& key) {
  std::smatch found;
  std::regex_search(save, found, std::regex("\nextra " + key + " [^\n]*"));
  return found.str();
}

// The search moves on by one character, so overlapping finds count too: "aa" is found twice in
// "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SavedMatch, ReadsBackAsWritten) {
  const TempDirectory dir;
  const std::string text = ValidSave(dir);
  const saves::SaveParse parsed = saves::ParseSave(text);
  ASSERT_TRUE(parsed.save) << parsed.error;
  EXPECT_EQ(parsed.save->match.round(), 2);
  EXPECT_EQ(saves::FormatSave(*parsed.save), text);
}

// A save of this format written before the coach's hints were counted has no
// line for them: the match goes on with none counted.
TEST(SavedMatch, OneWithoutItsHintsLineReadsAsNoHints) {
  const TempDirectory dir;
  std::string older = Replace(ValidSave(dir), "\nhints \\d+\n", "\n");
  older = Replace(older, "\nend \\d+\n$", "\nend " + std::to_string(Count(older, "\n") - 1) + "\n");
  const saves::SaveParse parsed = saves::ParseSave(older);
  ASSERT_TRUE(parsed.save) << parsed.error;
  EXPECT_EQ(parsed.save->hints, 0);
}

// The table is laid out again only from the moments it saves at: a round
// dealt and not yet bid, or the table empty between tricks.
TEST(SavedMatch, AMatchWithCardsOnTheTableIsRefused) {
  const TempDirectory dir;
  saves::SavedMatch save = *saves::ParseSave(ValidSave(dir)).save;
  EXPECT_EQ(saves::RulesError(save), "");
  const model::Moves legal = save.match.Legal();
  ASSERT_TRUE(save.match.Apply(save.match.toAct(), legal.At(0)).Applied());
  EXPECT_EQ(saves::RulesError(save), "the match was not saved between tricks");
  const saves::SaveParse read = saves::ParseSave(saves::FormatSave(save));
  EXPECT_FALSE(read.save);
  EXPECT_EQ(read.error, "the match was not saved between tricks");
}

// A run of seed 4 on the store in dir, which takes up whatever is saved beside it.
HeadlessRunOptions RunBeside(const TempDirectory& dir, DiagnosticLog* log = nullptr) {
  HeadlessRunOptions options;
  options.seed = 4;
  options.prefsPath = dir / "prefs";
  options.recordPath = dir / "record";
  options.log = log;
  return options;
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> make;
  // A part of the log message, not the whole of it, that must be found when this damage is met.
  const char* reason;
};

TEST(SavedMatch, OneThatDoesNotFitIsMovedAsideWithOneMessageAndAFreshMatchIsPlayed) {
  const TempDirectory source;
  const std::string valid = ValidSave(source);
  const TempDirectory later;
  const std::string laterRecorder = ExtraLine(ValidSave(later, 30), "recorder");
  const std::vector<Damage> cases{
      // A save of the first format, which held the table's fields and not the match.
      {"the first version", [](const std::string& s) { return Replace(s, "^tricktable-match 2", "tricktable-match 1"); },
       "another version"},
      {"not a save at all", [](const std::string&) { return std::string("\x01\xff garbage\n", 11); }, "not a saved match"},
      {"an empty file", [](const std::string&) { return std::string(); }, "cut off"},
      {"cut off", [](const std::string& s) { return s.substr(0, s.size() / 2); }, ""},
      {"a card twice",
       [](const std::string& s) { return Replace(s, "(hand Player )(\\S+)(.*\nhand Bot1 )\\S+", "$1$2$3$2"); },
       "a card is missing or twice"},
      {"thirteen cards that are not a hand", [](const std::string& s) { return Replace(s, "(hand Bot2 )\\S+", "$1ZZ"); },
       "is not a card"},
      {"a hand one card short", [](const std::string& s) { return Replace(s, "(hand Bot3 )\\S+ ", "$1"); },
       "a card is missing or twice"},
      {"a round out of range", [](const std::string& s) { return Replace(s, "\nround 2 ", "\nround 9 "); },
       "not a number from 1 to 5"},
      {"a card on the table no seat played", [](const std::string& s) { return Replace(s, "\ntrick (\\S+)\n", "\ntrick $1 AS\n"); },
       "not its seat's"},
      {"the match's text cut short", [](const std::string& s) { return Replace(s, "\nlast [^\n]*\nend\n", "\n"); },
       "has no end"},
      {"tricks that do not add up", [](const std::string& s) { return Replace(s, "\nwon (\\d+)", "\nwon 9$1"); },
       ""},
      {"hints below nought", [](const std::string& s) { return Replace(s, "\nhints \\d+", "\nhints -2"); },
       "hints below nought"},
      {"a damaged generator", [](const std::string& s) { return Replace(s, "\nrandom \\S+", "\nrandom 12"); },
       "random generator"},
      {"a wrong closing count", [](const std::string& s) { return Replace(s, "\nend \\d+", "\nend 3"); },
       "closing line"},
      {"a misnamed line, counted as the file's lines are",
       [](const std::string& s) { return Replace(s, "\ncounters ", "\ncounter "); },
       "line 7: expected a line \"counters\""},
      {"CR LF line ends", [](const std::string& s) { return ReplaceAll(s, "\n", "\r\n"); }, "CR LF"},
      {"a tally that wraps round past the largest number",
       [](const std::string& s) { return Replace(s, "\ntally \\d+ \\d+ \\d+\n", "\ntally 2147483647 4 4\n"); },
       "line 17: the match: \"2147483647\" is not a number from 0 to 65"},
      {"a damaged recorder line",
       [](const std::string& s) { return Replace(s, "\nextra recorder \\S+", "\nextra recorder _x"); },
       "auto-player lines"},
      {"the recorder line of a later trick",
       [&laterRecorder](const std::string& s) { return Replace(s, "\nextra recorder [^\n]*", laterRecorder); },
       "auto-player lines"},
      {"one auto-player line of two",
       [](const std::string& s) { return Recounted(Replace(s, "\nextra player-random [^\n]*", "")); },
       "auto-player lines"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDirectory dir;
    std::filesystem::copy_file(source / "prefs", dir / "prefs");
    const std::string damaged = c.make(valid);
    ASSERT_NE(damaged, valid);
    const std::string savePath = ResumeKeeper::SavePathFor(dir / "prefs");
    WriteBytes(savePath, damaged);

    RecordingLog log;
    std::ostringstream err;
    ASSERT_EQ(RunMatches(RunBeside(dir, &log), err), 0) << err.str();
    std::string said;
    for (const std::string& line : log.Lines()) {
      if (line.find("cannot be resumed") != std::string::npos) said += line + "\n";
    }
    EXPECT_EQ(Count(said, "\n"), 1) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    // The fresh match has all five rounds in its record.
    EXPECT_EQ(Count(ReadBytes(dir / "record"), "\"round\":"), 5);
    EXPECT_FALSE(std::filesystem::exists(savePath));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      if (entry.path().filename().string().starts_with("prefs.match.damaged-")) {
        ++kept;
        EXPECT_EQ(ReadBytes(entry.path().string()), damaged);
      }
    }
    EXPECT_EQ(kept, 1) << "the damaged save is kept once, beside the store";
  }
}

// What stands in the save's place is looked at before it is opened: a pipe
// nobody writes to would hold the game before its window, and a link is not
// followed to a file that may be anyone's.
TEST(SavedMatch, AnythingButARegularFileIsMovedAsideUnopened) {
  const TempDirectory source;
  const std::string valid = ValidSave(source);
  WriteBytes(source / "elsewhere", valid);
  struct Case {
    const char* reason;
    std::function<void(const std::string&)> make;
  };
  const std::vector<Case> cases{
      {"is a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"is a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"is a symbolic link",
       [&source](const std::string& path) { std::filesystem::create_symlink(source / "elsewhere", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const TempDirectory dir;
    std::filesystem::copy_file(source / "prefs", dir / "prefs");
    const std::string savePath = ResumeKeeper::SavePathFor(dir / "prefs");
    c.make(savePath);
    // Under node the file system makes a plain empty file of a pipe.
    if (std::string(c.reason) == "is a pipe" && !std::filesystem::is_fifo(savePath)) continue;
    RecordingLog log;
    std::ostringstream err;
    ASSERT_EQ(RunMatches(RunBeside(dir, &log), err), 0) << err.str();
    EXPECT_TRUE(log.Contains(std::string("cannot be resumed (") + savePath + " " + c.reason)) << err.str();
    EXPECT_EQ(Count(ReadBytes(dir / "record"), "\"round\":"), 5);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(savePath)));
  }
  EXPECT_EQ(ReadBytes(source / "elsewhere"), valid) << "the file a link named is left as it was";
}

// A match a person was playing has none of the auto-player's lines: the
// auto-player neither crashes on it nor takes it over, and leaves it as it
// was for the person, in every round.
TEST(SavedMatch, APersonsMatchIsLeftToThemByTheAutoPlayer) {
  for (const int stop : {1, 20, 47}) {
    SCOPED_TRACE("saved at safe point " + std::to_string(stop));
    const TempDirectory dir;
    const std::string autoplayed = ValidSave(dir, stop);
    const std::string persons = Recounted(ReplaceAll(autoplayed, "\nextra [^\n]*", ""));
    const std::string savePath = ResumeKeeper::SavePathFor(dir / "prefs");
    WriteBytes(savePath, persons);
    const std::string store = ReadBytes(dir / "prefs");
    std::ostringstream err;
    EXPECT_EQ(RunMatches(RunBeside(dir), err), RunBadArguments);
    EXPECT_NE(err.str().find("tricktable: the match saved in " + savePath + " is one a person was playing"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(ReadBytes(savePath), persons);
    EXPECT_EQ(ReadBytes(dir / "prefs"), store);
    EXPECT_EQ(ReadBytes(dir / "record"), "");
  }
}

// Counters at the largest number the store holds stay there, and the sum of
// two of them, which tells whether a round was counted, does not wrap round.
TEST(SavedMatch, RecordCountersAtTheirGreatestStayThere) {
  const TempDirectory dir;
  const std::string most = "2147483647";
  WriteBytes(dir / "prefs", "tricktable-preferences 1\nint MatchesLose " + most + "\nint MatchesWon " + most +
                                "\nint RoundsLose " + most + "\nint RoundsWon " + most + "\nend 4\n");
  HeadlessRunOptions options;
  options.seed = 4;
  options.prefsPath = dir / "prefs";
  std::ostringstream err;
  ASSERT_EQ(RunMatches(options, err), 0) << err.str();
  for (const char* key : {"MatchesLose", "MatchesWon", "RoundsLose", "RoundsWon"}) {
    EXPECT_NE(ReadBytes(dir / "prefs").find(std::string("int ") + key + " " + most + "\n"), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace tt
