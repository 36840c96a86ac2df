// SPDX-License-Identifier: MIT
#pragma once
// The coach: what the Hard level would do in a seat's place, and in a few
// words why. It reads the seat's view only, as every policy does.
#include <string>

#include "policies/HardPolicy.h"

namespace tt::policies {

struct Hint {
  model::Move move;
  // Empty for a bid, whose mark on the slider says it all.
  std::string why;
};

// Hard's move for the seat to act, with its reason. The generator is the
// coach's own, so asking for a hint changes nothing of the match.
Hint HintFor(const model::SeatView& view, model::Random& random, HardPolicy& hard);

// Why a card is the one to play, in the table's words: "Win the trick with
// the lowest heart that beats the ten", "Keep your spades: lead the low club".
std::string WhyCard(const model::SeatView& view, model::CardCode card);

}  // namespace tt::policies
