// How long the Hard level takes to decide one move, on one core: every bid and
// card of a Hard seat through seeded whole matches against three Normal seats,
// timed in the thread's own processor time. The goal is 30 ms at the median
// and 100 ms at the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "arena/MatchPlay.h"
#include "policies/ClassicPolicy.h"
#include "policies/HardPolicy.h"

namespace {

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Hard in the seat under test, its every decision timed.
class TimedHard final : public tt::policies::Policy {
 public:
  std::vector<double> times;
  int Bid(const tt::model::SeatView& view, tt::model::Random& random) override {
    const double start = ThreadMilliseconds();
    const int bid = hard_.Bid(view, random);
    times.push_back(ThreadMilliseconds() - start);
    return bid;
  }
  tt::model::CardCode Play(const tt::model::SeatView& view, tt::model::Random& random) override {
    const double start = ThreadMilliseconds();
    const tt::model::CardCode card = hard_.Play(view, random);
    times.push_back(ThreadMilliseconds() - start);
    return card;
  }

 private:
  tt::policies::HardPolicy hard_;
};

double Percentile(std::vector<double> times, double p) {
  std::sort(times.begin(), times.end());
  return times[static_cast<std::size_t>(p * static_cast<double>(times.size() - 1))];
}

void HardDecision(benchmark::State& state) {
  constexpr int Matches = 40;
  TimedHard hard;
  tt::policies::ClassicPolicy normal;
  for (auto _ : state) {
    for (int seat = 0; seat < tt::model::Seats; ++seat) {
      tt::arena::SeatPolicies seats{&normal, &normal, &normal, &normal};
      seats[seat] = &hard;
      for (int i = 0; i < Matches / tt::model::Seats; ++i) tt::arena::PlayMatch(seats, 23, i);
    }
  }
  state.counters["decisions"] = static_cast<double>(hard.times.size());
  state.counters["median_ms"] = Percentile(hard.times, 0.5);
  state.counters["p99_ms"] = Percentile(hard.times, 0.99);
  state.counters["max_ms"] = Percentile(hard.times, 1.0);
}
BENCHMARK(HardDecision)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
