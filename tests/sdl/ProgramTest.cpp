// The real program, started as a player or CI would start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/TempDirectory.h"
#include "sdl/SdlFixture.h"

namespace tt::test {
namespace {

struct Finished {
  int exitCode;
  std::string output;
};

Finished RunProgram(const std::string& environment, const std::string& arguments) {
  // The timeout turns a program that would run on unseen into a failure, not a hang.
  const std::string command = "env " + environment + " ASAN_OPTIONS=detect_leaks=0 timeout 300 " TT_TRICKTABLE_BIN
                              " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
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
                              (dir / "prefs") + " --record " + record + " --showcase " TT_SHOWCASE_DIR " 2>&1";
  ASSERT_EQ(std::system(("mkdir -p " TT_SHOWCASE_DIR)), 0);
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("match 1: winner"), std::string::npos) << output;
  for (const char* name : {"menu.png", "bidding.png", "trick.png", "sheet.png"}) {
    const SavedPicture picture(std::string(TT_SHOWCASE_DIR "/") + name);
    ASSERT_TRUE(picture.Loaded()) << name;
    EXPECT_EQ(picture.Width(), 1280) << name;
    EXPECT_EQ(picture.Height(), 720) << name;
  }
  std::ifstream lines(record);
  std::string match;
  ASSERT_TRUE(std::getline(lines, match));
  EXPECT_NE(match.find("\"round\":5"), std::string::npos) << "five rounds were played";
}

TEST(Program, BadFlagIsNamedAndFails) {
  const Finished run = RunProgram("", "--window huge");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--window huge"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tt::test
