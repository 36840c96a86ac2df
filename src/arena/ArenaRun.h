// SPDX-License-Identifier: MIT
#pragma once
// A run of the arena: the matches played by a pool of threads in blocks, each
// match's line written in match order, and the summary per seat: match wins,
// the mean total, and a 95% Wilson score interval of the share of wins. Every
// match has one winner by the table's rule (the human on a tie for first,
// then the lowest-numbered seat), so the shares add up to one.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "arena/ArenaOptions.h"

namespace tt::arena {

struct SeatResult {
  std::int64_t wins = 0;
  // The sum of the seat's final totals, in tenths.
  std::int64_t totalTenths = 0;
};

struct ArenaResult {
  std::int64_t matches = 0;
  std::array<SeatResult, model::Seats> seats{};
};

struct Interval {
  double low = 0;
  double high = 0;
};
// The 95% Wilson score interval of a share of successes out of trials.
Interval WilsonInterval(std::int64_t successes, std::int64_t trials);

// Plays the matches of the options with that seed; lines, unless quiet, go to out.
ArenaResult PlayArena(const ArenaOptions& options, std::uint64_t seed, std::ostream* out);
std::string Summary(const ArenaOptions& options, std::uint64_t seed, const ArenaResult& result);

// The program: returns 0, or 2 for flags it cannot use.
int RunArena(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tt::arena
