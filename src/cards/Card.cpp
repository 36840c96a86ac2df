// SPDX-License-Identifier: MIT
#include "cards/Card.h"

#include "cards/CardNames.h"

namespace tt::cards {

// Turns a card's name into its value; a missing suit or rank leaves '\0' or -1 instead of raising
// an error.
Card ReadCard(std::string_view name, const std::vector<char16_t>& rankOrder) {
  return {GetSymbol(name), RankChar(name), RankPosition(rankOrder, name)};
}

// The order is built once, on the first call.
Card ReadCard(std::string_view name) {
  static const std::vector<char16_t> standard = StandardCardOrder();
  return ReadCard(name, standard);
}

}  // namespace tt::cards
