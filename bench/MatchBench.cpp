// SPDX-License-Identifier: MIT
// Whole matches headless at 60 frame steps per game second, from the menu to
// the menu again, the human seat played through the screen.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/HeadlessRun.h"

namespace {

void WholeMatches(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    std::ostringstream err;
    tt::HeadlessRunOptions options;
    options.matches = 1;
    options.seed = seed++;
    if (tt::RunMatches(options, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["matches/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeMatches)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
