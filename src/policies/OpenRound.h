// SPDX-License-Identifier: MIT
#pragma once
// A round with every hand face up, as a searching seat imagines one of the
// deals its view allows: four sets of cards and the trick on the table, played
// out by bit operations thousands of times for one decision. It follows the
// match's rules exactly (a test plays it beside the match, step by step), and
// the table's computer seat is written here once more on its sets, since a
// search spends nearly all its time choosing that seat's cards.
#include <array>
#include <bit>

#include "model/Random.h"
#include "model/SeatView.h"
#include "policies/HiddenHands.h"

namespace tt::policies {

struct OpenRound {
  std::array<CardSet, model::Seats> hands{};
  // 0 for a seat that has not bid yet.
  std::array<int, model::Seats> bids{};
  std::array<int, model::Seats> won{};
  // Tricks of the match led in hearts, clubs and diamonds.
  std::array<int, 3> tally{};
  // The trick on the table.
  int count = 0;
  model::CardCode led = model::NoCard;
  model::CardCode winning = model::NoCard;
  model::Seat winner = model::NoSeat;
  model::Seat toAct = model::NoSeat;
  int tricksLeft = 0;

  // The view's round with these hands (the viewer's own among them), during
  // the play; during the bidding the trick is empty and the round's leader acts.
  static OpenRound From(const model::SeatView& view, const std::array<model::HandCards, model::Seats>& hands);

  // The cards the seat to act may play.
  CardSet Legal() const;
  // Plays a legal card of the seat to act; a fourth card gathers the trick.
  void Play(model::CardCode card);
  bool Over() const { return tricksLeft == 0; }
};

// Whether the card takes the trick from the winning card.
inline bool Takes(model::CardCode card, model::CardCode winning) {
  if (SuitOf(card) == SuitOf(winning)) return card < winning;
  return SuitOf(card) == 0;
}

// The card that wins the trick as it stands; NoCard on an empty table.
model::CardCode WinningCard(const model::Trick& trick);

// The table's computer seat on an open round: the same bid and the same card
// as ClassicPolicy on the seat's view.
int ClassicBid(CardSet hand);
model::CardCode ClassicCard(const OpenRound& round, model::Random& random);

// The lowest and highest code of a set that is not empty: the highest and the lowest card of a suit.
inline model::CardCode First(CardSet set) { return static_cast<model::CardCode>(std::countr_zero(set)); }
inline model::CardCode Last(CardSet set) { return static_cast<model::CardCode>(63 - std::countl_zero(set)); }

}  // namespace tt::policies
