// SPDX-License-Identifier: MIT
#pragma once
// Whole matches played by the auto-player and watched by the recorder, frame
// by frame, whatever backend runs the frames: the headless runner and the
// window's --autoplay share it.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/AutoPlayer.h"
#include "app/TableWatcher.h"
#include "platform/backend/ScriptedInput.h"
#include "platform/scene/Scene.h"

namespace tt {

class ResumeKeeper;

class AutoplaySession {
 public:
  enum class State { Playing, Finished, Stalled };
  // What became of the match the keeper offered to resume.
  enum class Takeup {
    // None was offered, or one whose auto-player lines are damaged (moved aside).
    Fresh,
    Resumed,
    // A match a person was playing: it has no auto-player lines, and is left for them.
    APersonsMatch
  };

  // summaries gets one line per match (and a stall); record, if any, one JSON
  // line per match. The player's own generator is drawn from the run's seed.
  AutoplaySession(Scene& scene, ScriptedInput& input, std::uint64_t runSeed, int matches,
                  std::ostream& summaries, std::ostream* record);

  AutoPlayer& Player() { return player_; }
  // Puts the player's and the recorder's state into every save of the keeper,
  // and takes up the state of the match it offers to resume, if any. After
  // APersonsMatch the session must not play: its first save would replace theirs.
  Takeup KeepWith(ResumeKeeper& keeper);
  void BeforeFrame() { player_.BeforeFrame(); }
  State AfterFrame();
  State Current() const { return state_; }
  int MatchesDone() const { return done_; }
  // Why the record stopped taking lines; "" while it takes them.
  const std::string& RecordFailure() const { return recordFailure_; }

 private:
  void WriteRecord(const std::string& line);

  Scene& scene_;
  AutoPlayer player_;
  TableWatcher recorder_;
  int matches_;
  int done_ = 0;
  std::ostream& summaries_;
  std::ostream* record_;
  std::string recordFailure_;
  State state_ = State::Playing;
};

}  // namespace tt
