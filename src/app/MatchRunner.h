#pragma once
// Plays whole matches of the real scene in the headless backend, the human
// seat driven through the screen, and writes what happened: the tool behind
// "tricktable --headless --autoplay".
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Math.h"
#include "platform/Services.h"

namespace tt {

struct MatchRunOptions {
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

// A saved match beside the --prefs file is resumed first, and the run goes on
// to the same number of matches as the run that saved it.
// Returns 0 after the last match (or the stop asked for), RunStalled when a match made no progress for
// 60 game seconds, RunBadArguments when the record cannot be written, and
// RunUnsaved when every match was played but the --prefs file could not be
// brought up to date. One summary line per match, and every failure, go to err.
int RunMatches(const MatchRunOptions& options, std::ostream& err);

}  // namespace tt
