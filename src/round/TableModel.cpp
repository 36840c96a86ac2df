// SPDX-License-Identifier: MIT
#include "round/TableModel.h"

#include <array>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace tt {

namespace {

constexpr std::string_view kSuits = "SHCD";
constexpr std::array<std::string_view, 13> kRanks{"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};

}  // namespace

// Read from the name's rank and suit letter: the table asks this for every
// card of every hand after each trick, so it does not search the deck's names.
model::CardCode CodeOfCard(const ObjectRef& card) {
  const GameObject* object = card.Get();
  if (!object || object->Name().size() < 2) return model::NoCard;
  const std::string_view name = object->Name();
  const std::size_t suit = kSuits.find(name.back());
  const std::string_view rank = name.substr(0, name.size() - 1);
  for (std::size_t r = 0; suit != std::string_view::npos && r < kRanks.size(); ++r) {
    if (kRanks[r] == rank) return static_cast<model::CardCode>(suit * kRanks.size() + r);
  }
  return model::NoCard;
}

model::HandCards HandOf(const std::vector<ObjectRef>& cards) {
  model::HandCards hand;
  for (const ObjectRef& card : cards) hand.Insert(CodeOfCard(card));
  return hand;
}

std::string Mismatch(const model::Match& match, const TableAtRest& table) {
  const model::MatchState& s = match.state();
  for (int seat = 0; seat < model::Seats; ++seat) {
    const bool same = table.hands ? s.hands[seat] == (*table.hands)[seat] : s.hands[seat].size == table.handSizes[seat];
    if (!same) return "the hand of seat " + std::to_string(seat + 1);
  }
  if (s.tricksPlayed != table.tricksPlayed) return "the tricks played";
  for (std::size_t suit = 0; suit < table.tally.size(); ++suit) {
    if (s.tally[suit] != table.tally[suit]) return "the led-suit tally";
  }
  if (s.toAct != model::NoSeat && s.toAct + 1 != table.leader) return "the seat to act";
  return "";
}

}  // namespace tt
