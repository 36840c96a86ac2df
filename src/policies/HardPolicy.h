#pragma once
// The strongest level: it imagines many deals of the cards it cannot see that
// agree with everything its view has shown, plays each of its candidate moves
// out to the end of the round on every such deal (the other seats, and its
// own later turns, by the table's computer seat), and takes the move whose
// rounds end best for it. It bids by the same deals: the bid that scores
// best over the tricks its imagined rounds give it.
#include "policies/OpenRound.h"
#include "policies/Policy.h"

namespace tt::policies {

class HardPolicy final : public Policy {
 public:
  // Play-outs for one card decision, shared among the candidate cards; the
  // table's level uses the default, tests a lighter search of the same kind.
  static constexpr int DefaultPlayouts = 6000;
  explicit HardPolicy(int playouts = DefaultPlayouts) : playouts_(playouts) {}

  int Bid(const model::SeatView& view, model::Random& random) override;
  model::CardCode Play(const model::SeatView& view, model::Random& random) override;

  // What each candidate card came to, on the deals of the last Play: the
  // average worth of its rounds, for the coach's reasons.
  struct Weighed {
    model::CardCode card = model::NoCard;
    double worth = 0;
  };
  const std::array<Weighed, model::TricksPerRound>& LastWeighed() const { return weighed_; }
  int LastWeighedCount() const { return weighedCount_; }

 private:
  int playouts_;
  std::array<Weighed, model::TricksPerRound> weighed_{};
  int weighedCount_ = 0;
};

// How good a finished round is for the seat, in tenths of a point: its own
// score against the other seats', and in the match's last round whether it
// wins the match.
double RoundWorth(const model::SeatView& view, const OpenRound& round, model::Seat seat);

}  // namespace tt::policies
