#pragma once
// A card of the deck as one byte: its place in the order of a sorted hand
// (spades, hearts, clubs, diamonds, each from the ace down), so a hand kept
// in ascending codes lies exactly as the table sorts it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/Card.h"

namespace tt::model {

using CardCode = std::uint8_t;
inline constexpr int DeckSize = 52;
inline constexpr CardCode NoCard = 0xff;

// "AS", "10H", ...; "" for NoCard or a code outside the deck.
std::string_view CardName(CardCode code);
std::optional<CardCode> CodeOf(std::string_view name);
// The card value the rules work on, ranked by the standard order.
const cards::Card& CardOf(CardCode code);

}  // namespace tt::model
