#include "model/CardCode.h"

#include <array>
#include <string>
#include <vector>

#include "cards/CardNames.h"

namespace tt::model {

namespace {

struct Deck {
  std::vector<std::string> names = cards::StandardCardsOrder();
  std::array<cards::Card, DeckSize + 1> values{};
  Deck() {
    for (int i = 0; i < DeckSize; ++i) values[i] = cards::ReadCard(names[i]);
  }
};

const Deck& TheDeck() {
  static const Deck deck;
  return deck;
}

}  // namespace

std::string_view CardName(CardCode code) { return code < DeckSize ? std::string_view(TheDeck().names[code]) : ""; }

std::optional<CardCode> CodeOf(std::string_view name) {
  const std::vector<std::string>& names = TheDeck().names;
  for (int i = 0; i < DeckSize; ++i) {
    if (names[i] == name) return static_cast<CardCode>(i);
  }
  return std::nullopt;
}

const cards::Card& CardOf(CardCode code) { return TheDeck().values[code < DeckSize ? code : DeckSize]; }

}  // namespace tt::model
