// SPDX-License-Identifier: MIT
#include "platform/devices/SeededRandom.h"

#include <sstream>

namespace tt {
namespace {

std::uint64_t FreshSeed() {
  std::random_device device;
  std::uint64_t high = device();
  return (high << 32) ^ device();
}

}  // namespace

SeededRandom::SeededRandom(std::optional<std::uint64_t> seed)
    : seed_(seed.value_or(FreshSeed())), engine_(seed_) {}

// Rejection sampling: draws below 2^64 mod span are thrown away so that every
// value in the span is hit by exactly as many draws, with no modulo bias.
int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t rejectBelow = (0 - span) % span;
  std::uint64_t draw = engine_();
  while (draw < rejectBelow) draw = engine_();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

// The standard fixes the engine's text form, so a state saved on one machine
// reads back on any other.
std::string SeededRandom::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool SeededRandom::Restore(std::string_view state) {
  std::istringstream in{std::string(state)};
  std::mt19937_64 read;
  in >> read;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  engine_ = read;
  return true;
}

}  // namespace tt
