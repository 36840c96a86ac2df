#include "app/AutoplaySession.h"

#include "app/MatchKeeper.h"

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

void AutoplaySession::KeepWith(MatchKeeper& keeper) {
  keeper.AddExtra(std::string(PlayerKey), [this] { return player_.RandomState(); });
  // A save is taken in the middle of a frame: the recorder first looks at
  // what the frame has done so far, so the saved record ends where the match does.
  keeper.AddExtra(std::string(RecorderKey), [this] {
    recorder_.AfterFrame();
    return recorder_.State();
  });
  const saves::MatchSave* save = keeper.Pending();
  const std::string* player = save ? save->Extra(PlayerKey) : nullptr;
  const std::string* recorder = save ? save->Extra(RecorderKey) : nullptr;
  if (!player || !recorder || !player_.RestoreRandom(*player) || !recorder_.Restore(*recorder)) return;
  done_ = recorder_.MatchNumber() - 1;
  if (done_ >= matches_) state_ = State::Finished;
}

AutoplaySession::State AutoplaySession::AfterFrame() {
  if (state_ != State::Playing) return state_;
  recorder_.AfterFrame();
  if (recorder_.MatchDone()) {
    const MatchRecord match = recorder_.TakeMatch();
    summaries_ << match.Summary() << "\n";
    if (record_) *record_ << match.Json() << "\n" << std::flush;
    if (++done_ == matches_) state_ = State::Finished;
  } else if (scene_.NowMicros() - recorder_.LastProgressMicros() > StallMicros) {
    summaries_ << "tricktable: match " << done_ + 1 << " made no progress for 60 game seconds; stopping\n";
    state_ = State::Stalled;
  }
  return state_;
}

}  // namespace tt
