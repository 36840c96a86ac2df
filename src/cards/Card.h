// SPDX-License-Identifier: MIT
#pragma once
// A card as a value: its suit and its rank, read once from the card object's
// name ("10H", "QS"). The rules work on these and never on scene objects.
#include <string_view>
#include <vector>

namespace tt::cards {

inline constexpr char16_t Spades = u'S';
inline constexpr char16_t Hearts = u'H';
inline constexpr char16_t Clubs = u'C';
inline constexpr char16_t Diamonds = u'D';

// Each of the four seats is dealt a quarter of the deck.
inline constexpr int HandSize = 13;

struct Card {
  // "S", "H", "C" or "D"; '\0' for a name that holds no suit letter.
  char16_t suit = u'\0';
  // The first character of the name ("1" for the ten).
  char16_t rankChar = u'\0';
  // The index of rankChar in the rank order, 0 the highest; -1 when it is not
  // listed, which outranks every listed rank.
  int rank = -1;

  friend bool operator==(const Card&, const Card&) = default;
};

// The card a name stands for, ranked by the given rank order.
Card ReadCard(std::string_view name, const std::vector<char16_t>& rankOrder);
// With the standard order A K Q J 10 9 ... 2.
Card ReadCard(std::string_view name);

// A higher rank than other; suits are not compared.
inline bool Outranks(const Card& card, const Card& other) { return card.rank < other.rank; }

}  // namespace tt::cards
