// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/TempDirectory.h"
#include "platform/devices/DesktopNetwork.h"
#include "platform/devices/DesktopSpeech.h"
#include "platform/devices/DesktopWebOpener.h"
#include "platform/devices/SeededRandom.h"
#include "platform/devices/StreamLog.h"
#include "platform/fakes/RecordingAdService.h"
#include "platform/fakes/RecordingRandom.h"

namespace tt {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// A stand-in for xdg-open that writes its argument count and first argument
// beside itself, so a test can see exactly what was run.
std::string ArgumentRecorder(const TempDirectory& dir) {
  std::string script = dir / "record-args";
  // The script writes into its own folder, found through $0, so each test reads the result from
  // its own temporary directory. It must also be made executable before it can be run.
  WriteBytes(script, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
  ::chmod(script.c_str(), 0755);
  return script;
}

TEST(DesktopWebOpener, RefusesAnythingButAPlainWebAddressWithoutRunningAnything) {
  TempDirectory dir;
  DesktopWebOpener opener(ArgumentRecorder(dir));
  // The zero byte needs the explicit length 21, since a plain literal would end at the 20
  // characters before it. The literal after \x85 is split because the hex escape would otherwise
  // take in the letter a that follows.
  const std::string refused[] = {
      "",
      "ftp://example.com/file",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "-x",
      "--help https://example.com",
      "https://",
      "https://example.com/a b",
      "https://example.com/\n--new-window",
      "https://example.com/\t",
      "https://example.com/\x7f",
      "https://ex\xc2\x85" "ample.com",
      std::string("https://example.com/\0x", 21),
      " https://example.com",
  };
  for (const std::string& url : refused) {
    EXPECT_FALSE(DesktopWebOpener::Acceptable(url)) << url;
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  // The recorder writes this file whenever it runs, so its absence shows that no refused address
  // started the program.
  EXPECT_FALSE(std::filesystem::exists(dir / "args"));
}

TEST(DesktopWebOpener, PassesTheAddressAsOneArgumentWithNoShellInBetween) {
  TempDirectory dir;
  DesktopWebOpener opener(ArgumentRecorder(dir));
  // The address is full of characters that a shell would act on: a command substitution,
  // separators, a pipe and quotes.
  const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned);d|e`id`'\"";
  EXPECT_TRUE(opener.Open(url));
  // The count 1 shows that the address was not split, and the text must come back byte for byte.
  EXPECT_EQ(ReadBytes(dir / "args"), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DesktopWebOpener, SucceedsOnlyWhenTheProgramExitsWithZero) {
  TempDirectory dir;
  std::string hang = dir / "hang";
  // With exec the sleep takes over the shell's process instead of running as its child. It lasts
  // far longer than the 200 ms the opener is given below.
  WriteBytes(hang, "#!/bin/sh\nexec sleep 30\n");
  ::chmod(hang.c_str(), 0755);
  struct Case {
    std::string program;
    bool opened;
  };
  // The plain names are looked up on the search path, while those in dir are full paths. A missing
  // program is tried both ways, and must give false like a failing exit.
  const Case cases[] = {
      {"true", true},
      {"false", false},
      {"tricktable-no-such-program", false},
      {dir / "no-such-program", false},
      {hang, false},
  };
  for (const Case& c : cases) {
    DesktopWebOpener opener(c.program, std::chrono::milliseconds(200));
    EXPECT_EQ(opener.Open("https://example.com/"), c.opened) << c.program;
  }
}

std::vector<int> Draws(RandomSource& random, int count) {
  std::vector<int> draws;
  // Each draw has another range, 4i + 1 values wide: [0, 1) first, then [-1, 4), then [-2, 7).
  // This covers many widths and negative lower ends.
  for (int i = 0; i < count; ++i) draws.push_back(random.Range(-i, 3 * i + 1));
  return draws;
}

TEST(SeededRandom, RepeatsItsSequenceForAGivenSeed) {
  SeededRandom first(99);
  SeededRandom second(99);
  SeededRandom other(100);
  std::vector<int> sequence = Draws(first, 500);
  EXPECT_EQ(Draws(second, 500), sequence);
  EXPECT_NE(Draws(other, 500), sequence);

  SeededRandom unseeded(std::nullopt);
  std::vector<int> fresh = Draws(unseeded, 50);
  // A generator without a given seed picks its own and reports it. The replay needs a fresh
  // generator, because this one has already moved on by 50 draws.
  SeededRandom replay(unseeded.Seed());
  EXPECT_EQ(Draws(replay, 50), fresh);
}

// Saved games and bug reports replay from a seed, so these numbers must never
// change with a compiler, a library or a refactoring.
TEST(SeededRandom, KeepsTheSameNumbersAcrossBuilds) {
  SeededRandom random(2024);
  std::vector<int> deck;
  for (int i = 0; i < 10; ++i) deck.push_back(random.Range(0, 52));
  EXPECT_EQ(deck, (std::vector<int>{18, 33, 33, 2, 48, 29, 0, 5, 14, 16}));
  std::vector<int> wide;
  // This range is 3000000000 wide, more than an int can hold. The draws go on from the ten above,
  // so these numbers also depend on how much of the sequence those used up.
  for (int i = 0; i < 4; ++i) wide.push_back(random.Range(-1000000000, 2000000000));
  EXPECT_EQ(wide, (std::vector<int>{-156499960, 124613866, -808245231, -885262078}));
}

TEST(SeededRandom, StaysInRangeAndReachesEveryValue) {
  struct Case {
    int min;
    int max;
  };
  // The upper end is exclusive, so {0, 1} and {INT_MAX - 1, INT_MAX} each hold a single value. The
  // last case spans nearly all of int.
  const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {0, 52}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 3},
                        {INT_MIN, INT_MAX}};
  SeededRandom random(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    // With 52 values, the chance that 3000 draws miss a given one is about e^-58, and the fixed
    // seed makes the outcome the same on each run.
    for (int i = 0; i < 3000; ++i) {
      int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min) << c.min << ".." << c.max;
      ASSERT_LT(value, c.max) << c.min << ".." << c.max;
      seen.insert(value);
    }
    // Widened before subtracting, since INT_MAX - INT_MIN overflows an int.
    long long span = static_cast<long long>(c.max) - c.min;
    if (span <= 52) {
      EXPECT_EQ(static_cast<long long>(seen.size()), span) << c.min << ".." << c.max;
    }
  }
  // An empty or reversed range has no value to draw and gives its lower end: 5, 9 and INT_MAX.
  for (const Case& empty : {Case{5, 5}, Case{9, 2}, Case{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(random.Range(empty.min, empty.max), empty.min);
  }
}

TEST(RecordingRandom, ReturnsItsScriptFirstAndRecordsEveryCall) {
  RecordingRandom random(5);
  random.Script({3, 0, 4});
  EXPECT_EQ(random.Range(0, 4), 3);
  // Even an empty range takes the next scripted number, here the 0; otherwise the next call would
  // get 0 instead of 4.
  EXPECT_EQ(random.Range(0, 0), 0);
  EXPECT_EQ(random.Range(-2, 5), 4);
  EXPECT_EQ(random.ScriptLeft(), 0u);

  // Scripted results use up nothing from the generator, so the first unscripted draw equals the
  // first draw of a fresh one with the same seed.
  SeededRandom same(5);
  int unscripted = random.Range(0, 1000);
  EXPECT_EQ(unscripted, same.Range(0, 1000));
  EXPECT_EQ(random.Calls(), (std::vector<RecordingRandom::Call>{{0, 4, 3}, {0, 0, 0}, {-2, 5, 4}, {0, 1000, unscripted}}));
}

TEST(RecordingRandom, ThrowsWhenAScriptedResultDoesNotFitTheRange) {
  struct Case {
    int scripted;
    int min;
    int max;
  };
  // The first three miss the range [0, 4) on either side; 4 fails because the upper end is
  // exclusive. The last two ranges are empty and allow only their lower end, 3 and 5, so 1 and 3
  // do not fit.
  const Case cases[] = {{4, 0, 4}, {-1, 0, 4}, {10, 0, 4}, {1, 3, 3}, {3, 5, 2}};
  for (const Case& c : cases) {
    RecordingRandom random;
    random.Script({c.scripted});
    EXPECT_THROW(random.Range(c.min, c.max), std::logic_error) << c.scripted << " in " << c.min << ".." << c.max;
    // The check comes before the recording, so a rejected call leaves no trace.
    EXPECT_TRUE(random.Calls().empty());
  }
}

TEST(RecordingAdService, FollowsTheLoadOutcomeTheTestChose) {
  RecordingAdService ads;
  ads.Initialize();
  int first = ads.CreateInterstitial("unit-a");
  int second = ads.CreateInterstitial("unit-b");
  ads.Load(first);
  // The outcome counts from the next Load on: the first ad has already loaded, while the second
  // stays pending until the test completes it.
  ads.SetLoadOutcome(RecordingAdService::LoadOutcome::Never);
  ads.Load(second);
  EXPECT_TRUE(ads.IsLoaded(first));
  EXPECT_FALSE(ads.IsLoaded(second));
  EXPECT_TRUE(ads.LoadPending(second));

  // Showing an ad that is not loaded does nothing visible, yet the call is still recorded, as
  // Show:2 in the list below.
  ads.Show(second);
  EXPECT_FALSE(ads.Showing());
  ads.Show(first);
  EXPECT_TRUE(ads.Showing());
  // A shown ad is used up, unless the test asks for it to stay loaded, as it does for the second
  // one further down.
  EXPECT_FALSE(ads.IsLoaded(first));
  ads.Close();
  EXPECT_FALSE(ads.Showing());

  ads.CompleteLoad(second, true);
  ads.SetStaysLoadedAfterShow(true);
  ads.Show(second);
  EXPECT_TRUE(ads.IsLoaded(second));
  ads.SetLoadOutcome(RecordingAdService::LoadOutcome::Fail);
  ads.Load(first);
  EXPECT_FALSE(ads.IsLoaded(first));
  EXPECT_FALSE(ads.IsLoaded(99));
  // Handles count from 1 in order of creation. The list holds what was asked of the service; the
  // test's own steering, such as Close and CompleteLoad, is not in it.
  EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"Initialize", "Create:unit-a", "Create:unit-b", "Load:1", "Load:2",
                                                   "Show:2", "Show:1", "Show:2", "Load:1"}));
}

TEST(DesktopNetwork, NeedsADefaultRouteOnAnInterfaceThatIsUp) {
  // These strings follow the Linux kernel's route tables. A default route has an all-zero
  // destination and mask; the local one names a network and so leads no further.
  const std::string ipv4Heading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  const std::string ipv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
  const std::string ipv4Local = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  const std::string ipv6Default =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
      "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
  // This entry also has an all-zero destination, but it is an unreachable route on the loopback
  // interface. A reader that looked at the destination alone would take it for a way out.
  const std::string ipv6Unreachable =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
  struct Case {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    std::string eth0Flags;
    bool reachable;
  };
  // Up or down is the lowest bit of the flags: 0x1003 against 0x1002 for the interface, 0003
  // against 0002 for the route. Both must be up for a route to count.
  const Case cases[] = {
      {"IPv4 default", ipv4Heading + ipv4Local + ipv4Default, "", "0x1003", true},
      {"local network only", ipv4Heading + ipv4Local, ipv6Unreachable, "0x1003", false},
      {"interface down", ipv4Heading + ipv4Default, "", "0x1002", false},
      {"route down", ipv4Heading + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", "0x1003",
       false},
      {"IPv6 default", ipv4Heading, ipv6Unreachable + ipv6Default, "0x1003", true},
      {"no tables", "", "", "", false},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    // An empty table is not written at all, so these cases test a missing file rather than an
    // empty one.
    if (!c.ipv4.empty()) WriteBytes(dir / "route", c.ipv4);
    if (!c.ipv6.empty()) WriteBytes(dir / "ipv6_route", c.ipv6);
    if (!c.eth0Flags.empty()) {
      std::filesystem::create_directories(dir / "net/eth0");
      WriteBytes(dir / "net/eth0/flags", c.eth0Flags + "\n");
    }
    DesktopNetwork network(dir / "route", dir / "ipv6_route", dir / "net");
    EXPECT_EQ(network.Reachable(), c.reachable) << c.name;
  }
}

TEST(StreamLog, AppendsWholeLinesToItsFile) {
  TempDirectory dir;
  std::string path = dir / "log.txt";
  // The temporary log is gone at the end of this statement, so the second one opens a file that
  // already has a line and must add to it.
  StreamLog(path).Write("first");
  {
    StreamLog log(path);
    log.Write("second line");
    // Read while the log is still open: a line must reach the file with its Write, not only when
    // the log is closed.
    EXPECT_EQ(ReadBytes(path), "first\nsecond line\n");
  }
}

// The desktop's voice: without Speech Dispatcher the game says once why it
// cannot speak and goes on in silence.
TEST(DesktopSpeechTest, WithoutSpeechDispatcherItSaysWhyOnceAndStaysSilent) {
  // The same library may be present on the machine that runs the tests. The probe closes what it
  // opened, and the test is skipped because the missing case cannot be shown there.
  if (void* library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL)) {
    dlclose(library);
    GTEST_SKIP() << "Speech Dispatcher is installed here: this test is for a machine without it";
  }
  RecordingLog log;
  {
    // The inner scope ends the speech object before the log is checked, so a line written while it
    // shuts down would be counted too.
    DesktopSpeech speech(log);
    speech.Say("You bid 3.");
    speech.Say("Bot1 bids 5.");
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines().front().find("Speech Dispatcher is not installed"), std::string::npos);
}

}  // namespace
}  // namespace tt
