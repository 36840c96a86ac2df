// SPDX-License-Identifier: MIT
#include "policies/HardPolicy.h"

#include <algorithm>
#include <bit>

#include "cards/Rules.h"

namespace tt::policies {

using model::CardCode;
using model::Seat;
using model::Seats;

namespace {

// Every candidate card is played out on at least a 37th of the play-outs'
// number of deals, however many cards share them; a bid plays out a tenth of
// that number of deals, one round each.
constexpr int FewestDealsShare = 37;
constexpr int BiddingShare = 10;

int Score(int bid, int won) { return cards::Tenths(cards::RoundScore(bid, won)); }

void PlayOut(OpenRound& round, model::Random& random) {
  while (!round.Over()) round.Play(ClassicCard(round, random));
}

}  // namespace

double RoundWorth(const model::SeatView& view, const OpenRound& round, Seat seat) {
  std::array<int, Seats> total{};
  for (int s = 0; s < Seats; ++s) total[s] = view.totals[s] + Score(round.bids[s], round.won[s]);
  int best = -100000;
  int others = 0;
  for (int s = 0; s < Seats; ++s) {
    if (s == seat) continue;
    best = std::max(best, total[s]);
    others += Score(round.bids[s], round.won[s]);
  }
  const int mine = Score(round.bids[seat], round.won[seat]);
  if (view.round == model::RoundsPerMatch) {
    const bool wins = model::MatchWinner({total[0], total[1], total[2], total[3]}) == seat;
    return (wins ? 1000.0 : 0.0) + (total[seat] - best);
  }
  return mine - others / 3.0;
}

// Every seat follows by the table's full rule, beating the winning card with
// the led suit whenever it can: the human's seat must, and the levels keep
// the rule in the computer seats too, as the table's computer seat does by
// its way of picking.
HardSearch::HardSearch(const model::SeatView& view, int playouts) : view_(view), hidden_(ReadHidden(view)) {
  if (!view_.legal.bidding && view_.legal.count > 0) view_.legal = model::LegalCards(view_.hand, view_.trick, true);
  const int count = view_.legal.count;
  // A single card, or none, needs no search.
  deals_ = count <= 1 ? 0 : std::max({1, playouts / FewestDealsShare, playouts / count});
}

bool HardSearch::Step(model::Random& random, int playouts) {
  const model::Moves& legal = view_.legal;
  const int deals = std::max(1, playouts / std::max(1, static_cast<int>(legal.count)));
  for (int d = 0; d < deals && !Done(); ++d, ++dealsDone_) {
    const OpenRound start = OpenRound::From(view_, SampleHands(view_, hidden_, random));
    for (int i = 0; i < legal.count; ++i) {
      OpenRound round = start;
      round.Play(legal.cards[i]);
      PlayOut(round, random);
      worth_[i] += RoundWorth(view_, round, view_.seat);
    }
  }
  return Done();
}

CardCode HardSearch::Best() const {
  const model::Moves& legal = view_.legal;
  if (legal.count == 0) return model::NoCard;
  int best = 0;
  for (int i = 1; i < legal.count; ++i) {
    if (worth_[i] > worth_[best]) best = i;
  }
  return legal.cards[best];
}

CardCode HardPolicy::Play(const model::SeatView& view, model::Random& random) {
  HardSearch search(view, playouts_);
  while (!search.Step(random, 1 << 20)) {
  }
  return search.Best();
}

int HardPolicy::Bid(const model::SeatView& view, model::Random& random) {
  const model::Moves& legal = view.legal;
  const int lowest = legal.lowestBid;
  const int highest = legal.highestBid;
  std::array<double, model::HighestBid + 1> worth{};
  const HiddenHands hidden = ReadHidden(view);
  for (int d = 0; d < std::max(1, playouts_ / BiddingShare); ++d) {
    OpenRound round = OpenRound::From(view, SampleHands(view, hidden, random));
    // The seats still to bid bid as the table's computer seats do.
    for (Seat s = model::NextSeat(view.seat); s != view.roundLeader; s = model::NextSeat(s)) {
      round.bids[s] = ClassicBid(round.hands[s]);
    }
    PlayOut(round, random);
    for (int bid = lowest; bid <= highest; ++bid) {
      round.bids[view.seat] = bid;
      worth[bid] += RoundWorth(view, round, view.seat);
    }
  }
  int best = lowest;
  for (int bid = lowest; bid <= highest; ++bid) {
    if (worth[bid] > worth[best]) best = bid;
  }
  return best;
}

}  // namespace tt::policies
