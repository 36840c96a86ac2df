// SPDX-License-Identifier: MIT
#pragma once
// What the round engine sees of a seat: the engine hands out turns, reads the
// hands and counts tricks through these, and the seats implement them, so the
// engine never depends on how a seat plays.
#include <vector>

#include "cards/Rules.h"
#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class TableSeat : public Component {
 public:
  // The cards still in the seat's hand, in the order the hand is sorted.
  virtual const std::vector<ObjectRef>& HandCards() const = 0;
  // The seat's bid and tricks won this round, as the match has them; the
  // seat's line shows them once the seat has bid.
  virtual void ShowBidAndWon(int bid, int won) = 0;
};

// The human's seat: the bid is made on the engine's panel.
class HumanSeat : public TableSeat {
 public:
  virtual cards::SuitCounts HandSuits() const = 0;
  // The bidding pass is over: the hand may be played.
  virtual void FinishBid() = 0;
  // Plays a card the server has already played for this seat, as a drag
  // would, on the seat's turn; false while the turn is another's.
  virtual bool PlayThis(const ObjectRef& card) = 0;
};

// A computer seat: bids on its first turn and picks its card on the others.
class ComputerSeat : public TableSeat {
 public:
  // Landing is where a card played on this turn comes to rest.
  virtual void TakeTurn(Vec2 landing) = 0;
  // At a server's table: the seat's hidden card give goes to the other seat,
  // whose card take comes in its place, so that a card the server says this
  // seat played is in its hand. Nothing shows: both are face down.
  virtual void Trade(const ObjectRef& give, const ObjectRef& take) = 0;
};

// A seat's line shows the bid in child 0 and the tricks won in child 1.
void ShowOnSeatLine(const ObjectRef& line, int child, int value);
// Both numbers, and the line itself once the seat has bid.
void ShowSeatLine(const ObjectRef& line, int bid, int won);

}  // namespace tt
