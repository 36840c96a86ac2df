// SPDX-License-Identifier: MIT
#include "arena/HardTimes.h"

#include <algorithm>

#include "arena/MatchPlay.h"
#include "policies/ClassicPolicy.h"
#include "policies/HardPolicy.h"

namespace tt::arena {

namespace {

// Hard in the seat under test, its every decision timed.
class TimedHard final : public policies::Policy {
 public:
  // Keeps a reference to the caller's vector, which must outlive this policy.
  TimedHard(MillisecondClock clock, std::vector<double>& times) : clock_(clock), times_(times) {}

  int Bid(const model::SeatView& view, model::Random& random) override {
    const double start = clock_();
    const int bid = hard_.Bid(view, random);
    // The clock is read before the vector grows, so storing a time is not counted in that
    // decision.
    times_.push_back(clock_() - start);
    return bid;
  }
  model::CardCode Play(const model::SeatView& view, model::Random& random) override {
    const double start = clock_();
    const model::CardCode card = hard_.Play(view, random);
    times_.push_back(clock_() - start);
    return card;
  }

 private:
  MillisecondClock clock_;
  std::vector<double>& times_;
  policies::HardPolicy hard_;
};

}  // namespace

double DecisionTimes::Percentile(double share) const {
  if (times.empty()) return 0;
  // Sorts a copy, because the member keeps the order in which decisions were made.
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  // The share must lie from 0 to 1. The index is rounded down: with 4 times, 0.5 gives 1.5 and so
  // picks the second smallest.
  return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

DecisionTimes TimeHardDecisions(int matches, MillisecondClock clock) {
  constexpr std::uint64_t Seed = 23;
  DecisionTimes result;
  TimedHard hard(clock, result.times);
  policies::ClassicPolicy normal;
  for (int seat = 0; seat < model::Seats; ++seat) {
    // Built afresh for each seat, so the seat tested before goes back to the normal policy.
    SeatPolicies seats{&normal, &normal, &normal, &normal};
    seats[seat] = &hard;
    // With 10 matches each seat gets 2. The index restarts at 0, so each seat is timed on the same
    // match numbers.
    for (int i = 0; i < matches / model::Seats; ++i) PlayMatch(seats, Seed, static_cast<std::uint64_t>(i));
  }
  return result;
}

}  // namespace tt::arena
