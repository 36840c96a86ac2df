// SPDX-License-Identifier: MIT
#include "policies/HiddenHands.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tt::policies {

using model::CardCode;
using model::Seat;
using model::Seats;

CardSet SetOf(const model::HandCards& hand) {
  CardSet set = 0;
  for (const CardCode card : hand) set |= Bit(card);
  return set;
}

namespace {

// The cards of the suit that rank above the card (lower codes rank higher).
CardSet Above(CardCode card) { return SuitCards(SuitOf(card)) & (Bit(card) - 1); }

// What one card played to a trick shows about its seat's hand, given the led
// card and the card winning before it.
CardSet RuledOutBy(Seat seat, CardCode card, CardCode led, CardCode winning) {
  const int ledSuit = SuitOf(led);
  if (SuitOf(card) != ledSuit) {
    CardSet none = SuitCards(ledSuit);
    if (SuitOf(card) != 0) none |= SuitCards(0);
    return none;
  }
  // The human's seat beats with the led suit whenever it can, unless the
  // trick has been trumped; a card that lets the winner stand shows it had
  // nothing higher of the suit.
  const bool untrumped = SuitOf(winning) == ledSuit;
  if (seat == model::HumanSeat && untrumped && card > winning) return Above(winning);
  return 0;
}

bool Beats(CardCode card, CardCode winning) {
  if (SuitOf(card) == SuitOf(winning)) return card < winning;
  return SuitOf(card) == 0;
}

}  // namespace

HiddenHands ReadHidden(const model::SeatView& view) {
  HiddenHands hidden;
  CardSet played = 0;
  std::vector<model::Play> plays;
  for (int i = 0; i < model::DeckSize; ++i) {
    if (view.playedBy[i] != model::NoSeat) played |= Bit(static_cast<CardCode>(i));
  }
  const int count = std::popcount(played);
  for (int i = 0; i < count; i += 4) {
    const CardCode led = view.playOrder[i];
    CardCode winning = led;
    for (int j = i + 1; j < std::min(i + 4, count); ++j) {
      const CardCode card = view.playOrder[j];
      const Seat seat = view.playedBy[card];
      hidden.ruledOut[seat] |= RuledOutBy(seat, card, led, winning);
      if (Beats(card, winning)) winning = card;
    }
  }
  const CardSet deck = (CardSet{1} << model::DeckSize) - 1;
  hidden.unseen = deck & ~played & ~SetOf(view.hand);
  for (int s = 0; s < Seats; ++s) hidden.sizes[s] = s == view.seat ? 0 : view.handSizes[s];
  return hidden;
}

namespace {

using Deal = std::array<CardSet, Seats>;

// One draw: the cards fewest seats may hold are placed first, each with a
// seat that may hold it, chosen in proportion to the room it has left.
bool DrawOnce(const HiddenHands& hidden, Seat viewer, model::Random& random, Deal& deal) {
  std::array<int, Seats> room = hidden.sizes;
  std::vector<CardCode> cards;
  for (CardSet rest = hidden.unseen; rest; rest &= rest - 1) cards.push_back(static_cast<CardCode>(std::countr_zero(rest)));
  for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) std::swap(cards[i], cards[random.Range(0, i + 1)]);
  const auto seatsFor = [&](CardCode card) {
    int n = 0;
    for (int s = 0; s < Seats; ++s) n += s != viewer && !(hidden.ruledOut[s] & Bit(card));
    return n;
  };
  std::stable_sort(cards.begin(), cards.end(), [&](CardCode a, CardCode b) { return seatsFor(a) < seatsFor(b); });
  deal = {};
  for (const CardCode card : cards) {
    int total = 0;
    for (int s = 0; s < Seats; ++s) {
      if (s != viewer && !(hidden.ruledOut[s] & Bit(card))) total += room[s];
    }
    if (total == 0) return false;
    int pick = random.Range(0, total);
    for (int s = 0; s < Seats; ++s) {
      if (s == viewer || (hidden.ruledOut[s] & Bit(card))) continue;
      if (pick < room[s]) {
        deal[s] |= Bit(card);
        --room[s];
        break;
      }
      pick -= room[s];
    }
  }
  return true;
}

// Every card in turn to the first seat that may take it, going back when a
// card has nowhere to go; only for views the draws keep failing on.
bool Search(const std::vector<CardCode>& cards, std::size_t next, const HiddenHands& hidden, Seat viewer,
            std::array<int, Seats>& room, Deal& deal) {
  if (next == cards.size()) return true;
  const CardCode card = cards[next];
  for (int s = 0; s < Seats; ++s) {
    if (s == viewer || room[s] == 0 || (hidden.ruledOut[s] & Bit(card))) continue;
    --room[s];
    deal[s] |= Bit(card);
    if (Search(cards, next + 1, hidden, viewer, room, deal)) return true;
    deal[s] &= ~Bit(card);
    ++room[s];
  }
  return false;
}

model::HandCards HandOf(CardSet set) {
  model::HandCards hand;
  for (; set; set &= set - 1) hand.cards[hand.size++] = static_cast<CardCode>(std::countr_zero(set));
  return hand;
}

}  // namespace

std::array<model::HandCards, Seats> SampleHands(const model::SeatView& view, const HiddenHands& hidden,
                                                model::Random& random) {
  constexpr int Draws = 24;
  Deal deal{};
  bool dealt = false;
  for (int i = 0; i < Draws && !dealt; ++i) dealt = DrawOnce(hidden, view.seat, random, deal);
  if (!dealt) {
    std::vector<CardCode> cards;
    for (CardSet rest = hidden.unseen; rest; rest &= rest - 1) cards.push_back(static_cast<CardCode>(std::countr_zero(rest)));
    std::array<int, Seats> room = hidden.sizes;
    deal = {};
    Search(cards, 0, hidden, view.seat, room, deal);
  }
  std::array<model::HandCards, Seats> hands;
  for (int s = 0; s < Seats; ++s) hands[s] = s == view.seat ? view.hand : HandOf(deal[s]);
  return hands;
}

}  // namespace tt::policies
