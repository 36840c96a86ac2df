// SPDX-License-Identifier: MIT
#pragma once
// A card of the deck as one byte: its place in the order of a sorted hand
// (spades, hearts, clubs, diamonds, each from the ace down), so a hand kept
// in ascending codes lies exactly as the table sorts it.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/Card.h"

namespace tt::model {

using CardCode = std::uint8_t;
inline constexpr int DeckSize = 52;
inline constexpr CardCode NoCard = 0xff;

namespace deck {
inline constexpr int RanksPerSuit = 13;
inline constexpr std::array<char16_t, 4> Suits{cards::Spades, cards::Hearts, cards::Clubs, cards::Diamonds};
// The rank characters from the ace down, the ten as "1", as the rules rank them.
inline constexpr std::u16string_view RankChars = u"AKQJ198765432";
// Every card's value, and after them the value of no card (no suit, no rank).
inline constexpr std::array<cards::Card, DeckSize + 1> Values = [] {
  std::array<cards::Card, DeckSize + 1> values{};
  for (int code = 0; code < DeckSize; ++code) {
    values[code] = {Suits[code / RanksPerSuit], RankChars[code % RanksPerSuit], code % RanksPerSuit};
  }
  return values;
}();
}  // namespace deck

// "AS", "10H", ...; "" for NoCard or a code outside the deck.
std::string_view CardName(CardCode code);
std::optional<CardCode> CodeOf(std::string_view name);
// The card value the rules work on, ranked by the standard order.
inline const cards::Card& CardOf(CardCode code) { return deck::Values[code < DeckSize ? code : DeckSize]; }

}  // namespace tt::model
