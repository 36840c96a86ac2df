// SPDX-License-Identifier: MIT
// The match as a value: a copy, the legal moves of the seat to act, one move
// applied (with its view and its policy's choice), and whole matches of four
// classic seats on the model alone, as the arena plays them.
#include <benchmark/benchmark.h>

#include <vector>

#include "arena/MatchPlay.h"
#include "model/Generator.h"
#include "model/SeatView.h"
#include "policies/ClassicPolicy.h"

namespace {

using tt::model::Match;

// Every state one seeded match passes through where a seat is to act.
std::vector<Match> StatesToAct() {
  class Keep final : public tt::arena::MatchWatcher {
   public:
    std::vector<Match> states;
    void BeforeMove(const Match& match, tt::model::Seat, const tt::model::Move&) override { states.push_back(match); }
    void AfterGather(const Match&) override {}
    void AfterRound(const Match&) override {}
  } keep;
  tt::policies::ClassicPolicy classic;
  tt::arena::PlayMatch({&classic, &classic, &classic, &classic}, 1, 0, &keep);
  return keep.states;
}

void CopyTheMatch(benchmark::State& state) {
  const std::vector<Match> states = StatesToAct();
  std::size_t i = 0;
  for (auto _ : state) {
    Match copy = states[i];
    benchmark::DoNotOptimize(copy);
    i = i + 1 == states.size() ? 0 : i + 1;
  }
  state.counters["bytes"] = sizeof(Match);
}
BENCHMARK(CopyTheMatch);

void ListTheLegalMoves(benchmark::State& state) {
  const std::vector<Match> states = StatesToAct();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(states[i].Legal());
    i = i + 1 == states.size() ? 0 : i + 1;
  }
}
BENCHMARK(ListTheLegalMoves);

void ASeatsView(benchmark::State& state) {
  const std::vector<Match> states = StatesToAct();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tt::model::ViewOf(states[i], states[i].toAct()));
    i = i + 1 == states.size() ? 0 : i + 1;
  }
}
BENCHMARK(ASeatsView);

void TheClassicChoice(benchmark::State& state) {
  const std::vector<Match> states = StatesToAct();
  std::vector<tt::model::SeatView> views;
  for (const Match& match : states) views.push_back(tt::model::ViewOf(match, match.toAct()));
  tt::policies::ClassicPolicy classic;
  tt::model::StreamGenerator own(3);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(classic.Choose(views[i], own));
    i = i + 1 == views.size() ? 0 : i + 1;
  }
}
BENCHMARK(TheClassicChoice);

// A copy, its legal moves, and the first of them applied.
void CopyListAndApplyAMove(benchmark::State& state) {
  const std::vector<Match> states = StatesToAct();
  std::size_t i = 0;
  for (auto _ : state) {
    Match copy = states[i];
    const tt::model::Moves legal = copy.Legal();
    benchmark::DoNotOptimize(copy.Apply(copy.toAct(), legal.At(0)));
    i = i + 1 == states.size() ? 0 : i + 1;
  }
}
BENCHMARK(CopyListAndApplyAMove);

// A move as the arena makes it: the seat's view, the classic choice, the move applied.
void ViewChooseAndApplyAMove(benchmark::State& state) {
  const std::vector<Match> states = StatesToAct();
  tt::policies::ClassicPolicy classic;
  tt::model::StreamGenerator own(3);
  std::size_t i = 0;
  for (auto _ : state) {
    Match copy = states[i];
    const tt::model::Seat seat = copy.toAct();
    const tt::model::Move move = classic.Choose(tt::model::ViewOf(copy, seat), own);
    benchmark::DoNotOptimize(copy.Apply(seat, move));
    i = i + 1 == states.size() ? 0 : i + 1;
  }
}
BENCHMARK(ViewChooseAndApplyAMove);

// The table's deal and the start of a match's generator, of the game's own
// kind (the arena's streams are cheaper still).
void DealARound(benchmark::State& state) {
  tt::model::Generator table(5);
  for (auto _ : state) {
    Match match = Match::New();
    benchmark::DoNotOptimize(match.Deal(table));
  }
}
BENCHMARK(DealARound);

void StartTheGenerators(benchmark::State& state) {
  std::uint64_t seed = 0;
  for (auto _ : state) {
    tt::model::Generator table(seed++);
    benchmark::DoNotOptimize(table.Range(0, 52));
  }
}
BENCHMARK(StartTheGenerators);

void WholeMatchesOfFourClassicSeats(benchmark::State& state) {
  tt::policies::ClassicPolicy classic;
  std::uint64_t index = 0;
  for (auto _ : state) benchmark::DoNotOptimize(tt::arena::PlayMatch({&classic, &classic, &classic, &classic}, 1, index++));
  state.counters["matches/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeMatchesOfFourClassicSeats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
