// SPDX-License-Identifier: MIT
#pragma once
// The table's computer seat: it bids by its aces, kings and spades, leads a
// card drawn at random from its hand, and follows by the fixed rules of
// cards::BotPick inside its follow run, else with the run's last card.
// Everything it reads is in its view: its hand, the trick, its own seat
// number and the led-suit tally, which every seat has seen build up.
#include "policies/Policy.h"

namespace tt::policies {

class ClassicPolicy final : public Policy {
 public:
  int Bid(const model::SeatView& view, model::Random& random) override;
  model::CardCode Play(const model::SeatView& view, model::Random& random) override;
};

}  // namespace tt::policies
