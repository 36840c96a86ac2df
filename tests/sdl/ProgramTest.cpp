// SPDX-License-Identifier: MIT
// The real program, started as a player or CI would start it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/TempDirectory.h"
#include "saves/SavedMatch.h"
#include "sdl/SdlFixture.h"
#include "support/Spawn.h"
#include "support/StoredRecord.h"

namespace tt::test {
namespace {

struct Finished {
  int exitCode;
  std::string output;
};

Finished RunCommand(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The default timeout turns a program that would run on unseen into a
// failure, not a hang; a test can stop the program its own way instead.
Finished RunProgram(const std::string& environment, const std::string& arguments,
                    const std::string& stopper = "timeout 300") {
  return RunCommand("env " + environment + " ASAN_OPTIONS=detect_leaks=0 " + stopper + " " TT_TRICKTABLE_BIN " " +
                    arguments);
}

TEST(Program, WithoutADisplayItSaysHowToRunAndFails) {
  const Finished run = RunProgram("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

// SDL falls back to a window nobody sees when the display named does not
// answer; the game must say so rather than run on unseen.
TEST(Program, ADisplayThatDoesNotAnswerIsReportedLikeNoDisplay) {
  testing::TempDirectory dir;
  const Finished run = RunProgram("-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9797 SDL_AUDIODRIVER=dummy",
                                  "--prefs " + (dir / "prefs"));
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("no display server answered"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
}

TEST(Program, TakesAScreenshotOfTheTableWithoutADisplay) {
  testing::TempDirectory dir;
  const std::string path = dir / "table.png";
  const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                  "--window 640x360 --prefs " + (dir / "prefs") + " --screenshot " + path +
                                      " --screenshot-at 0.1");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const SavedPicture picture(path);
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(picture.Width(), 640);
  EXPECT_EQ(picture.Height(), 360);
  const std::uint32_t felt = picture.At(20, 340);
  EXPECT_GT(felt >> 8 & 0xFF, (felt >> 16 & 0xFF) + 40) << std::hex << felt;  // green cloth
}

// The pictures go to the build's showcase folder each by a rename, so that two
// runs of the suite side by side never leave a half-written one there.
void PublishShowcase(const std::filesystem::path& from) {
  const std::filesystem::path to = TT_SHOWCASE_DIR;
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::filesystem::path staged = to / (entry.path().filename().string() + "." + std::to_string(getpid()));
    std::filesystem::copy_file(entry.path(), staged, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(staged, to / entry.path().filename());
  }
}

bool XvfbInstalled() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// A whole match in the real window under a virtual X server, the human seat
// played through posted mouse and text events; the four pictures it saves are
// the README's.
TEST(Program, PlaysAWholeMatchInAWindowUnderXvfb) {
  if (!XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): the window match is skipped";
  testing::TempDirectory dir;
  const std::string record = dir / "record.json";
  const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' env SDL_AUDIODRIVER=dummy "
                              "ASAN_OPTIONS=detect_leaks=0 " TT_TRICKTABLE_BIN
                              " --autoplay --matches 1 --seed 3 --window 1280x720 --prefs " +
                              (dir / "prefs") + " --record " + record + " --showcase " + (dir / "showcase") +
                              " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("match 1: winner"), std::string::npos) << output;
  for (const char* name :
       {"menu.png", "bidding.png", "trick.png", "hint.png", "last-trick.png", "sheet.png", "final.png"}) {
    const SavedPicture picture((dir / "showcase") + "/" + name);
    ASSERT_TRUE(picture.Loaded()) << name;
    EXPECT_EQ(picture.Width(), 1280) << name;
    EXPECT_EQ(picture.Height(), 720) << name;
  }
  PublishShowcase(dir / "showcase");
  // Every text, control and the playable cards against what lies around them.
  const Finished contrast = RunCommand("python3 " TT_CONTRAST_SCRIPT " " + (dir / "showcase"));
  EXPECT_EQ(contrast.exitCode, 0) << contrast.output;
  std::ifstream lines(record);
  std::string match;
  ASSERT_TRUE(std::getline(lines, match));
  EXPECT_NE(match.find("\"round\":5"), std::string::npos) << "five rounds were played";
}

// Blue pixels (the diamonds of the four-colour deck) in the hand's rows, from
// the top of the cards down to the row given; the hand may be drawn dim while
// it takes no card, so the hue counts and not the brightness.
int BlueInHand(const SavedPicture& picture, int toRow) {
  int count = 0;
  for (int y = 520; y < toRow; ++y) {
    for (int x = 160; x < 1050; ++x) {
      const std::uint32_t c = picture.At(x, y);
      const std::uint32_t blue = c & 0xFF;
      count += blue > 90 && (c >> 16 & 0xFF) < 60 && (c >> 8 & 0xFF) * 2 < blue;
    }
  }
  return count;
}

// The deck options as the window draws them, on the player's first turn of
// the seed-3 match; the pictures join the showcase.
TEST(Program, DrawsTheFourColourDeckAndTheLargeIndexInTheWindow) {
  testing::TempDirectory dir;
  std::filesystem::create_directories(dir / "showcase");
  const struct {
    std::string shot;
    std::string settings;
    int keys;
  } looks[] = {{dir / "classic.png", "", 1},
               {(dir / "showcase") + "/deck-four-colours.png", "str FourColourDeck true\n", 2},
               {(dir / "showcase") + "/deck-large-index.png", "str FourColourDeck true\nstr LargeIndex true\n", 3}};
  for (const auto& look : looks) {
    const std::string prefs = dir / ("prefs" + std::to_string(look.keys));
    std::ofstream(prefs) << "tricktable-preferences 1\n" << look.settings << "str UserName Ann\nend " << look.keys << "\n";
    const std::string& shot = look.shot;
    const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                    "--window 1280x720 --autoplay --seed 3 --prefs " + prefs + " --screenshot " +
                                        shot + " --screenshot-at 22");
    ASSERT_EQ(run.exitCode, 0) << shot << ": " << run.output;
  }
  const SavedPicture classic(dir / "classic.png");
  const SavedPicture four((dir / "showcase") + "/deck-four-colours.png");
  const SavedPicture large((dir / "showcase") + "/deck-large-index.png");
  ASSERT_TRUE(classic.Loaded() && four.Loaded() && large.Loaded());
  EXPECT_LT(BlueInHand(classic, 640), 20) << "no blue in the classic deck";
  EXPECT_GT(BlueInHand(four, 640), 1000) << "the diamonds of the hand are blue";
  // The band of the corners: the large index fills it.
  EXPECT_GT(BlueInHand(large, 545), BlueInHand(four, 545) * 2);
  PublishShowcase(dir / "showcase");
}

// The window closed in the middle of a round leaves the match saved; the next
// start offers it on the menu, and resuming it deals the player the very hand
// the window was closed on.
TEST(Program, AMatchQuitMidRoundIsResumedWithTheSameHandUnderXvfb) {
  if (!XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): the window match is skipped";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a paced match in the sanitizer build is too slow to reach its first trick in time";
#endif
  testing::TempDirectory dir;
  const auto window = [&dir](int seconds, const std::string& log) {
    const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' env SDL_AUDIODRIVER=dummy "
                                "ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s TERM " +
                                std::to_string(seconds) + " " TT_TRICKTABLE_BIN
                                " --autoplay --paced --seed 3 --window 1280x720 --prefs " +
                                (dir / "prefs") + " --log " + (dir / log) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    if (pipe) pclose(pipe);
    return output;
  };
  const std::string first = window(24, "first.log");
  EXPECT_NE(first.find("stopped by SIGTERM"), std::string::npos) << first;
  const std::string save = testing::ReadBytes((dir / "prefs") + ".match");
  ASSERT_NE(save.find("\nround 1 scored 0\n"), std::string::npos) << "no match saved mid-round: " << first;
  const std::size_t handAt = save.find("\nhand Player ") + 13;
  const std::string hand = save.substr(handAt, save.find('\n', handAt) - handAt);

  window(8, "second.log");
  const std::string log = testing::ReadBytes(dir / "second.log");
  EXPECT_NE(log.find("A saved match waits on the menu: round 1"), std::string::npos) << log;
  EXPECT_NE(log.find("Resumed the saved match at round 1; your hand: " + hand + "\n"), std::string::npos)
      << "expected the hand " << hand << "\n" << log;
}

TEST(Program, BadFlagIsNamedAndFails) {
  const Finished run = RunProgram("", "--window huge");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--window huge"), std::string::npos) << run.output;
}
// Nothing is opened before the check, so the store the record would have
// emptied is still whole, and no copy of it is set aside as damaged.
TEST(Program, ARecordNamingTheStoreIsRefusedBeforeAnythingIsWritten) {
  testing::TempDirectory dir;
  const std::string store = "tricktable-preferences 1\nint MatchesWon 9\nend 1\n";
  testing::WriteBytes(dir / "s.prefs", store);
  std::filesystem::create_symlink(dir / "s.prefs", dir / "link");
  for (const char* flag : {"--record", "--log"}) {
    const Finished run =
        RunProgram("", std::string("--headless --autoplay --seed 1 --prefs ") + (dir / "s.prefs") + " " + flag + " " +
                       (dir / "link"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_TRUE(run.output.starts_with("tricktable: ")) << run.output;
  }
  EXPECT_EQ(testing::ReadBytes(dir / "s.prefs"), store);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2) << "nothing moved aside";
}

// A file where the store's folder should be stops every save, for root too.
TEST(Program, AHeadlessRunWhoseStoreCouldNotBeSavedSaysSoAndFails) {
  testing::TempDirectory dir;
  testing::WriteBytes(dir / "not-a-folder", "");
  const Finished run = RunProgram("", "--headless --autoplay --seed 1 --prefs " + (dir / "not-a-folder") + "/prefs");
  EXPECT_EQ(run.exitCode, 4) << run.output;
  EXPECT_NE(run.output.find("match 1: winner"), std::string::npos) << "the match is still played: " << run.output;
  EXPECT_NE(run.output.find("tricktable: the matches were played, but their record was not saved"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Not a directory"), std::string::npos) << run.output;
}

TEST(Program, AnUnwritableRecordNamesTheReason) {
  testing::TempDirectory dir;
  const Finished run = RunProgram("", "--headless --autoplay --seed 1 --record " + (dir / "missing") + "/r.jsonl");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("tricktable: cannot write the record to"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("No such file or directory"), std::string::npos) << run.output;
}

// The screenshot ends an autoplay when it is due: that is what was asked for.
TEST(Program, AnAutoplayEndedByItsScreenshotSucceeds) {
  testing::TempDirectory dir;
  const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                  "--window 640x360 --autoplay --seed 2 --prefs " + (dir / "prefs") +
                                      " --screenshot " + (dir / "a.png") + " --screenshot-at 3");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(SavedPicture(dir / "a.png").Loaded());
}

// --level chooses the computer seats' level in a window as Settings would:
// the autoplayed match is played and recorded at it, and the store keeps it.
TEST(Program, TheLevelFlagIsTheWindowsLevelToo) {
  testing::TempDirectory dir;
  const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                  "--window 640x360 --autoplay --seed 2 --level easy --prefs " + (dir / "prefs") +
                                      " --record " + (dir / "record"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(testing::ReadBytes(dir / "record").find("\"level\":\"easy\""), std::string::npos);
  EXPECT_NE(testing::ReadBytes(dir / "prefs").find("int Opponents 0\n"), std::string::npos);
}

// SDL turns SIGTERM into the window's close request, but the message says what really stopped it.
TEST(Program, AnAutoplayCutShortBySigtermSaysSo) {
  testing::TempDirectory dir;
  const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                  "--window 640x360 --autoplay --paced --seed 2 --prefs " + (dir / "prefs"),
                                  "timeout --preserve-status -s TERM 2");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("tricktable: the autoplay was cut short after 0 of 1 match: stopped by SIGTERM"),
            std::string::npos)
      << run.output;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kHolderMatches = 4;  // the sanitizer build plays about thirty times slower
#else
constexpr int kHolderMatches = 60;
#endif

const std::vector<std::string> kDummyWindow{"env", "SDL_VIDEODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                            "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The holder writes the store's defaults as its scene loads, after it took the lock.
bool WaitUntilExists(const std::string& path) {
  for (int tries = 0; tries < 1200; ++tries) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Two programs on one record would each write back only what they counted:
// the second, a window or a headless run, is refused before it plays or writes
// anything, and the first keeps every match it played.
TEST(Program, ASecondProgramOnOneRecordIsRefusedAndTheFirstLosesNothing) {
  struct Case {
    const char* name;
    bool holderIsWindow;
  };
  for (const Case& c : {Case{"a headless run holds it", false}, Case{"a window on the menu holds it", true}}) {
    SCOPED_TRACE(c.name);
    testing::TempDirectory dir;
    const std::string prefs = dir / "p.txt";
    const std::vector<std::string> holderFlags =
        c.holderIsWindow ? Joined(kDummyWindow, {TT_TRICKTABLE_BIN, "--window", "640x360", "--prefs", prefs})
                         : std::vector<std::string>{TT_TRICKTABLE_BIN, "--headless", "--autoplay", "--seed", "5",
                                                    "--matches", std::to_string(kHolderMatches), "--prefs", prefs};
    const pid_t holder = Spawn(holderFlags, dir / "holder.err");
    ASSERT_GT(holder, 0);
    ASSERT_TRUE(WaitUntilExists(prefs)) << testing::ReadBytes(dir / "holder.err");
    const std::vector<std::pair<std::string, std::string>> seconds{
        {"SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
         "--window 640x360 --screenshot " + (dir / "a.png") + " --prefs " + prefs},
        {"", "--headless --autoplay --seed 6 --matches 2 --prefs " + prefs + " --record " + (dir / "r.jsonl")}};
    for (const auto& [environment, arguments] : seconds) {
      const Finished second = RunProgram(environment, arguments);
      EXPECT_EQ(second.exitCode, 2) << second.output;
      EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
      EXPECT_NE(second.output.find("tricktable: the game is already open with the record " + prefs), std::string::npos)
          << second.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    EXPECT_EQ(testing::ReadBytes(dir / "r.jsonl"), "") << "nothing was played";
    if (c.holderIsWindow) ::kill(holder, SIGTERM);
    ASSERT_EQ(WaitFor(holder), 0) << testing::ReadBytes(dir / "holder.err");
    const std::array<int, 4> counted = StoredRecord(prefs);
    const int matches = c.holderIsWindow ? 0 : kHolderMatches;
    EXPECT_EQ(counted[2] + counted[3], matches);
    EXPECT_EQ(counted[0] + counted[1], 5 * matches);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "p.txt" || name == "p.txt.lock" || name.ends_with(".err") || name == "r.jsonl") << name;
    }
  }
}

// A store or a picture folder the run cannot use is refused before anything is
// played or written, with the true reason; nothing beside it is touched.
TEST(Program, PathsThatCannotBeUsedAreRefusedBeforeAnythingIsPlayed) {
  testing::TempDirectory dir;
  std::filesystem::create_directory(dir / "folder");
  testing::WriteBytes(dir / "someone-elses", "root:x:0:0:root:/root:/bin/bash\n");
  std::filesystem::create_symlink(dir / "someone-elses", dir / "link");
  const std::string headless = "--headless --autoplay --seed 1 --record " + (dir / "r.jsonl") + " ";
  const std::vector<std::pair<std::string, std::string>> cases{
      {headless + "--prefs " + (dir / "folder"), "is a folder"},
      {headless + "--prefs .", "is a folder"},
      {headless + "--prefs /dev/null", "is a device"},
      {headless + "--prefs " + (dir / "link"), "is a symbolic link"},
      {headless + "--prefs " + (dir / std::string(5000, 'a')), "File name too long"},
      {"--autoplay --showcase /proc/x --prefs " + (dir / "p.txt"), "cannot make the folder /proc/x"},
  };
  for (const auto& [arguments, reason] : cases) {
    SCOPED_TRACE(reason);
    const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy", arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_TRUE(run.output.starts_with("tricktable: ")) << run.output;
    EXPECT_NE(run.output.find(reason), std::string::npos) << run.output;
  }
  EXPECT_EQ(testing::ReadBytes(dir / "someone-elses"), "root:x:0:0:root:/root:/bin/bash\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3) << "nothing made or moved aside";
}

// The auto-player in a window meets a person's saved match as a headless run
// does: it neither crashes on it nor plays over it.
TEST(Program, AnAutoplayInAWindowLeavesAPersonsMatchToThem) {
  testing::TempDirectory dir;
  const std::string prefs = dir / "p.txt";
  const Finished stopped =
      RunProgram("", "--headless --autoplay --seed 9 --stop-after-save 30 --prefs " + prefs);
  ASSERT_EQ(stopped.exitCode, 0) << stopped.output;
  const std::string savePath = prefs + ".match";
  saves::SaveParse parsed = saves::ParseSave(testing::ReadBytes(savePath));
  ASSERT_TRUE(parsed.save) << parsed.error;
  parsed.save->extras.clear();
  const std::string persons = saves::FormatSave(*parsed.save);
  testing::WriteBytes(savePath, persons);
  const Finished run = RunProgram("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                  "--window 640x360 --autoplay --seed 2 --prefs " + prefs);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("is one a person was playing"), std::string::npos) << run.output;
  EXPECT_EQ(testing::ReadBytes(savePath), persons);
}

// The matches are played and counted; only their record is lost, and the exit code says so.
TEST(Program, ARecordOnAFullDiskNamesTheReasonAndItsOwnExitCode) {
  testing::TempDirectory dir;
  const Finished run = RunProgram("", "--headless --autoplay --seed 1 --prefs " + (dir / "p.txt") + " --record /dev/full");
  EXPECT_EQ(run.exitCode, 5) << run.output;
  EXPECT_NE(run.output.find("match 1: winner"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tricktable: the matches were played, but writing the record to /dev/full failed: "
                            "No space left on device"),
            std::string::npos)
      << run.output;
  const std::array<int, 4> counted = StoredRecord(dir / "p.txt");
  EXPECT_EQ(counted[2] + counted[3], 1) << "the store is up to date";
}

}  // namespace
}  // namespace tt::test
