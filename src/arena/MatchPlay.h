// SPDX-License-Identifier: MIT
#pragma once
// One whole match on the model, each seat's moves chosen by its policy from
// its own view with its own generator; the table's draws (the first leader
// and the deals, drawn as the table draws them) come from the match's own.
#include <array>
#include <cstdint>

#include "model/Match.h"
#include "policies/Policy.h"

namespace tt::arena {

// Told of every step, for a record of the match; the arena's plain runs have none.
class MatchWatcher {
 public:
  virtual ~MatchWatcher() = default;
  // The match just before the seat's move and the move it chose.
  virtual void BeforeMove(const model::Match& match, model::Seat seat, const model::Move& move) = 0;
  // The match just after a trick was gathered.
  virtual void AfterGather(const model::Match& match) = 0;
  // The match just after a round was scored.
  virtual void AfterRound(const model::Match& match) = 0;
};

using SeatPolicies = std::array<policies::Policy*, model::Seats>;

// The generators of match number index of a run with that seed: the table's
// and then one per seat, each its own stream.
std::uint64_t TableSeed(std::uint64_t runSeed, std::uint64_t index);
std::uint64_t SeatSeed(std::uint64_t runSeed, std::uint64_t index, model::Seat seat);

// Every match opens on a fresh store: no previous first leader is excluded.
model::Match PlayMatch(const SeatPolicies& seats, std::uint64_t runSeed, std::uint64_t index,
                       MatchWatcher* watcher = nullptr);

}  // namespace tt::arena
