// SPDX-License-Identifier: MIT
#pragma once
// The round engine: whose turn it is and how it goes round the table, the
// bidding pass of the human, which card wins a trick, the human's playable
// cards, the led-suit tally, the clearing of tricks and the end of a round.
//
// Disabling the component (the leave dialog does) stops its frame step, so no
// bid panel opens and no full table is resolved; sequences already started run on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "model/Match.h"
#include "model/SeatView.h"
#include "platform/geometry/Math.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"
#include "round/CardTurn.h"
#include "round/EngineParts.h"
#include "round/OnlineRound.h"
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
  // The seats and the bidding slider, handed over by the scene.
  EngineParts parts;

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

  // The match as a value, which the table shows.
  const model::Match& Model() const { return match_; }
  // What the seat with that number may know of it.
  model::SeatView ViewFor(int seatNumber) const;
  // The match as it stands from here on, in place of the one kept so far.
  void KeepMatch(const model::MatchState& state) { match_ = model::Match::FromState(state); }
  // Every seat has taken up its hand: the value deals what they hold.
  void HandsTaken();
  // A seat's bid, as the seat shows it.
  void TakeBid(int seatNumber, int bid);
  // "" while the table at rest shows the value it keeps, else what differs.
  std::string ModelMismatch() const;

  // The match is played at a server's table (EngineParts.online).
  bool Online() const { return online_ != nullptr; }
  // The move the server made for the seat with that number, when it is the
  // next thing the server told; TakeToldMove once it is made at the table.
  std::optional<model::Move> ToldMove(int seatNumber) const;
  void TakeToldMove();
  // The card the server says a computer-side seat played, brought into its
  // hand from the stand-ins of whichever hidden seat holds it.
  void BringIntoHand(int seatNumber, model::CardCode card);
  // The server has dealt the round the score sheet is to start.
  bool NextRoundDealt();
  // The score sheet is closed: the server may deal on.
  void SheetClosed();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ResumeRound(const RoundResume& at);
  // The server's round set up for the dealer and the engine.
  void TakeOnlineRound(const model::MatchState& round);
  void StartOnlineRound();
  // A move the server made for the human seat (time ran out, or he was away) is made at the table.
  void ApplyToldToHuman();
  void TakeHumanSeat();
  // The computer seat with that seat number (2 to 4) while the table is on.
  ComputerSeat* Bot(int seatNumber) const;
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
  static bool Arrived(const ObjectRef& card, const GameObject& seat);
  bool TrickArrived(const GameObject& seat) const;
  void LiftRestriction();
  void ShowTrickGlow(bool shown);
  void FollowTrickGlow();
  // What the move did; nothing when the match refused it.
  model::Events TellModel(int seatNumber, const model::Move& move);
  void CheckModel();
  // Writes what the table shows of the kept match into the fields that hold
  // it: the tricks completed, the led-suit tally, every seat's bid and tricks won.
  void ShowMatch();
  void PlayCardSound(std::size_t clip);
  // The kept match has scored the round.
  bool RoundOver() const;
  // The match has taken every move so far and holds the cards on the table,
  // card for card; only then does it say who acts, who wins and when the trick
  // is full. Cards put on the table by other means keep the table's own rules.
  bool TableIsModelsTrick() const;
  // The seat number the match gives the turn to, while it is the table's source.
  std::optional<int> SeatToAct() const;
  // Four cards lie on the table: the match's full trick, or four cards counted.
  bool TableFull() const;
  // The seat number of the seat that holds or played the card.
  static int SeatOf(const ObjectRef& card);

  // Hand cards dimmed on the human's turn, brightened when the turn moves on.
  std::vector<ObjectRef> dimmedCards_;
  std::size_t cardsWhenMarked_ = 0;
  bool held_ = false;
  model::Match match_;
  // The first move the value refused, which puts it out of step with the table.
  std::string refused_;
  bool outOfStep_ = false;
  // The trick the match has gathered still lies on the table, its led suit not yet counted.
  bool clearing_ = false;
  // Shared by a copy of the component, as the scene copies a template.
  std::shared_ptr<OnlineRound> online_;
  // The server's next round, taken before the dealer hands it out.
  std::optional<model::MatchState> nextRound_;
  // A move of the human seat that the server made, being made at the table: not sent back.
  bool applyingTold_ = false;
};

}  // namespace tt
