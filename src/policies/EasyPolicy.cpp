// SPDX-License-Identifier: MIT
#include "policies/EasyPolicy.h"

#include <algorithm>

#include "policies/OpenRound.h"

namespace tt::policies {

using model::CardCode;

// Every picture card and every ace counted as a trick: a beginner's hope,
// which overbids most hands.
int EasyPolicy::Bid(const model::SeatView& view, model::Random&) {
  constexpr int Jack = 3;
  int bid = 0;
  for (const CardCode card : view.hand) bid += card % 13 <= Jack;
  return std::clamp(bid, static_cast<int>(view.legal.lowestBid), static_cast<int>(view.legal.highestBid));
}

CardCode EasyPolicy::Play(const model::SeatView& view, model::Random&) {
  const model::Moves& legal = view.legal;
  if (legal.count == 0) return model::NoCard;
  // Legal cards come in hand order: the first is the highest of its suit.
  const CardCode highest = legal.cards[0];
  if (view.trick.Empty()) return highest;
  const CardCode lowest = legal.cards[legal.count - 1];
  return Takes(highest, WinningCard(view.trick)) ? highest : lowest;
}

}  // namespace tt::policies
