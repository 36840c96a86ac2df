// SPDX-License-Identifier: MIT
#pragma once
// The strongest level: it imagines many deals of the cards it cannot see that
// agree with everything its view has shown, plays each of its candidate cards
// out to the end of the round on every such deal (the other seats, and its
// own later turns, by the table's computer seat), and takes the card whose
// rounds end best for it. It bids by the same deals: the bid that scores
// best over the tricks its imagined rounds give it.
#include <array>

#include "policies/OpenRound.h"
#include "policies/Policy.h"

namespace tt::policies {

// One card decision, which the table can run a slice at a time across frames
// so that no frame waits on it; run whole or sliced, the same generator gives
// the same card.
class HardSearch {
 public:
  HardSearch(const model::SeatView& view, int playouts);
  // Plays out about this many more rounds; true once the decision is made.
  bool Step(model::Random& random, int playouts);
  bool Done() const { return dealsDone_ >= deals_; }
  // The best card so far; the decision once Done.
  model::CardCode Best() const;

 private:
  model::SeatView view_;
  HiddenHands hidden_;
  int deals_ = 0;
  int dealsDone_ = 0;
  std::array<double, model::TricksPerRound> worth_{};
};

class HardPolicy final : public Policy {
 public:
  // Play-outs for one card decision, shared among the candidate cards; the
  // table's level uses the default, tests a lighter search of the same kind.
  static constexpr int DefaultPlayouts = 6000;
  explicit HardPolicy(int playouts = DefaultPlayouts) : playouts_(playouts) {}

  int Bid(const model::SeatView& view, model::Random& random) override;
  model::CardCode Play(const model::SeatView& view, model::Random& random) override;
  int Playouts() const { return playouts_; }

 private:
  int playouts_;
};

// How good a finished round is for the seat, in tenths of a point: its own
// score against the other seats', and in the match's last round whether it
// wins the match.
double RoundWorth(const model::SeatView& view, const OpenRound& round, model::Seat seat);

}  // namespace tt::policies
