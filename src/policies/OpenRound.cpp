// SPDX-License-Identifier: MIT
#include "policies/OpenRound.h"

#include <bit>

namespace tt::policies {

using model::CardCode;
using model::Seat;
using model::Seats;

OpenRound OpenRound::From(const model::SeatView& view, const std::array<model::HandCards, Seats>& hands) {
  OpenRound round;
  for (int s = 0; s < Seats; ++s) {
    round.hands[s] = SetOf(hands[s]);
    round.bids[s] = view.bids[s];
    round.won[s] = view.won[s];
  }
  for (int i = 0; i < 3; ++i) round.tally[i] = view.tally[i];
  round.tricksLeft = model::TricksPerRound - view.tricksPlayed;
  const model::Trick& trick = view.trick;
  round.toAct = view.toAct;
  if (view.phase == model::Phase::Bidding) round.toAct = view.roundLeader;
  for (int i = 0; i < trick.count; ++i) {
    const CardCode card = trick.plays[i].card;
    if (i == 0) round.led = card;
    if (i == 0 || Takes(card, round.winning)) {
      round.winning = card;
      round.winner = trick.plays[i].seat;
    }
  }
  round.count = trick.count;
  return round;
}

CardSet OpenRound::Legal() const {
  const CardSet hand = hands[toAct];
  if (count == 0) return hand;
  const CardSet follow = hand & SuitCards(SuitOf(led));
  if (follow) {
    // The human beats with the led suit when it can, unless the trick is trumped.
    const CardSet beating = follow & (Bit(winning) - 1);
    if (toAct == model::HumanSeat && SuitOf(winning) == SuitOf(led) && beating) return beating;
    return follow;
  }
  const CardSet spades = hand & SuitCards(0);
  return spades ? spades : hand;
}

void OpenRound::Play(CardCode card) {
  hands[toAct] &= ~Bit(card);
  if (count == 0) led = card;
  if (count == 0 || Takes(card, winning)) {
    winning = card;
    winner = toAct;
  }
  if (++count < Seats) {
    toAct = model::NextSeat(toAct);
    return;
  }
  ++won[winner];
  if (SuitOf(led) > 0) ++tally[SuitOf(led) - 1];
  --tricksLeft;
  count = 0;
  toAct = winner;
}

CardCode WinningCard(const model::Trick& trick) {
  for (int i = 0; i < trick.count; ++i) {
    if (trick.plays[i].seat == trick.winner) return trick.plays[i].card;
  }
  return model::NoCard;
}

int ClassicBid(CardSet hand) {
  int bid = 0;
  for (int suit = 0; suit < 4; ++suit) {
    bid += std::popcount(hand & (CardSet{3} << (13 * suit)));
  }
  const auto length = [hand](int suit) { return std::popcount(hand & SuitCards(suit)); };
  if (length(0) >= 3 && (length(1) <= 2 || length(2) <= 2 || length(3) <= 2)) ++bid;
  return bid == 0 ? 1 : bid;
}

namespace {

CardCode NthCard(CardSet set, int n) {
  for (int i = 0; i < n; ++i) set &= set - 1;
  return First(set);
}

// The lowest card of the set, if any card of it beats the rank given by the
// code limit (cards below the limit's code outrank it); else the lowest of all.
CardCode LowestBelow(CardSet set, CardSet limit) {
  const CardSet beating = set & limit;
  return Last(beating ? beating : set);
}

// The range is one suit: trump low or over-trump, play out the top card with
// the king (or the ace, except on the last seat), else beat the rank cheaply.
CardCode InSuit(const OpenRound& round, CardSet range) {
  const int suit = SuitOf(First(range));
  const int ledSuit = SuitOf(round.led);
  if (ledSuit != 0 && suit == 0) {
    return SuitOf(round.winning) == 0 ? LowestBelow(range, Bit(round.winning) - 1) : Last(range);
  }
  const bool ace = range & Bit(static_cast<CardCode>(13 * suit));
  const bool king = range & Bit(static_cast<CardCode>(13 * suit + 1));
  if ((ace && round.toAct + 1 <= 3) || king) return First(range);
  if (suit == SuitOf(round.winning)) return LowestBelow(range, Bit(round.winning) - 1);
  if (suit == ledSuit) return LowestBelow(range, Bit(round.led) - 1);
  return Last(range);
}

// Neither the led suit nor spades: throw away by the side suits' lengths.
CardCode Discard(const OpenRound& round, CardSet hand) {
  const int h = std::popcount(hand & SuitCards(1));
  const int c = std::popcount(hand & SuitCards(2));
  const int d = std::popcount(hand & SuitCards(3));
  const std::array<int, 3>& t = round.tally;
  if (t[0] != t[1] || t[1] != t[2]) {
    if (h >= c && h >= d) return Last(hand & SuitCards(1));
    if (c >= h && c >= d) return Last(hand & SuitCards(2));
    return Last(hand & SuitCards(3));
  }
  if (h != c || c != d) return Last(hand);
  // The highest rank; of equal ranks, the one latest in the hand.
  for (int rank = 0; rank < 13; ++rank) {
    for (int suit = 3; suit >= 1; --suit) {
      const CardCode card = static_cast<CardCode>(13 * suit + rank);
      if (hand & Bit(card)) return card;
    }
  }
  return Last(hand);
}

}  // namespace

CardCode ClassicCard(const OpenRound& round, model::Random& random) {
  const CardSet hand = round.hands[round.toAct];
  if (round.count == 0) {
    const int size = std::popcount(hand);
    return NthCard(hand, size == 1 ? 0 : random.Range(0, size));
  }
  CardSet range = hand & SuitCards(SuitOf(round.led));
  if (!range) range = hand & SuitCards(0);
  if (!range) range = hand;
  if (std::popcount(range) == 1) return First(range);
  if (SuitOf(First(range)) == SuitOf(Last(range))) return InSuit(round, range);
  return Discard(round, hand);
}

}  // namespace tt::policies
