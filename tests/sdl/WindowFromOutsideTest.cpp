// SPDX-License-Identifier: MIT
// The real program's window, handled from outside the game as a display
// server's other clients can: full screen asked for with no window manager to
// grant it, and the window destroyed under the game (as "xdotool windowclose"
// does). The outer test runs its inner half under a virtual X server of its own.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/TempDirectory.h"

// Last, for its types only: its macros are of the kind other headers trip over.
#include <X11/Xlib.h>

namespace tt::test {
namespace {

constexpr const char* kInner = "TT_WINDOW_FROM_OUTSIDE";

std::string RunCommand(const std::string& command, int& exitCode) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return "";
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

bool XvfbInstalled() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs the named inner case of this very test program under its own X server.
void RunInner(const char* test) {
  if (!XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  std::array<char, 4096> self{};
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  ASSERT_GT(length, 0);
  int code = -1;
  const std::string output = RunCommand(std::string("xvfb-run -a -s '-screen 0 1600x900x24' env ") + kInner +
                                     "=1 ASAN_OPTIONS=detect_leaks=0 " + self.data() +
                                     " --gtest_filter=WindowFromOutsideInner." + test,
                                 code);
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << output;
}

// Xlib through the library SDL itself uses; the tests do not link it.
struct Xlib {
  Xlib() : library(dlopen("libX11.so.6", RTLD_NOW)) {}
  ~Xlib() {
    if (display) close(display);
    if (library) dlclose(library);
  }
  template <class F>
  F Get(const char* name) const {
    return reinterpret_cast<F>(dlsym(library, name));
  }
  bool Open() {
    if (!library) return false;
    open = Get<Display* (*)(const char*)>("XOpenDisplay");
    close = Get<int (*)(Display*)>("XCloseDisplay");
    display = open ? open(nullptr) : nullptr;
    return display != nullptr;
  }

  // The game's window, by its title, waiting for it to show.
  Window Find() const {
    for (int tries = 0; tries < 200; ++tries) {
      if (const Window w = FindUnder(Get<Window (*)(Display*)>("XDefaultRootWindow")(display))) return w;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
  }
  Window FindUnder(Window w) const {
    char* name = nullptr;
    if (Get<Status (*)(Display*, Window, char**)>("XFetchName")(display, w, &name) && name) {
      const bool ours = std::strstr(name, "Trick Table") != nullptr;
      Get<int (*)(void*)>("XFree")(name);
      if (ours) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Get<Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>("XQueryTree")(display, w, &root, &parent,
                                                                                          &children, &count);
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = FindUnder(children[i]);
    if (children) Get<int (*)(void*)>("XFree")(children);
    return found;
  }
  // The colour at a point of the window, as 0xRRGGBB.
  unsigned long PixelAt(Window w, int x, int y) const {
    XImage* image = Get<XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
        "XGetImage")(display, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = image->f.get_pixel(image, 0, 0);
    image->f.destroy_image(image);
    return pixel & 0xFFFFFF;
  }

  void* library;
  Display* display = nullptr;
  Display* (*open)(const char*) = nullptr;
  int (*close)(Display*) = nullptr;
};

class WindowFromOutsideInner : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv(kInner)) GTEST_SKIP() << "run by WindowFromOutside under its own X server";
    ASSERT_TRUE(x.Open());
    const std::string command = std::string("env SDL_AUDIODRIVER=dummy " TT_TRICKTABLE_BIN " --window 1280x720 --prefs ") +
                                (dir / "prefs") + " >" + (dir / "output") + " 2>&1; echo $? >" + (dir / "code");
    game = popen(command.c_str(), "w");
    ASSERT_NE(game, nullptr);
    window = x.Find();
    ASSERT_NE(window, 0u);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  // Waits for the game to end and reads what it said and how it ended.
  std::string Finish(int& code) {
    pclose(game);
    game = nullptr;
    std::ifstream(dir / "code") >> code;
    std::ifstream said(dir / "output");
    return {std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>()};
  }
  void TearDown() override {
    if (game) pclose(game);
  }

  testing::TempDirectory dir;
  Xlib x;
  FILE* game = nullptr;
  Window window = 0;
};

TEST_F(WindowFromOutsideInner, DestroyedWindowQuitsCleanly) {
  x.Get<int (*)(Display*, Window)>("XDestroyWindow")(x.display, window);
  x.Get<int (*)(Display*)>("XFlush")(x.display);
  int code = -1;
  const std::string output = Finish(code);
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(output.find("BadWindow"), std::string::npos) << output;
  EXPECT_EQ(output.find("X Error"), std::string::npos) << output;
}

// As "xkill" does: the server drops the game's connection. Xlib ends the
// program; what it says first must still say which program speaks.
TEST_F(WindowFromOutsideInner, AKilledConnectionIsReportedByTheGame) {
  x.Get<int (*)(Display*, XID)>("XKillClient")(x.display, window);
  x.Get<int (*)(Display*)>("XFlush")(x.display);
  int code = -1;
  const std::string output = Finish(code);
  EXPECT_EQ(code, 1) << output;
  EXPECT_EQ(output, "tricktable: the connection to the display was lost (the window was killed or the display server "
                    "stopped)\n");
}

TEST_F(WindowFromOutsideInner, FullScreenThatNothingGrantsKeepsTheTableWholeInTheWindow) {
  using FakeKey = int (*)(Display*, unsigned, Bool, unsigned long);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  if (!xtest) GTEST_SKIP() << "libXtst is not installed";
  const auto fake = reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent"));
  ASSERT_NE(fake, nullptr);
  const auto keycode = x.Get<KeyCode (*)(Display*, KeySym)>("XKeysymToKeycode")(x.display, 0xFFC8);  // F11
  const auto setFocus = x.Get<int (*)(Display*, Window, int, Time)>("XSetInputFocus");
  const auto flush = x.Get<int (*)(Display*)>("XFlush");
  // The menu's Exit button stands at the right end of its bottom row at 1280x720.
  const auto exitButtonShows = [&] {
    const unsigned long c = x.PixelAt(window, 1105, 662);
    return (c & 0xFF) > (c >> 8 & 0xFF);  // the button's slate, not the felt's green
  };
  EXPECT_TRUE(exitButtonShows()) << "as the window opens";
  for (int press = 1; press <= 2; ++press) {
    setFocus(x.display, window, RevertToParent, CurrentTime);
    fake(x.display, keycode, True, CurrentTime);
    fake(x.display, keycode, False, CurrentTime);
    flush(x.display);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(exitButtonShows()) << "after F11 pressed " << press << " times";
  }
  // Left loaded: the display's closing calls back into the extension.
  x.Get<int (*)(Display*, Window)>("XDestroyWindow")(x.display, window);
  flush(x.display);
  int code = -1;
  Finish(code);
}

TEST(WindowFromOutside, ADestroyedWindowIsACleanQuit) { RunInner("DestroyedWindowQuitsCleanly"); }

TEST(WindowFromOutside, AKilledConnectionIsReportedByTheGame) { RunInner("AKilledConnectionIsReportedByTheGame"); }

TEST(WindowFromOutside, FullScreenWithoutAWindowManagerLaysOutForTheRealWindow) {
  RunInner("FullScreenThatNothingGrantsKeepsTheTableWholeInTheWindow");
}

}  // namespace
}  // namespace tt::test
