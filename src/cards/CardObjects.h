#pragma once
// The scene's card objects read as card values, for the rules to work on.
#include <vector>

#include "cards/Rules.h"
#include "platform/ObjectRef.h"

namespace tt::cards {

// A card object that is gone reads as a card of no suit and no rank.
Card ReadCard(const ObjectRef& card, const std::vector<char16_t>& rankOrder);
Hand ReadHand(const std::vector<ObjectRef>& cards, const std::vector<char16_t>& rankOrder);

}  // namespace tt::cards
