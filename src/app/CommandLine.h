// SPDX-License-Identifier: MIT
#pragma once
// The program's flags. Parsing never exits or prints: it returns the options or
// a message naming the flag that was wrong, and main decides what to do.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry/Math.h"
#include "services/HouseAdService.h"

namespace tt {

struct CommandLine {
  int windowWidth = 1280;
  int windowHeight = 720;
  // --window was given: headless, it sizes the virtual screen instead.
  bool windowGiven = false;
  // Screen pixels a point (a CSS pixel): the window or virtual screen is this
  // many times --window, and the interface is sized for a phone's dense screen.
  float pointScale = 1;
  bool fullscreen = false;
  std::string screenshotPath;
  double screenshotAtSeconds = 0;
  bool stats = false;
  std::string prefsPath;  // "" for the default place
  std::string logPath;    // "" for no log, "-" for standard error
  std::optional<std::uint64_t> seed;
  bool headless = false;
  bool autoplay = false;
  int matches = 1;
  std::string recordPath;  // "" for none, "-" for standard output
  // Headless: stop once the match in progress has been saved this many times,
  // so that a later run resumes it from the same store.
  std::optional<int> stopAfterSave;
  // The level of the computer seats (0 Easy, 1 Normal, 2 Hard), stored as
  // Settings would store it; without it the store's own choice.
  std::optional<int> level;
  // How the house advert's loads turn out.
  HouseAdService::Outcome adverts = HouseAdService::Outcome::Load;
  // With --autoplay in a window: keep the display's pace instead of the fixed-step clock.
  bool paced = false;
  // The auto-player plays by the keys alone.
  bool keys = false;
  // With --autoplay in a window: where the four pictures of a match go.
  std::string showcaseDir;
  // The game server's base address ("ws://host:port" or "wss://..."): the second mode plays
  // at its tables; "" for none given (the Server preference may name one).
  std::string server;
  // A friends' room whose join opens at start, upper-cased ("" for none).
  std::string room;
  bool help = false;
};

struct CommandLineError {
  std::string message;
};

// The window's (or, headless, the virtual screen's) size in pixels: --window
// in points times --scale; headless without --window, a 1920x1080 screen.
ScreenSize ScreenInPixels(const CommandLine& c);

std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& arguments);
// Why two of the files the run writes are one file (--prefs, --record, --log,
// --screenshot, compared through links), or nothing when they are all apart.
// prefsPath is the store the run keeps: --prefs, or the default place in a
// window; "" for a store in memory.
std::optional<std::string> SharedFileError(const CommandLine& c, const std::string& prefsPath);

std::string CommandLineUsage();

}  // namespace tt
