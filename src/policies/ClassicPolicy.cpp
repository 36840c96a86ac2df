#include "policies/ClassicPolicy.h"

#include <optional>

#include "cards/Rules.h"

namespace tt::policies {

int ClassicPolicy::Bid(const model::SeatView& view, model::Random&) { return cards::BotBid(view.hand.Values()); }

model::CardCode ClassicPolicy::Play(const model::SeatView& view, model::Random& random) {
  const model::HandCards& hand = view.hand;
  if (hand.size == 0) return model::NoCard;
  if (view.trick.Empty()) return hand[hand.size == 1 ? 0 : random.Range(0, hand.size)];
  const cards::Hand values = hand.Values();
  const cards::SuitCounts counts = cards::CountSuits(values);
  const cards::Table table = view.trick.Table();
  const cards::Range range = cards::FollowRun(counts, table.led.suit, hand.size).range;
  const cards::PickContext context{table, view.seat + 1, view.tally[0], view.tally[1], view.tally[2]};
  const std::optional<int> pick = cards::BotPick(values, counts, range, context);
  return hand[pick.value_or(range.last)];
}

}  // namespace tt::policies
