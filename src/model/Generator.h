// SPDX-License-Identifier: MIT
#pragma once
// A seeded generator that draws exactly as the game's own does: the engine's
// output is fixed by the C++ standard and the range reduction is the game's,
// so a seed gives the same deals here as at the table.
#include <cstdint>
#include <random>

#include "model/Random.h"

namespace tt::model {

// A value in [minInclusive, maxExclusive) from an engine of 64-bit draws, by
// rejection sampling: draws below 2^64 mod span are thrown away so that every
// value in the span is hit by exactly as many draws. That bound is below the
// span, so it is worked out only for a draw that small, which almost never
// comes. An empty range draws nothing, as the game's generator does not.
template <class Engine>
int DrawInRange(Engine& engine, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t draw = engine();
  if (draw < span) {
    const std::uint64_t rejectBelow = (0 - span) % span;
    while (draw < rejectBelow) draw = engine();
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

class Generator final : public Random {
 public:
  explicit Generator(std::uint64_t seed) : engine_(seed) {}

  int Range(int minInclusive, int maxExclusive) override { return DrawInRange(engine_, minInclusive, maxExclusive); }

 private:
  std::mt19937_64 engine_;
};

// A generator of eight bytes that starts at once and draws several times as
// fast (splitmix64), for the arena's streams: a match's deals and each seat's
// policy need only be repeatable, not the game's own draws.
class StreamGenerator final : public Random {
 public:
  explicit StreamGenerator(std::uint64_t seed) : state_(seed) {}

  int Range(int minInclusive, int maxExclusive) override {
    const auto next = [this] { return Mix(state_ += 0x9e3779b97f4a7c15ull); };
    return DrawInRange(next, minInclusive, maxExclusive);
  }
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// A seed for one of many independent streams drawn from one run's seed
// (splitmix64 over both), so match n plays the same whichever worker plays it.
std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream);

}  // namespace tt::model
