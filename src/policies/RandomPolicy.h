// SPDX-License-Identifier: MIT
#pragma once
// A uniformly random legal move: a bid from the whole span, a card from the
// legal ones. It draws as the auto-player of the human seat does (nothing for
// the round's last card, which the seat plays by itself), so with the
// auto-player's generator it replays that player's matches.
#include "policies/Policy.h"

namespace tt::policies {

class RandomPolicy final : public Policy {
 public:
  int Bid(const model::SeatView& view, model::Random& random) override;
  model::CardCode Play(const model::SeatView& view, model::Random& random) override;
};

}  // namespace tt::policies
