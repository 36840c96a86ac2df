// SPDX-License-Identifier: MIT
#include "arena/MatchPlay.h"

#include <stdexcept>

#include "model/Generator.h"
#include "model/SeatView.h"

namespace tt::arena {

namespace {
// Plays one match to its end by stepping the model from phase to phase: the table's generator
// feeds the deals, and each seat's policy picks a move from that seat's view. The seeds depend
// only on the run seed and the match index, so no match's generators rest on another's. With four
// seats a match takes five streams: index 2 has stream 10 for the table and 11 to 14 for the
// seats.
constexpr std::uint64_t StreamsPerMatch = 1 + model::Seats;
}  // namespace

std::uint64_t TableSeed(std::uint64_t runSeed, std::uint64_t index) {
  return model::StreamSeed(runSeed, index * StreamsPerMatch);
}

std::uint64_t SeatSeed(std::uint64_t runSeed, std::uint64_t index, model::Seat seat) {
  return model::StreamSeed(runSeed, index * StreamsPerMatch + 1 + seat);
}

model::Match PlayMatch(const SeatPolicies& seats, std::uint64_t runSeed, std::uint64_t index, MatchWatcher* watcher) {
  model::StreamGenerator table(TableSeed(runSeed, index));
  std::array<model::StreamGenerator, model::Seats> own{
      model::StreamGenerator(SeatSeed(runSeed, index, 0)), model::StreamGenerator(SeatSeed(runSeed, index, 1)),
      model::StreamGenerator(SeatSeed(runSeed, index, 2)), model::StreamGenerator(SeatSeed(runSeed, index, 3))};
  model::Match match = model::Match::New();
  for (;;) {
    switch (match.phase()) {
      case model::Phase::Dealing: match.Deal(table); break;
      case model::Phase::Bidding:
      case model::Phase::Playing: {
        const model::Seat seat = match.toAct();
        // Each seat draws from its own generator, so a policy that draws more or fewer numbers
        // does not shift the deals or another seat's draws.
        const model::Move move = seats[seat]->Choose(model::ViewOf(match, seat), own[seat]);
        // Told before Apply, which changes the match; a move that is then refused has been
        // reported too.
        if (watcher) watcher->BeforeMove(match, seat, move);
        // A policy that breaks the rules is a fault of the policy, not a move.
        if (!match.Apply(seat, move).Applied()) throw std::logic_error("a policy chose a move that is not legal");
        break;
      }
      case model::Phase::TrickFull: {
        // Read before Gather changes the state; the full trick is not yet counted in tricksPlayed,
        // hence the + 1.
        const bool lastOfRound = match.state().tricksPlayed + 1 == model::TricksPerRound;
        match.Gather();
        if (watcher) watcher->AfterGather(match);
        if (watcher && lastOfRound) watcher->AfterRound(match);
        break;
      }
      case model::Phase::RoundScored: match.NextRound(); break;
      case model::Phase::MatchOver: return match;
    }
  }
}

}  // namespace tt::arena
