// SPDX-License-Identifier: MIT
#pragma once
// The human's place at the table: collects and fans out the hand at the start
// of a round, lets the player drag a card up out of the hand to play it, closes
// the gap it leaves and plays the last card by itself.
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"
#include "round/TableSeat.h"
#include "seats/SeatParts.h"

namespace tt {

class PlayerScript : public ComponentOf<PlayerScript, HumanSeat> {
 public:
  ObjectRef CardPlayed;
  // Child 0 shows the bid, child 1 the tricks won.
  ObjectRef BidText;
  int S_Cards = 0;
  int H_Cards = 0;
  int C_Cards = 0;
  int D_Cards = 0;
  // Every card name in the order a sorted hand lies.
  std::vector<std::string> CardsOrder;
  std::vector<ObjectRef> CardsInDeck;
  ObjectRef Player;
  float StartX = -8.9f;
  float CardDist = 1.3f;
  float InitialX = 0;
  // The hand card the current touch began on; nothing when it began elsewhere.
  ObjectRef hit;
  Vec2 MousePos;
  Ref<GameController> gc;
  bool OnlyOnce = true;
  bool IsBidDone = false;
  ObjectRef HitGO;
  int BidMade = 0;
  int WinCount = 0;
  // A line on the table, shown for a moment when the player reaches for a card
  // that may not be played; its text says why.
  ObjectRef Hint;

  // The round engine, the dealer and the other seats, handed over by the scene.
  SeatParts parts;
  // Called once the round's hands are taken and sorted, every seat's.
  std::function<void()> HandSorted;

  static constexpr double HintSeconds = 2.5;

  // The start-of-round sequence; the caller starts it on this component.
  Sequence CardAnim();
  // Ready for the next round: no bid, no tricks, and the start-of-round
  // sequence under way.
  void ResetForRound();
  void SortCards(std::vector<ObjectRef>& Cards) const;
  Sequence RunAnimNow();
  void SetRemaniningCards();
  Sequence JustWait();
  // Shows the Hint line with this text over the card for HintSeconds.
  void ShowLine(const std::string& text, const GameObject& card);

  const std::vector<ObjectRef>& HandCards() const override { return CardsInDeck; }
  void ShowBidAndWon(int bid, int won) override;
  cards::SuitCounts HandSuits() const override { return {S_Cards, H_Cards, C_Cards, D_Cards}; }
  void FinishBid() override { IsBidDone = true; }
  bool PlayThis(const ObjectRef& card) override;
  // Plays the card as the keys would, choosing it first: only on the seat's
  // turn, a card that may be played, while the seat may act.
  void PlayByChoice(GameObject& card);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void HandleTouch();
  // Left and Right choose among the cards that may be played, Up or Enter
  // plays the chosen one; the chosen card is drawn as one under a finger.
  void HandleKeys();
  void ChooseByKey(int step);
  void ChooseCard(GameObject* card);
  void PlayChosen();
  // Whether a card dragged now would be played.
  bool Accepting() const;
  void ShadeHand();
  GameObject* RememberedCard() const;
  bool InHand(const GameObject& card) const;
  // Tells the card's glide that the finger holds it.
  static void Hold(GameObject& card, bool held);
  void PlayDragged(GameObject& card);
  void PlayLast();
  void TakeTurnMarker();
  // A touch that began on a card the round engine ruled out: the card shakes
  // and the hint says why.
  void ExplainRuledOut(Vec2 at);
  void ExplainWhy(GameObject& card);
  GameObject* RuledOutCardAt(Vec2 at) const;
  Sequence Shake(ObjectRef card);
  Sequence HideHint(int shown);
  // Sets the suit counters to the hand's suit counts.
  void CountSuits();

  int hintsShown_ = 0;
  // The card the keys have chosen, while it is the player's turn.
  ObjectRef keyChoice_;
  // The touch now down began while the seat could act, so its card has been
  // looked for; a touch put down just before the seat may act is taken up
  // where the finger is once it may.
  bool touchLookedAt_ = false;
};

}  // namespace tt
