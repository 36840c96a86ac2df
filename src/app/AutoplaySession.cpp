// SPDX-License-Identifier: MIT
#include "app/AutoplaySession.h"

#include <cerrno>
#include <cstring>

#include "app/ResumeKeeper.h"
#include "platform/devices/SeededRandom.h"

namespace tt {

namespace {
// A match that shows no progress for this long of game time cannot finish.
constexpr std::int64_t StallMicros = 60'000'000;
// Keeps the player's generator apart from the game's, though both come from one seed.
constexpr std::uint64_t PlayerSeedSalt = 0x9e3779b97f4a7c15ull;
constexpr std::string_view PlayerKey = "player-random";
constexpr std::string_view RecorderKey = "recorder";
}  // namespace

AutoplaySession::AutoplaySession(Scene& scene, ScriptedInput& input, std::uint64_t runSeed, int matches,
                                 std::ostream& summaries, std::ostream* record)
    : scene_(scene),
      player_(scene, input, runSeed ^ PlayerSeedSalt),
      recorder_(scene),
      matches_(matches),
      summaries_(summaries),
      record_(record) {}

AutoplaySession::Takeup AutoplaySession::KeepWith(ResumeKeeper& keeper) {
  keeper.AddExtra(std::string(PlayerKey), [this] { return player_.RandomState(); });
  // A save is taken in the middle of a frame: the recorder first looks at
  // what the frame has done so far, so the saved record ends where the match does.
  keeper.AddExtra(std::string(RecorderKey), [this] {
    recorder_.AfterFrame();
    return recorder_.State();
  });
  const saves::SavedMatch* save = keeper.Pending();
  if (!save) return Takeup::Fresh;
  const std::string* player = save->Extra(PlayerKey);
  const std::string* recorder = save->Extra(RecorderKey);
  if (!player && !recorder) return Takeup::APersonsMatch;
  // Looked at before anything is taken up, so that a refused save leaves a fresh session.
  TableWatcher seen(scene_);
  if (!player || !recorder || !SeededRandom().Restore(*player) || !seen.Restore(*recorder) || !seen.Fits(*save)) {
    keeper.Refuse("its auto-player lines are missing, damaged or do not fit the match");
    return Takeup::Fresh;
  }
  player_.RestoreRandom(*player);
  recorder_.Restore(*recorder);
  done_ = recorder_.MatchNumber() - 1;
  if (done_ >= matches_) state_ = State::Finished;
  return Takeup::Resumed;
}

// The reason is taken as the write fails: errno says nothing once anything else has run.
void AutoplaySession::WriteRecord(const std::string& line) {
  errno = 0;
  *record_ << line << "\n" << std::flush;
  if (!*record_) recordFailure_ = errno ? std::strerror(errno) : "an unknown error";
}

AutoplaySession::State AutoplaySession::AfterFrame() {
  if (state_ != State::Playing) return state_;
  recorder_.AfterFrame();
  if (recorder_.MatchDone()) {
    const MatchRecord match = recorder_.TakeMatch();
    summaries_ << match.Summary() << "\n";
    if (record_ && recordFailure_.empty()) WriteRecord(match.Json());
    if (++done_ == matches_) state_ = State::Finished;
  } else if (scene_.NowMicros() - recorder_.LastProgressMicros() > StallMicros) {
    summaries_ << "tricktable: match " << done_ + 1 << " made no progress for 60 game seconds; stopping\n";
    state_ = State::Stalled;
  }
  return state_;
}

}  // namespace tt
