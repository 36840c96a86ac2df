// SPDX-License-Identifier: MIT
// How long the Hard level takes to decide one move, on one core: every bid and
// card of a Hard seat through seeded whole matches against three Normal seats,
// timed in the thread's own processor time. The goal is 30 ms at the median
// and 100 ms at the 99th percentile. The page's benchmark (bench/web/hard.js)
// times the same decisions in the browser.
#include <benchmark/benchmark.h>

#include <ctime>

#include "arena/HardTimes.h"

namespace {

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void HardDecision(benchmark::State& state) {
  constexpr int Matches = 40;
  tt::arena::DecisionTimes hard;
  for (auto _ : state) hard = tt::arena::TimeHardDecisions(Matches, ThreadMilliseconds);
  state.counters["decisions"] = static_cast<double>(hard.times.size());
  state.counters["median_ms"] = hard.Percentile(0.5);
  state.counters["p99_ms"] = hard.Percentile(0.99);
  state.counters["max_ms"] = hard.Percentile(1.0);
}
BENCHMARK(HardDecision)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
