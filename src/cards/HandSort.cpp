// SPDX-License-Identifier: MIT
#include "cards/HandSort.h"

#include <utility>

#include "platform/scene/GameObject.h"

namespace tt::cards {

int HandPosition(const std::vector<std::string>& cardsOrder, const std::string& cardName) {
  for (std::size_t i = 0; i < cardsOrder.size(); ++i) {
    if (cardsOrder[i] == cardName) return static_cast<int>(i);
  }
  return -1;
}

// Each card's position is looked up the first time an exchange needs it and
// then moves with the card, where looking it up at every comparison would
// search the order list again and again.
void SortCards(std::vector<ObjectRef>& Cards, const std::vector<std::string>& cardsOrder) {
  constexpr int kUnknown = -2;
  std::vector<int> positions(Cards.size(), kUnknown);
  const auto positionAt = [&](std::size_t i) {
    if (positions[i] == kUnknown) positions[i] = HandPosition(cardsOrder, Cards[i]->Name());
    return positions[i];
  };
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    for (std::size_t j = 0; j + 1 + i < Cards.size(); ++j) {
      if (positionAt(j) > positionAt(j + 1)) {
        std::swap(Cards[j], Cards[j + 1]);
        std::swap(positions[j], positions[j + 1]);
      }
    }
  }
}

}  // namespace tt::cards
