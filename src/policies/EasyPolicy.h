// SPDX-License-Identifier: MIT
#pragma once
// The gentlest level, a beginner at the table: it counts every ace and
// picture card as a trick when it bids, leads its highest card, and when it
// follows plays its highest card if that takes the trick and its lowest if
// not. It never thinks about what the others hold or still need.
#include "policies/Policy.h"

namespace tt::policies {

class EasyPolicy final : public Policy {
 public:
  int Bid(const model::SeatView& view, model::Random& random) override;
  model::CardCode Play(const model::SeatView& view, model::Random& random) override;
};

}  // namespace tt::policies
