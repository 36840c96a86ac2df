// SPDX-License-Identifier: MIT
#pragma once
// Watches a match from the outside, as a player would see it: the hands the
// seats hold, every card that lands on the table, the tricks each seat is
// credited with, the score sheet's texts and the stored record. The game's
// components are read, never changed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "saves/SavedMatch.h"

namespace tt {

class GameController;
class PlayerScript;
class BotAI;
class ScoreBoard;

struct TrickRecord {
  std::string leader;
  std::vector<std::pair<std::string, std::string>> plays;  // seat, card
  std::string winner;
};

struct RoundRecord {
  int round = 0;
  std::array<std::vector<std::string>, 4> hands;
  std::array<int, 4> bids{};
  std::vector<TrickRecord> tricks;
  std::array<int, 4> won{};
  std::array<std::string, 4> cells;
  std::array<std::string, 4> totals;
};

struct MatchRecord {
  int match = 0;
  std::vector<RoundRecord> rounds;
  std::string winner;
  // The computer seats' level ("easy", "hard"); empty at Normal, whose
  // records read as they did before there were levels.
  std::string level;
  std::array<int, 5> store{};  // LastMatchPlayer, RoundsWon, RoundsLose, MatchesWon, MatchesLose
  // A match at a server's table: its room, the server's number of the seat
  // this device held (the table turned so that it is "Player"), and the
  // server's seat number (1 to 3) that led the first round. Seat -1 for a
  // match at this device alone, whose record reads as it always has.
  struct Online {
    std::string room;
    int seat = -1;
    int firstLeader = 0;
  } online;
  std::int64_t frames = 0;

  // One line of JSON.
  std::string Json() const;
  // One line for a person.
  std::string Summary() const;
};

class TableWatcher {
 public:
  explicit TableWatcher(Scene& scene);

  // Looks at the frame just run.
  void AfterFrame();
  // The fifth round has been scored and the menu is back.
  bool MatchDone() const { return done_; }
  // The finished match; the recorder then watches the next one.
  MatchRecord TakeMatch();
  // What the recorder has seen of the match under way, as text, and that
  // taken up again by a new process; false for text it did not write.
  std::string State() const;
  bool Restore(std::string_view state);
  // Whether the state taken up agrees with the saved match it came with: the
  // rounds scored, and the tricks of the round under way.
  bool Fits(const saves::SavedMatch& save) const;
  // The number of the match under way in this run, from 1.
  int MatchNumber() const { return matchNumber_; }
  // Game time of the last thing that moved the match on.
  std::int64_t LastProgressMicros() const { return lastProgress_; }

 private:
  // The components watched, each handle checked once per frame: nothing leaves
  // the scene while the recorder looks at it.
  struct Found {
    ScoreBoard* board = nullptr;
    GameController* engine = nullptr;
    PlayerScript* human = nullptr;
    std::array<BotAI*, 3> bots{};
  };

  Found Resolve();
  void WatchHands(const Found& found);
  void WatchTable(const Found& found);
  void WatchSheet(const Found& found);
  void Progress() { lastProgress_ = scene_.NowMicros(); }
  RoundRecord& Current();
  static int WinCount(const Found& found, int seat);
  static int BidOf(const Found& found, int seat);

  Scene& scene_;
  Ref<ScoreBoard> board_;
  Ref<GameController> engine_;
  Ref<PlayerScript> human_;
  std::array<Ref<BotAI>, 3> bots_;
  MatchRecord match_;
  int matchNumber_ = 1;
  bool handsTaken_ = false;
  std::size_t cardsSeen_ = 0;
  std::array<int, 4> winsAtTrickStart_{};
  int roundsScored_ = 0;
  bool done_ = false;
  std::int64_t lastProgress_ = 0;
  std::int64_t firstFrame_ = 0;
};

}  // namespace tt
