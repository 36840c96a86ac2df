// SPDX-License-Identifier: MIT
#include "model/CardCode.h"

namespace tt::model {

namespace {

// Turns card codes into names and back through one table, whose order must match deck::Values:
// code 14 is "KH" here, and there suit 14 / 13 = 1 and rank 14 % 13 = 1, the king of hearts.
constexpr std::array<std::string_view, DeckSize> kNames{
    "AS", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S",
    "AH", "KH", "QH", "JH", "10H", "9H", "8H", "7H", "6H", "5H", "4H", "3H", "2H",
    "AC", "KC", "QC", "JC", "10C", "9C", "8C", "7C", "6C", "5C", "4C", "3C", "2C",
    "AD", "KD", "QD", "JD", "10D", "9D", "8D", "7D", "6D", "5D", "4D", "3D", "2D",
};

}  // namespace

std::string_view CardName(CardCode code) { return code < DeckSize ? kNames[code] : ""; }

std::optional<CardCode> CodeOf(std::string_view name) {
  for (int i = 0; i < DeckSize; ++i) {
    // The match is exact, so "10s" and "1S" both give nullopt.
    if (kNames[i] == name) return static_cast<CardCode>(i);
  }
  return std::nullopt;
}

}  // namespace tt::model
