// SPDX-License-Identifier: MIT
#include "cards/CardNames.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace tt::cards {

// Reads suit and rank out of card names and builds the orders they are ranked and sorted by.
// RankTexts is the one list of ranks: StandardCardOrder takes its first characters,
// StandardCardsOrder adds the suit letters, and IsCardName searches that result. Ranks are
// compared by first character alone, so the ten is '1' here.
char16_t GetSymbol(std::string_view cardName) {
  const std::size_t at = RankChar(cardName) == u'1' ? 2 : 1;
  // "10H" is read at index 2 and "QS" at 1; a bare "10" ends before its index and gives '\0'.
  return at < cardName.size() ? static_cast<char16_t>(cardName[at]) : u'\0';
}

char16_t GetSymbol(const GameObject& card) { return GetSymbol(card.Name()); }

char16_t RankChar(std::string_view cardName) {
  return cardName.empty() ? u'\0' : static_cast<char16_t>(cardName.front());
}

int RankPosition(const std::vector<char16_t>& rankOrder, std::string_view cardName) {
  const char16_t rank = RankChar(cardName);
  for (std::size_t i = 0; i < rankOrder.size(); ++i) {
    if (rankOrder[i] == rank) return static_cast<int>(i);
  }
  return -1;
}

bool Outranks(const std::vector<char16_t>& rankOrder, std::string_view card,
              std::string_view other) {
  return RankPosition(rankOrder, card) < RankPosition(rankOrder, other);
}

std::vector<std::string> RankTexts() {
  return {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
}

std::vector<char16_t> StandardCardOrder() {
  std::vector<char16_t> order;
  for (const std::string& rank : RankTexts()) order.push_back(static_cast<char16_t>(rank.front()));
  return order;
}

std::vector<std::string> StandardCardsOrder() {
  std::vector<std::string> names;
  // The suit is the outer loop, so each suit is one run: spades at 0 to 12, hearts from 13.
  for (const char suit : {'S', 'H', 'C', 'D'}) {
    for (const std::string& rank : RankTexts()) names.push_back(rank + suit);
  }
  return names;
}

bool IsCardName(std::string_view name) {
  static const std::vector<std::string> names = StandardCardsOrder();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace tt::cards
