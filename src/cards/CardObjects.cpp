// SPDX-License-Identifier: MIT
#include "cards/CardObjects.h"

#include "platform/scene/GameObject.h"

namespace tt::cards {

// Reads scene objects into card values for the rules. A hand keeps its length and order, a gone
// object included, so a position in the values is the same position in the object list.
Card ReadCard(const ObjectRef& card, const std::vector<char16_t>& rankOrder) {
  const GameObject* object = card.Get();
  return object ? ReadCard(object->Name(), rankOrder) : Card{};
}

Hand ReadHand(const std::vector<ObjectRef>& cards, const std::vector<char16_t>& rankOrder) {
  Hand hand;
  hand.reserve(cards.size());
  for (const ObjectRef& card : cards) hand.push_back(ReadCard(card, rankOrder));
  return hand;
}

void CountSuitsInto(const std::vector<ObjectRef>& hand, int& s, int& h, int& c, int& d) {
  // Suits alone are counted, so any rank order will do.
  const SuitCounts counts = CountSuits(ReadHand(hand, {}));
  // The counters are overwritten, not added to; gone cards count in no suit.
  s = counts.s;
  h = counts.h;
  c = counts.c;
  d = counts.d;
}

}  // namespace tt::cards
