#include "cards/HandSort.h"

#include "platform/GameObject.h"

namespace tt::cards {

int HandPosition(const std::vector<std::string>& cardsOrder, const std::string& cardName) {
  for (std::size_t i = 0; i < cardsOrder.size(); ++i) {
    if (cardsOrder[i] == cardName) return static_cast<int>(i);
  }
  return -1;
}

static int PositionOf(const std::vector<std::string>& cardsOrder, const ObjectRef& card) {
  return HandPosition(cardsOrder, card->Name());
}

void SortCards(std::vector<ObjectRef>& Cards, const std::vector<std::string>& cardsOrder) {
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    for (std::size_t j = 0; j + 1 + i < Cards.size(); ++j) {
      if (PositionOf(cardsOrder, Cards[j]) > PositionOf(cardsOrder, Cards[j + 1])) {
        std::swap(Cards[j], Cards[j + 1]);
      }
    }
  }
}

}  // namespace tt::cards
