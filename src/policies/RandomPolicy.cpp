// SPDX-License-Identifier: MIT
#include "policies/RandomPolicy.h"

namespace tt::policies {

// Draws a move evenly from view.legal; Range leaves out its upper bound, so the + 1 keeps the
// highest bid possible.
int RandomPolicy::Bid(const model::SeatView& view, model::Random& random) {
  return random.Range(view.legal.lowestBid, view.legal.highestBid + 1);
}

model::CardCode RandomPolicy::Play(const model::SeatView& view, model::Random& random) {
  const model::Moves& legal = view.legal;
  // Checked first, because the last-trick shortcut below reads cards[0].
  if (legal.count == 0) return model::NoCard;
  if (view.tricksPlayed == model::TricksPerRound - 1) return legal.cards[0];
  return legal.cards[random.Range(0, legal.count)];
}

}  // namespace tt::policies
