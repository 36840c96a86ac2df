// SPDX-License-Identifier: MIT
#pragma once
// How long the Hard level takes to decide: every bid and card of a Hard seat
// through seeded whole matches against three Normal seats, the Hard seat
// going round the table, each decision timed by the clock it is given. The
// desktop benchmark times it in the thread's processor time, the page in the
// browser's own clock.
#include <vector>

namespace tt::arena {

// Milliseconds since any fixed moment.
using MillisecondClock = double (*)();

struct DecisionTimes {
  // Every decision's milliseconds, in the order they were made.
  std::vector<double> times;

  // The time at or below which that share of the decisions fall (0.5 the median, 1 the longest).
  double Percentile(double share) const;
};

// Matches is rounded down to a whole number per seat; they are the first of
// the arena's run with seed 23, so every build times the same positions.
DecisionTimes TimeHardDecisions(int matches, MillisecondClock clock);

}  // namespace tt::arena
