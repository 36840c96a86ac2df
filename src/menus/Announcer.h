// SPDX-License-Identifier: MIT
#pragma once
// The table in short sentences, for a player who cannot see it: the deal, the
// bids, the player's turn with the cards that may be played, each card played
// and by whom, who takes each trick, the round's scores, the match's result
// and the table's advice on a card that may not be played. They go to the
// device's speaker: a page's screen reader always, a desktop voice when the
// Speak setting is on. Read from the kept match, frame by frame.
#include <string>
#include <string_view>
#include <vector>

#include "model/Match.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"

namespace tt {

class GameController;

class Announcer : public ComponentOf<Announcer> {
 public:
  Ref<GameController> engine;
  // The table's line of advice.
  ObjectRef Hint;
  // The seats' names as the table shows them, in seat order.
  std::vector<Ref<Text>> SeatNames;

  // A card as a sentence names it: "the queen of hearts".
  static std::string CardWords(std::string_view card);
  // Tenths as a sentence reads them: "3.2", "minus 4".
  static std::string TenthsWords(int tenths);

 protected:
  void OnFrame() override;

 private:
  void Say(const std::string& sentence);
  void Compare(const model::MatchState& now);
  void SayPlays(const model::MatchState& now);
  void SayTurn(const model::MatchState& now);
  void SayScores(const model::MatchState& now);
  void SayHint();
  std::string Name(int seat) const;
  // "You bid", "Bot1 bids": the verb agrees with the seat.
  std::string Subject(int seat, std::string_view verb) const;

  model::MatchState last_{};
  bool seen_ = false;
  std::string hintSaid_;
};

}  // namespace tt
