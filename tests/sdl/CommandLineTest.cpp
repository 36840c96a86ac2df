// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/TempDirectory.h"

namespace tt {
namespace {

// Checks both outcomes of the parser, which returns a variant holding either a CommandLine or a
// CommandLineError. Parsed serves the tests that expect success: on an error it records a failure
// with the message and returns a default CommandLine, so the caller never reads an alternative
// that is not there. Tests that expect a refusal call ParseCommandLine themselves and compare the
// message. SharedFileError is a later step, which takes a parsed line and the path of the
// preference store and looks for two outputs that are one file.
CommandLine Parsed(std::vector<std::string> arguments) {
  auto result = ParseCommandLine(arguments);
  if (auto* error = std::get_if<CommandLineError>(&result)) ADD_FAILURE() << error->message;
  return std::get_if<CommandLine>(&result) ? std::get<CommandLine>(result) : CommandLine{};
}

TEST(CommandLine, EveryFlagIsRead) {
  const CommandLine c = Parsed({"--window", "1920x1080", "--fullscreen", "--screenshot", "a.png", "--screenshot-at",
                                "2.5", "--stats", "--prefs", "p.txt", "--log", "-", "--seed", "42", "--server",
                                "ws://127.0.0.1:8845"});
  EXPECT_EQ(c.server, "ws://127.0.0.1:8845");
  EXPECT_EQ(c.windowWidth, 1920);
  EXPECT_EQ(c.windowHeight, 1080);
  EXPECT_TRUE(c.fullscreen);
  EXPECT_EQ(c.screenshotPath, "a.png");
  EXPECT_DOUBLE_EQ(c.screenshotAtSeconds, 2.5);
  EXPECT_TRUE(c.stats);
  EXPECT_EQ(c.prefsPath, "p.txt");
  EXPECT_EQ(c.logPath, "-");
  EXPECT_EQ(c.seed, 42u);

  EXPECT_EQ(Parsed({"--room", "k7qf2m"}).room, "K7QF2M") << "a code typed from a message, in lower case";

  // A separate line, because --headless refuses --stats and --fullscreen, while --matches and
  // --record need --autoplay.
  const CommandLine h = Parsed({"--headless", "--autoplay", "--matches", "3", "--record", "-"});
  EXPECT_TRUE(h.headless && h.autoplay);
  EXPECT_EQ(h.matches, 3);
  EXPECT_EQ(h.recordPath, "-");
}

TEST(CommandLine, DefaultsAreAWindowOf1280x720AndNoSeed) {
  const CommandLine c = Parsed({});
  EXPECT_EQ(c.windowWidth, 1280);
  EXPECT_EQ(c.windowHeight, 720);
  // The seed is optional, so having none differs from a seed of 0.
  EXPECT_FALSE(c.seed.has_value());
  EXPECT_FALSE(c.headless);
}

TEST(CommandLine, WrongArgumentsNameTheFlag) {
  // Each expected text is a fragment of the message; the longer ones also fix the reason. "nan"
  // needs a case of its own because it compares false with everything, so a test for below zero
  // alone would let it pass. K7QF2O is as long as the accepted K7QF2M, so length is not the only
  // rule for a room code. Port 70000 is above the highest possible, 65535.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--window", "big"}, "--window"},
      {{"--window", "10x10"}, "--window"},
      {{"--window", "1280x720x3"}, "--window"},
      {{"--window"}, "--window needs a value"},
      {{"--screenshot", "a.jpg"}, "--screenshot"},
      {{"--screenshot", "a.png", "--screenshot-at", "-1"}, "--screenshot-at"},
      {{"--screenshot", "a.png", "--screenshot-at", "nan"}, "--screenshot-at"},
      {{"--screenshot-at", "1"}, "--screenshot-at needs --screenshot"},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--matches", "0"}, "--matches"},
      {{"--headless"}, "--headless needs --autoplay"},
      {{"--bogus"}, "unknown flag --bogus"},
      {{"--server", "http://127.0.0.1:8845"}, "--server http://127.0.0.1:8845: wants a game server's address"},
      {{"--server", "ws://host:70000"}, "--server ws://host:70000: wants"},
      {{"--server", "ws://a b"}, "--server"},
      {{"--server", "ws://h:1", "--keys", "--autoplay"}, "--server plays at the server's table"},
      {{"--room", "K7QF2"}, "--room K7QF2: wants a room code"},
      {{"--room", "K7QF2O"}, "--room K7QF2O: wants a room code"},
      {{"--room", "K7Q F2"}, "--room"},
      {{"--headless", "--autoplay", "--room", "K7QF2M"}, "--room needs a window"},
      // Flags that would do nothing in the mode given.
      {{"--record", "r.jsonl"}, "--record needs --autoplay"},
      {{"--matches", "3"}, "--matches needs --autoplay"},
      {{"--headless", "--autoplay", "--stats"}, "--stats needs a window"},
      {{"--headless", "--autoplay", "--fullscreen"}, "--fullscreen needs a window"},
      {{"--headless", "--autoplay", "--adverts", "fail"}, "--adverts needs a window"},
      // Which of two values was meant cannot be told.
      {{"--prefs", "a", "--prefs", "b"}, "--prefs is given twice"},
      {{"--headless", "--autoplay", "--headless"}, "--headless is given twice"},
      {{"-h", "--help"}, "--help is given twice"},
  };
  for (const auto& [arguments, expected] : cases) {
    const auto result = ParseCommandLine(arguments);
    const auto* error = std::get_if<CommandLineError>(&result);
    // The message is read through this pointer next, so a missing error has to end the test here.
    ASSERT_NE(error, nullptr) << arguments[0];
    EXPECT_NE(error->message.find(expected), std::string::npos) << error->message;
  }
}

TEST(CommandLine, AnEmptyValueIsRefused) {
  for (const char* flag : {"--prefs", "--record", "--log", "--screenshot", "--showcase", "--seed", "--window"}) {
    // The first two flags meet what --record needs. The exact message below requires the empty
    // value to be noticed before it is read as a number or a window size.
    const auto result = ParseCommandLine({"--headless", "--autoplay", flag, ""});
    const auto* error = std::get_if<CommandLineError>(&result);
    ASSERT_NE(error, nullptr) << flag;
    EXPECT_EQ(error->message, std::string(flag) + " needs a value, not an empty one");
  }
}

// Two flags that write the same file would destroy one another's contents:
// a record written over the preference store empties the player's record.
TEST(CommandLine, TwoFlagsNamingOneFileAreRefused) {
  const testing::TempDirectory dir;
  const std::string prefs = dir / "s.prefs";
  // The contents are read back at the end, to show that looking for clashes does not write to the
  // store.
  testing::WriteBytes(prefs, "kept");
  // Gives the store other names that a comparison of path strings would miss. Resolving links is
  // not enough for the hard link, whose path is already a real one; only the identity of the file
  // gives it away.
  std::filesystem::create_symlink(prefs, dir / "link");
  std::filesystem::create_hard_link(prefs, dir / "hard");
  std::filesystem::create_directory(dir / "sub");
  struct Case {
    std::vector<std::string> arguments;
    std::string prefsPath;
    const char* clash;  // "" when the files are apart
  };
  // The a.png case names a file that does not exist yet, so there is no identity to compare and
  // the paths themselves must be resolved. Its empty prefsPath leaves the store out. Two outputs
  // set to "-" do not clash.
  const std::vector<Case> cases{
      {{"--record", dir / "link"}, prefs, "--record"},
      {{"--log", (dir / "sub") + "/../s.prefs"}, prefs, "--log"},
      {{"--record", dir / "hard"}, prefs, "--record"},
      {{"--record", dir / "r.jsonl", "--log", dir / "r.jsonl"}, prefs, "--log"},
      {{"--screenshot", dir / "a.png", "--log", (dir / "sub") + "/../a.png"}, "", "--screenshot"},
      {{"--record", dir / "r.jsonl", "--log", dir / "l.txt"}, prefs, ""},
      {{"--record", "-", "--log", "-"}, prefs, ""},
      // The match in progress is saved beside the store.
      {{"--log", prefs + ".match"}, prefs, "--log"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--autoplay"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto why = SharedFileError(Parsed(arguments), c.prefsPath);
    // Handled apart because starts_with is true for an empty prefix, so the check below would
    // accept any message.
    if (*c.clash == '\0') {
      EXPECT_FALSE(why) << *why;
      continue;
    }
    ASSERT_TRUE(why) << c.arguments[1];
    EXPECT_TRUE(why->starts_with(c.clash)) << *why << " for " << c.arguments[1];
    EXPECT_NE(why->find("names the same file as"), std::string::npos) << *why;
  }
  // Relative to the working folder, as a player types it.
  const auto here = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is put back afterwards. The check in
  // between is an EXPECT, which lets the restoring line run even when it fails.
  std::filesystem::current_path(dir.Path());
  EXPECT_TRUE(SharedFileError(Parsed({"--autoplay", "--prefs", "./n.prefs", "--record", "n.prefs"}), "./n.prefs"));
  std::filesystem::current_path(here);
  EXPECT_EQ(testing::ReadBytes(prefs), "kept");
}

}  // namespace
}  // namespace tt
