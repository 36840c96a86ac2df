// SPDX-License-Identifier: MIT
#pragma once
// The sort of a hand by the hand-order list of card names.
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace tt::cards {

// The index of the whole name in the order list; -1 when it is not there.
int HandPosition(const std::vector<std::string>& cardsOrder, const std::string& cardName);

// Sorts in place by hand position with neighbour exchanges, so cards of equal
// position keep their order and an unlisted card goes to the front.
void SortCards(std::vector<ObjectRef>& Cards, const std::vector<std::string>& cardsOrder);

}  // namespace tt::cards
