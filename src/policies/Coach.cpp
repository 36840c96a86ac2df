// SPDX-License-Identifier: MIT
#include "policies/Coach.h"

#include <bit>

#include "cards/Card.h"
#include "cards/CardNames.h"
#include "cards/Rules.h"

namespace tt::policies {

using model::CardCode;

namespace {

// Turns a seat's view into a hint: the hard policy picks the bid or the card, and a card then gets
// a sentence built from the view alone. The reason is thus worked out after the choice, not taken
// from the search. An empty trick is explained by the higher cards still out, any other by whether
// the card takes it from the winning one.
const char* SuitWord(int suit) {
  static constexpr const char* Words[] = {"spade", "heart", "club", "diamond"};
  return Words[suit];
}

const char* RankWord(CardCode card) {
  // Ordered by code within a suit, ace first: card 14 gives 14 % 13 = 1, the king.
  static constexpr const char* Words[] = {"ace",  "king", "queen", "jack",  "ten",   "nine", "eight",
                                          "seven", "six",  "five",  "four", "three", "two"};
  return Words[card % 13];
}

std::string CardWords(CardCode card) { return std::string(RankWord(card)) + " of " + SuitWord(SuitOf(card)) + "s"; }

// The cards nobody has played yet and the seat does not hold.
CardSet Outstanding(const model::SeatView& view) {
  CardSet out = 0;
  for (int i = 0; i < model::DeckSize; ++i) {
    if (view.playedBy[i] == model::NoSeat) out |= Bit(static_cast<CardCode>(i));
  }
  return out & ~SetOf(view.hand);
}

bool BidMade(const model::SeatView& view) { return view.won[view.seat] >= view.bids[view.seat]; }

std::string WhyLead(const model::SeatView& view, CardCode card) {
  const int suit = SuitOf(card);
  // Lower codes rank higher, so the mask keeps the codes below the card: for the ten of hearts,
  // 17, it leaves 13 to 16, ace to jack.
  const CardSet higher = Outstanding(view) & SuitCards(suit) & (Bit(card) - 1);
  if (!higher) return "Lead the " + CardWords(card) + ": it is the highest " + SuitWord(suit) + " left";
  if (std::popcount(higher) == 1) {
    return "Lead the " + CardWords(card) + ": only the " + RankWord(First(higher)) + " is higher";
  }
  // Two or more higher cards are out by now, so the lead may well lose; a spade still in hand is
  // the better thing to mention.
  if (suit != 0 && (SetOf(view.hand) & SuitCards(0))) return "Keep your spades: lead the " + CardWords(card);
  return "Lead the " + CardWords(card) + " and keep your high cards";
}

std::string WhyFollow(const model::SeatView& view, CardCode card) {
  const CardCode winning = WinningCard(view.trick);
  const int ledSuit = SuitOf(view.trick.plays[0].card);
  const int suit = SuitOf(card);
  const CardSet legal = [&] {
    CardSet set = 0;
    for (const CardCode c : view.legal) set |= Bit(c);
    return set;
  }();
  if (Takes(card, winning)) {
    CardSet takers = 0;
    for (CardSet rest = legal & SuitCards(suit); rest; rest &= rest - 1) {
      const CardCode c = First(rest);
      if (Takes(c, winning)) takers |= Bit(c);
    }
    // The highest code is the lowest card. The card must be among the legal ones, since Last needs
    // a set that is not empty.
    const bool lowest = card == Last(takers);
    // A card outside the led suit takes a trick only as a spade, so this is always a trump.
    if (suit != ledSuit) return lowest ? "Trump it with your lowest spade that wins" : "Trump it with the " + CardWords(card);
    if (lowest) {
      return std::string("Win the trick with the lowest ") + SuitWord(suit) + " that beats the " + RankWord(winning);
    }
    return "Take the trick with the " + CardWords(card) + ": the lower ones may be beaten";
  }
  if (BidMade(view)) return std::string("You have your bid: let the ") + RankWord(winning) + " take this one";
  // A spade too low to over-trump skips this line and gets the last reason.
  if (suit != ledSuit && suit != 0) return std::string("Throw the low ") + SuitWord(suit) + ": it could not win";
  return std::string("Play low: the ") + RankWord(winning) + " takes this trick anyway";
}

}  // namespace

std::string WhyCard(const model::SeatView& view, CardCode card) {
  if (view.trick.Empty()) return WhyLead(view, card);
  return WhyFollow(view, card);
}

Hint HintFor(const model::SeatView& view, model::Random& random, HardPolicy& hard) {
  if (view.phase == model::Phase::Bidding) return {model::Move::MakeBid(hard.Bid(view, random)), {}};
  const CardCode card = hard.Play(view, random);
  return {model::Move::PlayCard(card), WhyCard(view, card)};
}

}  // namespace tt::policies
