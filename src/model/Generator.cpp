#include "model/Generator.h"

#include <sstream>

namespace tt::model {

// Rejection sampling: draws below 2^64 mod span are thrown away so that every
// value in the span is hit by exactly as many draws. An empty range draws
// nothing, as the game's generator does not.
int Generator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t rejectBelow = (0 - span) % span;
  std::uint64_t draw = engine_();
  while (draw < rejectBelow) draw = engine_();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

std::string Generator::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool Generator::Restore(std::string_view state) {
  std::istringstream in{std::string(state)};
  std::mt19937_64 read;
  in >> read;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  engine_ = read;
  return true;
}

std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream) {
  std::uint64_t z = runSeed + 0x9e3779b97f4a7c15ull * (stream + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace tt::model
