#pragma once
// The round engine: whose turn it is and how it goes round the table, the
// bidding pass of the human, which card wins a trick, the human's playable
// cards, the led-suit tally, the clearing of tricks and the end of a round.
//
// Disabling the component (the leave dialog does) stops its frame step, so no
// bid panel opens and no full table is resolved; sequences already started run on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Sequence.h"
#include "round/CardTurn.h"
#include "round/RoundEndCalls.h"
#include "round/RoundResume.h"

namespace tt {

class HumanSeat;

class GameController : public ComponentOf<GameController> {
 public:
  // The human's bidding panel, holding "BidSlider" and the confirm button.
  ObjectRef BidPanel;
  // Tricks completed in the current round, 0 to 13.
  std::int32_t RoundPlayed = 0;
  // The card that currently wins the trick on the table.
  ObjectRef BigCard;
  // The human's turn marker.
  ObjectRef Pturn;
  // Shown around the card that takes the trick while a full trick waits to
  // be gathered, so the player sees who takes it.
  ObjectRef TrickGlow;
  // 0: a card is put on the table; 1: a trick is taken.
  std::vector<SoundClip> CardSounds;
  // Seat number (1 Player .. 4 Bot3) whose turn it is or was last; 0 after a round.
  std::int32_t TurnValue = 0;
  CardTurn ct = CardTurn::None;
  // Tricks of this match led in hearts, clubs and diamonds.
  std::int32_t H_turn = 0;
  std::int32_t C_turn = 0;
  std::int32_t D_turn = 0;
  // Rank characters from the highest to the lowest.
  std::vector<char16_t> CardOrder;
  // The cards on the table in playing order; entry 0 led.
  std::vector<ObjectRef> ActiveCards;
  // Every card of this round in the order it was put on the table, with the
  // seat number that played it: what every seat has seen. A round resumed
  // after its first trick lacks the tricks before and is not whole.
  std::vector<std::pair<std::string, int>> RoundPlays;
  bool RoundPlaysWhole = true;
  Ref<HumanSeat> ps;
  // The seat that won the last trick, until the next lead is handed over.
  ObjectRef Winner;
  bool SetCompleted = true;
  bool FirstChance = true;
  bool SetYourBids = true;
  bool BidSet = false;
  bool SetBid = true;
  // The seat number that led the first round of the previous match.
  std::int32_t LastMatchPlayer = 0;
  // Called in this order after the round's last trick.
  RoundEndCalls roundEnd;
  InterfaceSoundCalls interfaceSounds;
  SafePointCalls safePoints;
  // Set before the first frame to go on with a saved round instead of starting a match.
  std::optional<RoundResume> resumeAt;

  // The card's suit letter.
  static char16_t GetSymbol(const GameObject& go);
  // The card an object stands for, ranked by CardOrder.
  cards::Card CardOf(const ObjectRef& card) const;

  // Starts a following round of the match.
  void CloneStart();
  // Passes the turn to the next seat; nothing while nobody may act.
  void ChangeTurn();
  // Hands the turn to the seat with that number.
  void ChangeTurn(int TurnVal);
  // Makes BigCard the card that wins the table as it stands.
  void BiggestCardOnTable();
  // A computer seat's legal range as "firstxlast" hand indices.
  std::string CardToPlay(GameObject& Bot);
  // Any seat's play: the card glides to the seat's landing point, drawn at
  // that order, and joins the table; the turn passes unless the table is full.
  void PutOnTable(const ObjectRef& card, Vec2 landing, int drawingOrder, bool withSound);
  // Nobody may act until a turn is handed out again; the human's hand keeps
  // its dimming meanwhile, so it looks the same when the turn comes back.
  void HoldTurns() {
    ct = CardTurn::None;
    held_ = true;
  }
  bool Bid() const { return BidSet; }
  // The bidding panel's confirm button.
  void SetBidButton();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ResumeRound(const RoundResume& at);
  void FindHumanSeat();
  Sequence ChangePlayer(int value);
  void HandOverToPlayer();
  void HandOverToBot(int value);
  void MarkPlayableRange();
  void BiddingTrigger();
  void TrickCheck();
  Sequence LetUserSeeCards();
  void UpdateWinCount(const std::string& WinnerName);
  void TurnReset();
  Sequence SettingBid();
  Sequence Wait3sec();
  Sequence SetCompletion();
  void CountLedSuit();
  static bool Arrived(const ObjectRef& card, const GameObject& seat);
  bool TrickArrived(const GameObject& seat) const;
  void LiftRestriction();
  void ShowTrickGlow(bool shown);
  void FollowTrickGlow();

  // Hand cards dimmed on the human's turn, brightened when the turn moves on.
  std::vector<ObjectRef> dimmedCards_;
  std::size_t cardsWhenMarked_ = 0;
  bool held_ = false;
};

}  // namespace tt
