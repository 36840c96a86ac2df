// SPDX-License-Identifier: MIT
#pragma once
// The game's one random generator. A given seed yields the same deals on every
// machine and library version: the engine's output is fixed by the C++ standard
// and the range reduction is our own, unlike std::uniform_int_distribution.
#include <cstdint>
#include <optional>
#include <random>

#include "platform/devices/Services.h"

namespace tt {

class SeededRandom : public RandomSource {
 public:
  // Without a seed, one is drawn from std::random_device; Seed() tells which, so a
  // reported game can be replayed.
  explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);

  int Range(int minInclusive, int maxExclusive) override;
  std::uint64_t Seed() const { return seed_; }
  std::string State() const override;
  bool Restore(std::string_view state) override;

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace tt
