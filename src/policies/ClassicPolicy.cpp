// SPDX-License-Identifier: MIT
#include "policies/ClassicPolicy.h"

#include <optional>

#include "cards/Rules.h"

namespace tt::policies {

namespace {

// The seat's follow run. A computer seat's legal cards are exactly that run;
// the human seat's may be narrower, and the rule picks from the follow run
// wherever it sits.
cards::Range FollowRange(const model::SeatView& view, const cards::SuitCounts& counts, char16_t led) {
  const model::Moves& legal = view.legal;
  if (view.seat == model::HumanSeat || legal.count == 0) return cards::FollowRun(counts, led, view.hand.size).range;
  const int first = view.hand.Find(legal.cards[0]);
  return {first, first + legal.count - 1};
}

}  // namespace

int ClassicPolicy::Bid(const model::SeatView& view, model::Random&) { return cards::BotBid(view.hand.Values()); }

model::CardCode ClassicPolicy::Play(const model::SeatView& view, model::Random& random) {
  const model::HandCards& hand = view.hand;
  if (hand.size == 0) return model::NoCard;
  if (view.trick.Empty()) return hand[hand.size == 1 ? 0 : random.Range(0, hand.size)];
  const cards::SuitCounts counts = hand.Suits();
  const cards::Table table = view.trick.Table();
  const cards::Range range = FollowRange(view, counts, table.led.suit);
  const cards::PickContext context{table, view.seat + 1, view.tally[0], view.tally[1], view.tally[2]};
  return hand[cards::BotPick(hand.Values(), counts, range, context).value_or(range.last)];
}

}  // namespace tt::policies
