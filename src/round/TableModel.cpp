#include "round/TableModel.h"

#include "platform/GameObject.h"

namespace tt {

model::CardCode CodeOfCard(const ObjectRef& card) {
  const GameObject* object = card.Get();
  if (!object) return model::NoCard;
  return model::CodeOf(object->Name()).value_or(model::NoCard);
}

model::HandCards HandOf(const std::vector<ObjectRef>& cards) {
  model::HandCards hand;
  for (const ObjectRef& card : cards) hand.Insert(CodeOfCard(card));
  return hand;
}

std::string Mismatch(const model::Match& match, const TableAtRest& table) {
  const model::MatchState& s = match.state();
  for (int seat = 0; seat < model::Seats; ++seat) {
    if (!(s.hands[seat] == table.hands[seat])) return "the hand of seat " + std::to_string(seat + 1);
  }
  if (s.tricksPlayed != table.tricksPlayed) return "the tricks played";
  for (std::size_t suit = 0; suit < table.tally.size(); ++suit) {
    if (s.tally[suit] != table.tally[suit]) return "the led-suit tally";
  }
  if (s.toAct != model::NoSeat && s.toAct + 1 != table.leader) return "the seat to act";
  return "";
}

}  // namespace tt
