// SPDX-License-Identifier: MIT
#pragma once
// A computer seat: takes and sorts its hand at the start of a round, bids on
// its first turn, then picks and plays one card on each turn. Its frame step
// slides the seat to its place at the table's edge.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Generator.h"
#include "model/SeatView.h"

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"
#include "policies/ClassicPolicy.h"
#include "policies/Level.h"
#include "round/TableSeat.h"
#include "seats/SeatParts.h"

namespace tt {

class BotAI : public ComponentOf<BotAI, ComputerSeat> {
 public:
  // Child 0 shows the bid, child 1 the tricks won.
  ObjectRef BidText;
  bool TakePositions = true;
  ObjectRef SelectedCard;
  int s = 0;
  int h = 0;
  int c = 0;
  int d = 0;
  std::vector<ObjectRef> CardsInDeck;
  Ref<GameController> gc;
  bool IsBetSet = false;
  int BidMade = 0;
  int WinCount = 0;
  float XPositionToSet = 0;
  float YPositionToSet = 0;
  // The round engine and the human seat, handed over by the scene.
  SeatParts parts;
  // The level the seat plays at, taken when the match's first round starts:
  // at Normal the table's rule chooses, at another level that level's policy,
  // from the same view of the seat.
  std::function<policies::Level()> ChosenLevel;

  void RunAtStart();
  // Ready for the next round's deal: no bid, no tricks, back to its place.
  void ResetForRound();
  void SetTheBet();
  // One turn: the bid, a lead or a follow. Pos is where the played card lands.
  void BotsChance(Vec2 Pos);
  // Picks inside the legal range written as "firstxlast" and plays the pick.
  void PlayThisCard(std::string_view len, Vec2 Pos);
  void PlayFirstCard(Vec2 Pos);
  // The higher-ranked of the two; the second when they rank the same.
  ObjectRef GetSmallest(ObjectRef Fgo, ObjectRef Sgo) const;
  // Puts SelectedCard on the table a second later; the caller starts it.
  Sequence PlayCard(Vec2 Pos);

  const std::vector<ObjectRef>& HandCards() const override { return CardsInDeck; }
  void ShowBidAndWon(int bid, int won) override;
  void TakeTurn(Vec2 landing) override { BotsChance(landing); }
  void Trade(const ObjectRef& give, const ObjectRef& take) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  // The classic policy's bid or card, chosen on what this seat may know.
  model::Move Choose();
  // The card of the hand the move plays; nothing when the hand lacks it.
  ObjectRef CardFor(const model::Move& move) const;
  // Sets s, h, c and d to the hand's suit counts.
  void CountSuits();
  void TakeLevel();
  model::Generator LevelRandom();
  model::SeatView View() const;
  // At a server's table: the seat waits for the move the server made for it.
  Sequence PlayTold(Vec2 Pos);
  // Hard thinks a slice at a time, one per frame, and plays once it has
  // decided and the seat's pause is over.
  Sequence ThinkThenPlay(model::SeatView view, Vec2 Pos);
  // The pause before a card goes down, at the stored pace.
  double PlayDelay() const;
  void PutSelectedOnTable(Vec2 Pos);
  void RemoveBackFor(int handSize);
  void ParkCards(Vec3 place);

  policies::ClassicPolicy policy_;
  policies::Level level_ = policies::Level::Normal;
  bool levelTaken_ = false;
  // Shared by a copy of the seat: the levels keep nothing between moves.
  std::shared_ptr<policies::Policy> levelPolicy_;
};

}  // namespace tt
