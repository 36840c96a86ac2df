// The desktop program: reads the flags, gathers the device services and runs
// the scene in a window, or plays matches headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "app/art/ArtDemo.h"
#include "app/art/GameArt.h"
#include "app/art/GameSounds.h"
#include "platform/Application.h"
#include "platform/DesktopNetwork.h"
#include "platform/DesktopWebOpener.h"
#include "platform/FilePreferenceStore.h"
#include "platform/PreferencePath.h"
#include "platform/QuitFlag.h"
#include "platform/RecordingAdService.h"
#include "platform/SeededRandom.h"
#include "platform/StreamLog.h"

#ifdef TT_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlError.h"
#endif

namespace {

using tt::CommandLine;

// Taken while the program's statics are set up, just after it was loaded.
const auto kProgramStart = std::chrono::steady_clock::now();

// How the program was started, for messages that tell the player what to type.
std::string programPath = "tricktable";

class SilentLog : public tt::DiagnosticLog {
 public:
  void Write(std::string_view) override {}
};

// The desktop has no share sheet: the text goes to the clipboard and the player is told so.
class ClipboardShareSheet : public tt::ShareSheet {
 public:
  std::string ShareText(std::string_view, std::string_view text, std::string_view) override {
#ifdef TT_HAVE_SDL
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return "Copied to the clipboard";
#endif
    return "Sharing is not available here";
  }
};

// Every device service of the desktop build; they outlive the scene and its reloads.
struct DesktopServices {
  explicit DesktopServices(const CommandLine& c)
      : log(OpenLog(c.logPath)),
        prefs(c.prefsPath.empty() ? tt::DefaultPreferencePath() : c.prefsPath, *log),
        random(c.seed) {
    ads.SetLoadOutcome(tt::RecordingAdService::LoadOutcome::Fail);
  }

  static std::unique_ptr<tt::DiagnosticLog> OpenLog(const std::string& path) {
    if (path.empty()) return std::make_unique<SilentLog>();
    if (path == "-") return std::make_unique<tt::StreamLog>(stderr);
    return std::make_unique<tt::StreamLog>(path);
  }

  tt::Services All() {
    return {&prefs, &random, log.get(), &network, &quit, &web, &share, &ads, nullptr};
  }

  std::unique_ptr<tt::DiagnosticLog> log;
  tt::FilePreferenceStore prefs;
  tt::SeededRandom random;
  tt::DesktopNetwork network;
  tt::QuitFlag quit;
  tt::DesktopWebOpener web;
  ClipboardShareSheet share;
  tt::RecordingAdService ads;
};

// The scene the window shows.
tt::Scene::Builder ChooseScene(const CommandLine& c) { return tt::art::ArtDemoScene({c.autoplay}); }

// Plays c.matches matches with every seat played by the computer on the
// headless backend, as fast as the CPU allows, and writes their record to
// c.recordPath. Returns the process's exit code.
int RunHeadlessMatches(const CommandLine& c, DesktopServices& services) {
  (void)c;
  (void)services;
  std::cerr << "tricktable: --headless --autoplay cannot play yet: this build has no match runner\n";
  return 2;
}

#ifdef TT_HAVE_SDL

bool DisplayAvailable() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) return true;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(name); value && *value) return true;
  }
  return false;
}

void SayNoDisplay(const std::string& why) {
  std::cerr << "tricktable: cannot open a window (" << why << "); run it under Xvfb (xvfb-run -a " << programPath
            << ") or without a window (" << programPath << " --headless --autoplay)\n";
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void PrintStats(const tt::SdlBackend& backend) {
  const tt::FrameTimer& t = backend.Timer();
  std::printf("first frame presented: %.1f ms after start\n", Milliseconds(backend.FirstPresent() - kProgramStart));
  std::printf("frames: %lld run, %lld drawn\n", static_cast<long long>(t.Frames()),
              static_cast<long long>(t.DrawnFrames()));
  std::printf("cpu per drawn frame: median %.0f us, 99th percentile %.0f us\n", t.DrawnPercentile(50),
              t.DrawnPercentile(99));
  std::printf("cpu per frame: median %.0f us, 99th percentile %.0f us\n", t.Percentile(50), t.Percentile(99));
}

int RunWindow(const CommandLine& c, DesktopServices& services) {
  if (!DisplayAvailable()) {
    SayNoDisplay("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    return 3;
  }
  tt::SdlOptions options;
  options.window = {c.windowWidth, c.windowHeight, c.fullscreen, "Trick Table"};
  options.screenshotPath = c.screenshotPath;
  options.screenshotAtSeconds = c.screenshotAtSeconds;
  options.log = services.log.get();
  options.pictures = tt::art::GamePictures();
  options.sounds = tt::art::GameSounds();
  std::unique_ptr<tt::SdlBackend> backend;
  try {
    backend = std::make_unique<tt::SdlBackend>(std::move(options));
  } catch (const tt::SdlError& e) {
    SayNoDisplay(e.what());
    return 3;
  }
  tt::Application app(*backend, services.All(), ChooseScene(c));
  backend->Run(app);
  if (c.stats) PrintStats(*backend);
  if (c.screenshotPath.empty()) return 0;
  if (!backend->ScreenshotTaken()) {
    std::cerr << "tricktable: the window closed before the screenshot was due\n";
    return 1;
  }
  if (!backend->ScreenshotError().empty()) {
    std::cerr << "tricktable: cannot save " << c.screenshotPath << ": " << backend->ScreenshotError() << '\n';
    return 1;
  }
  return 0;
}

#else

int RunWindow(const CommandLine&, DesktopServices&) {
  std::cerr << "tricktable: this build has no window (built without SDL2); use --headless --autoplay\n";
  return 3;
}

#endif

int Run(const std::vector<std::string>& arguments) {
  const auto parsed = tt::ParseCommandLine(arguments);
  if (const auto* error = std::get_if<tt::CommandLineError>(&parsed)) {
    std::cerr << "tricktable: " << error->message << '\n';
    return 2;
  }
  const CommandLine& c = std::get<CommandLine>(parsed);
  if (c.help) {
    std::cout << tt::CommandLineUsage();
    return 0;
  }
  DesktopServices services(c);
  return c.headless ? RunHeadlessMatches(c, services) : RunWindow(c, services);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0] && *argv[0]) programPath = argv[0];
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "tricktable: " << e.what() << '\n';
    return 1;
  }
}
