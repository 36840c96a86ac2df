// The real program, started as a player or CI would start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>

#include <array>
#include <cstdio>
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
  const std::string command = "env " + environment + " ASAN_OPTIONS=detect_leaks=0 " TT_TRICKTABLE_BIN " " +
                              arguments + " 2>&1";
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

TEST(Program, BadFlagIsNamedAndFails) {
  const Finished run = RunProgram("", "--window huge");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--window huge"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tt::test
