// SPDX-License-Identifier: MIT
#pragma once
// The scene's card objects read as card values, for the rules to work on.
#include <vector>

#include "cards/Rules.h"
#include "platform/scene/ObjectRef.h"

namespace tt::cards {

// A card object that is gone reads as a card of no suit and no rank.
Card ReadCard(const ObjectRef& card, const std::vector<char16_t>& rankOrder);
Hand ReadHand(const std::vector<ObjectRef>& cards, const std::vector<char16_t>& rankOrder);

// Sets a seat's four suit counters (spades, hearts, clubs, diamonds) to the
// counts of its hand.
void CountSuitsInto(const std::vector<ObjectRef>& hand, int& s, int& h, int& c, int& d);

}  // namespace tt::cards
