// SPDX-License-Identifier: MIT
#pragma once
// Plays whole matches of the real scene in the headless backend, the human
// seat driven through the screen, and writes what happened: the tool behind
// "tricktable --headless --autoplay".
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/devices/Services.h"
#include "platform/geometry/Math.h"

namespace tt {

struct HeadlessRunOptions {
  int matches = 1;
  // The same seed gives the same matches, byte for byte; without one a seed is
  // drawn and reported so that the run can be repeated.
  std::optional<std::uint64_t> seed;
  // A preference file to play against; without one a fresh store in memory,
  // so a test run never touches the player's own record.
  std::optional<std::string> prefsPath;
  // Where one JSON line per match goes: a file, "-" for standard output, or nowhere.
  std::optional<std::string> recordPath;
  // Stop once the match in progress has been saved this many times (needs
  // prefsPath, beside which the save lies); a later run resumes it.
  std::optional<int> stopAfterSave;
  // The computer seats' level (0 Easy, 1 Normal, 2 Hard), stored before the
  // first match as Settings stores it; without it the store's own choice.
  std::optional<int> level;
  int framesPerSecond = 60;
  // The human seat is played by the keys alone.
  bool byKeys = false;
  // The screen the matches are played on, in pixels: the seats' places and
  // every touch depend on it, so a player's window size can be replayed.
  ScreenSize screen;
  // Where the game's diagnostic log goes; nowhere without one.
  DiagnosticLog* log = nullptr;
};

inline constexpr int RunStalled = 3;
inline constexpr int RunBadArguments = 2;
inline constexpr int RunUnsaved = 4;
inline constexpr int RunUnrecorded = 5;

// A saved match beside the --prefs file is resumed first, and the run goes on
// to the same number of matches as the run that saved it.
// Returns 0 after the last match (or the stop asked for), RunStalled when a match made no progress for
// 60 game seconds, RunBadArguments when nothing was played: the record cannot be opened, another
// program has the --prefs file open, or the match saved beside it is a person's; RunUnsaved when
// every match was played but the --prefs file could not be brought up to date, and RunUnrecorded
// when they were played but the record could not be written. One summary line per match, and
// every failure, go to err.
int RunMatches(const HeadlessRunOptions& options, std::ostream& err);

class ResumeKeeper;
// Why an auto-player run refuses the match the keeper offers (AutoplaySession::Takeup::APersonsMatch).
std::string APersonsMatchMessage(ResumeKeeper& keeper);

}  // namespace tt
