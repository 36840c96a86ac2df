// SPDX-License-Identifier: MIT
// The desktop program: reads the flags, gathers the device services and runs
// the scene in a window, or plays matches headless.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/AutoplaySession.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/HeadlessRun.h"
#include "app/OnlineRunner.h"
#include "app/ResumeKeeper.h"
#include "app/Showcase.h"
#include "app/art/GameArt.h"
#include "app/art/GameSounds.h"
#include "online/BeastLink.h"
#include "platform/backend/Application.h"
#include "platform/devices/ClipboardShareSheet.h"
#include "platform/devices/DesktopNetwork.h"
#include "platform/devices/DesktopSpeech.h"
#include "platform/devices/DesktopWebOpener.h"
#include "platform/devices/QuitFlag.h"
#include "platform/devices/SeededRandom.h"
#include "platform/devices/StreamLog.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/PreferencePath.h"
#include "platform/store/StoreLock.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "services/HouseAdService.h"

#ifdef TT_HAVE_SDL
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlFonts.h"
#endif

namespace {

using tt::CommandLine;

// Taken while the program's statics are set up, just after it was loaded.
const auto kProgramStart = std::chrono::steady_clock::now();

// How the program was started, for messages that tell the player what to type.
std::string programPath = "tricktable";

// Stands in when no log path is given, so code that takes a log can write to it without first
// asking whether there is one.
class SilentLog : public tt::DiagnosticLog {
 public:
  void Write(std::string_view) override {}
};

#ifndef TT_HAVE_SDL
// Without a window there is no clipboard to reach.
class NoClipboard : public tt::Clipboard {
 public:
  bool SetText(std::string_view) override { return false; }
};
#endif

// Counted from kProgramStart on the steady clock, so the value starts near zero and does not jump
// when the wall clock is set. The advert service takes this function as its clock.
std::int64_t RealMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - kProgramStart)
      .count();
}

// Every device service of the desktop build; they outlive the scene and its reloads.
struct DesktopServices {
  explicit DesktopServices(const CommandLine& c)
      : log(OpenLog(c.logPath)),
        prefs(c.prefsPath.empty() ? tt::DefaultPreferencePath() : c.prefsPath, *log),
        random(c.seed),
        share(clipboard),
        ads(RealMicros) {
    ads.SetOutcome(c.adverts);
    tt::prefs::ReportIgnoredValues(prefs, *log);
    // Chosen as Settings chooses it, so a window's match (an autoplayed one too) plays at it.
    if (c.level) prefs.SetInt(tt::prefs::Opponents, *c.level);
  }

  // Static, so that a headless run can open its log without building the other services. An empty
  // path gives a log that drops everything, "-" gives standard error, and other text is taken as a
  // file path. The result is never null, which the constructor relies on when it dereferences log.
  static std::unique_ptr<tt::DiagnosticLog> OpenLog(const std::string& path) {
    if (path.empty()) return std::make_unique<SilentLog>();
    if (path == "-") return std::make_unique<tt::StreamLog>(stderr);
    return std::make_unique<tt::StreamLog>(path);
  }

  tt::Services All() {
    return {&prefs, &random, log.get(), &network, &quit, &web, &share, &ads, nullptr, nullptr, &speech};
  }

  std::unique_ptr<tt::DiagnosticLog> log;
  tt::FilePreferenceStore prefs;
  tt::SeededRandom random;
  tt::DesktopNetwork network;
  tt::QuitFlag quit;
  tt::DesktopWebOpener web;
#ifdef TT_HAVE_SDL
  tt::SdlClipboard clipboard;
#else
  NoClipboard clipboard;
#endif
  tt::ClipboardShareSheet share;
  tt::HouseAdService ads;
  tt::DesktopSpeech speech{*log};
};

// The auto-player at a server's table: the server paces the match.
int RunHeadlessOnline(const CommandLine& c) {
  tt::OnlineRunOptions options;
  options.server = c.server;
  options.matches = c.matches;
  options.seed = c.seed;
  if (!c.prefsPath.empty()) options.prefsPath = c.prefsPath;
  if (!c.recordPath.empty()) options.recordPath = c.recordPath;
  options.level = c.level;
  const std::unique_ptr<tt::DiagnosticLog> log = DesktopServices::OpenLog(c.logPath);
  options.log = log.get();
  return tt::RunOnlineMatches(options, std::cerr);
}

// Plays the matches on the headless backend as fast as the CPU allows; the
// runner keeps its own devices, so the player's record is only touched when
// --prefs names a file.
int RunHeadlessMatches(const CommandLine& c) {
  if (!c.server.empty()) return RunHeadlessOnline(c);
  tt::HeadlessRunOptions options;
  options.matches = c.matches;
  options.seed = c.seed;
  if (!c.prefsPath.empty()) options.prefsPath = c.prefsPath;
  if (!c.recordPath.empty()) options.recordPath = c.recordPath;
  options.stopAfterSave = c.stopAfterSave;
  options.level = c.level;
  options.byKeys = c.keys;
  options.screen = tt::ScreenInPixels(c);
  const std::unique_ptr<tt::DiagnosticLog> log = DesktopServices::OpenLog(c.logPath);
  options.log = log.get();
  return tt::RunMatches(options, std::cerr);
}

#ifdef TT_HAVE_SDL

// Checks the environment before SDL is started. A named SDL_VIDEODRIVER is enough by itself, since
// drivers such as "dummy" need no display. A variable that is set but empty counts as not set.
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

// Goes to standard output, while the error messages go to standard error. The start-up time is a
// plain subtraction because FirstPresent and kProgramStart are both points on the steady clock.
void PrintStats(const tt::SdlBackend& backend) {
  const tt::FrameTimer& t = backend.Timer();
  std::printf("first frame presented: %.1f ms after start\n", Milliseconds(backend.FirstPresent() - kProgramStart));
  std::printf("frames: %lld run, %lld drawn\n", static_cast<long long>(t.Frames()),
              static_cast<long long>(t.DrawnFrames()));
  std::printf("cpu per drawn frame: median %.0f us, 99th percentile %.0f us\n", t.DrawnPercentile(50),
              t.DrawnPercentile(99));
  std::printf("cpu per frame: median %.0f us, 99th percentile %.0f us\n", t.Percentile(50), t.Percentile(99));
}

// SDL turns SIGTERM and SIGINT into the window's close request; the signal is
// noted on the way, so that a run stopped from outside is not reported as closed.
volatile std::sig_atomic_t stopSignal = 0;
struct sigaction sdlTerm {}, sdlInt {};

void NoteStopSignal(int signal) {
  stopSignal = signal;
  const struct sigaction& sdl = signal == SIGTERM ? sdlTerm : sdlInt;
  if (sdl.sa_handler != SIG_DFL && sdl.sa_handler != SIG_IGN) {
    sdl.sa_handler(signal);
  } else {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void CatchStopSignals() {
  struct sigaction noted {};
  noted.sa_handler = NoteStopSignal;
  sigemptyset(&noted.sa_mask);
  ::sigaction(SIGTERM, &noted, &sdlTerm);
  ::sigaction(SIGINT, &noted, &sdlInt);
}

std::string WhyTheWindowStopped() {
  if (stopSignal == SIGTERM) return "stopped by SIGTERM";
  if (stopSignal == SIGINT) return "stopped by SIGINT (Ctrl+C)";
  return "the window was closed";
}

// Xlib's own words when the display goes away (the window killed, the server
// stopped) do not say which program speaks, and it ends the program after them
// anyway. SDL loads Xlib itself, so its handler is reached through the library
// already loaded; a build or a display without it keeps Xlib's.
[[noreturn]] int SayTheDisplayWentAway(void*) {
  static const char line[] =
      "tricktable: the connection to the display was lost (the window was killed or the display server stopped)\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
  ::_exit(1);
}

void WatchTheDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  using IoHandler = int (*)(void*);
  using SetIoHandler = IoHandler (*)(IoHandler);
  if (auto set = reinterpret_cast<SetIoHandler>(::dlsym(xlib, "XSetIOErrorHandler"))) set(SayTheDisplayWentAway);
  ::dlclose(xlib);
}

// The auto-player plays the human seat in the window through posted mouse and
// text events, on a fixed-step clock so a match takes as long as drawing it.
int RunAutoplayInWindow(const CommandLine& c, tt::Application& app, tt::SdlBackend& backend,
                        DesktopServices& services, tt::ResumeKeeper& keeper) {
  std::ofstream recordFile;
  std::ostream* record = nullptr;
  if (c.recordPath == "-") {
    record = &std::cout;
  } else if (!c.recordPath.empty()) {
    errno = 0;
    recordFile.open(c.recordPath, std::ios::out | std::ios::trunc);
    if (!recordFile) {
      std::cerr << "tricktable: cannot write the record to " << c.recordPath << ": "
                << (errno ? std::strerror(errno) : "an unknown error") << '\n';
      return 2;
    }
    record = &recordFile;
  }
  const std::uint64_t seed = c.seed ? *c.seed : services.random.Seed();
  tt::AutoplaySession session(app.GetScene(), backend, seed, c.matches, std::cerr, record);
  if (session.KeepWith(keeper) == tt::AutoplaySession::Takeup::APersonsMatch) {
    std::cerr << "tricktable: " << tt::APersonsMatchMessage(keeper) << '\n';
    return tt::RunBadArguments;
  }
  session.Player().byKeys = c.keys;
  std::unique_ptr<tt::Showcase> showcase;
  if (!c.showcaseDir.empty()) {
    showcase = std::make_unique<tt::Showcase>(app.GetScene(), c.showcaseDir,
                                              [&backend](const std::string& path) { backend.SaveNextFrame(path); });
    session.Player().reachForARuledOutCard = true;
    session.Player().lookAtTheLastTrick = true;
  }
  tt::AutoplaySession::State state = tt::AutoplaySession::State::Playing;
  bool firstFrame = true;
  backend.Run(app, [&] {
    if (!firstFrame) {
      state = session.AfterFrame();
      if (showcase) showcase->AfterFrame();
      if (state != tt::AutoplaySession::State::Playing) services.quit.Quit();
    }
    firstFrame = false;
    if (!showcase || !showcase->Holding()) session.BeforeFrame();
  });
  if (state == tt::AutoplaySession::State::Stalled) return tt::RunStalled;
  if (state == tt::AutoplaySession::State::Finished && !session.RecordFailure().empty()) {
    std::cerr << "tricktable: the matches were played, but writing the record to " << c.recordPath
              << " failed: " << session.RecordFailure() << '\n';
    return tt::RunUnrecorded;
  }
  if (showcase && !showcase->AllTaken()) {
    std::cerr << "tricktable: the match ended before every showcase picture was taken\n";
    return 1;
  }
  if (!backend.ScreenshotError().empty()) {
    std::cerr << "tricktable: cannot save a picture: " << backend.ScreenshotError() << '\n';
    return 1;
  }
  if (state == tt::AutoplaySession::State::Finished) return 0;
  // A screenshot ends the run when it is due: that is what was asked for.
  if (backend.ScreenshotTaken()) return 0;
  std::cerr << "tricktable: the autoplay was cut short after " << session.MatchesDone() << " of " << c.matches
            << (c.matches == 1 ? " match" : " matches") << ": " << WhyTheWindowStopped() << '\n';
  return 1;
}

int RunWindow(const CommandLine& c, DesktopServices& services) {
  if (!DisplayAvailable()) {
    SayNoDisplay("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    return 3;
  }
  tt::SdlOptions options;
  const tt::ScreenSize pixels = tt::ScreenInPixels(c);
  options.window = {pixels.width, pixels.height, c.fullscreen, "Trick Table"};
  options.pointScale = c.pointScale;
  options.screenshotPath = c.screenshotPath;
  options.screenshotAtSeconds = c.screenshotAtSeconds;
  options.log = services.log.get();
  options.pictures = tt::art::GamePictures(tt::art::StoredDeckLook(services.prefs));
  options.sounds = tt::art::GameSounds();
  options.fixedStep = c.autoplay && !c.paced;
  std::unique_ptr<tt::SdlBackend> backend;
  try {
    backend = std::make_unique<tt::SdlBackend>(std::move(options));
  } catch (const tt::FontsMissing& e) {
    std::cerr << "tricktable: " << e.what() << '\n';
    return 1;
  } catch (const tt::SdlError& e) {
    SayNoDisplay(e.what());
    return 3;
  }
  CatchStopSignals();
  WatchTheDisplay();
  tt::ResumeKeeper keeper(services.prefs.KeepsAFile() ? std::make_unique<tt::SaveSlot>(
                                                           tt::ResumeKeeper::SavePathFor(services.prefs.Path()), *services.log)
                                                     : nullptr);
  tt::OnlinePlay online{c.server, [] { return std::make_unique<tt::online::BeastLink>(); }, c.room, ""};
  tt::Application app(*backend, services.All(), tt::GameSceneKeptBy(keeper, online));
  const int autoplayResult = c.autoplay ? RunAutoplayInWindow(c, app, *backend, services, keeper) : 0;
  if (!c.autoplay) backend->Run(app);
  if (c.stats) PrintStats(*backend);
  if (autoplayResult != 0) return autoplayResult;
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

// Paths that would only fail after the matches were played, found out first.
std::optional<std::string> UnusablePaths(const CommandLine& c) {
  if (!c.prefsPath.empty()) {
    if (const std::string why = tt::NotAPlainFile(c.prefsPath); !why.empty()) {
      return "--prefs " + c.prefsPath + " " + why + ": it needs the path of a regular file, or of one to be made";
    }
  }
  if (!c.showcaseDir.empty()) {
    std::error_code made;
    std::filesystem::create_directories(c.showcaseDir, made);
    if (made) return "cannot make the folder " + c.showcaseDir + ": " + made.message();
  }
  return std::nullopt;
}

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
  // Found out before anything is opened, so that nothing is emptied first.
  const std::string prefsPath = c.headless || !c.prefsPath.empty() ? c.prefsPath : tt::DefaultPreferencePath();
  if (const auto why = tt::SharedFileError(c, prefsPath)) {
    std::cerr << "tricktable: " << *why << '\n';
    return 2;
  }
  if (const auto why = UnusablePaths(c)) {
    std::cerr << "tricktable: " << *why << '\n';
    return 2;
  }
  if (c.headless) return RunHeadlessMatches(c);
  // Held until the program ends: the window's store and its saved match are this program's alone.
  const tt::StoreLock lock(prefsPath);
  if (lock.Result() == tt::StoreLock::Outcome::Taken) {
    std::cerr << "tricktable: " << lock.TakenMessage() << '\n';
    DesktopServices::OpenLog(c.logPath)->Write(lock.TakenMessage());
    return 2;
  }
  DesktopServices services(c);
  return RunWindow(c, services);
}

}  // namespace

int main(int argc, char** argv) {
  // The argument list may lack a program name or hold an empty one; the default name then stays.
  if (argc > 0 && argv[0] && *argv[0]) programPath = argv[0];
  // Exceptions derived from std::exception that nothing below handled end here as a message and
  // exit code 1.
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "tricktable: " << e.what() << '\n';
    return 1;
  }
}
