#pragma once
// A seeded generator that draws exactly as the game's own does: the engine's
// output is fixed by the C++ standard and the range reduction is the game's,
// so a seed gives the same deals here as at the table.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "model/Random.h"

namespace tt::model {

class Generator final : public Random {
 public:
  explicit Generator(std::uint64_t seed) : engine_(seed) {}

  int Range(int minInclusive, int maxExclusive) override;
  std::string State() const;
  // False, and nothing changed, for text that is not a state of the engine.
  bool Restore(std::string_view state);

 private:
  std::mt19937_64 engine_;
};

// A seed for one of many independent streams drawn from one run's seed
// (splitmix64 over both), so match n plays the same whichever worker plays it.
std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream);

}  // namespace tt::model
