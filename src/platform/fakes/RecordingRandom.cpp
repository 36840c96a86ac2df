// SPDX-License-Identifier: MIT
#include "platform/fakes/RecordingRandom.h"

#include <stdexcept>
#include <string>

namespace tt {

// Answers from a queue of scripted results first, and from the seeded generator once the queue is
// empty. A scripted answer does not advance the generator. Range records the bounds and the result
// on both paths.
RecordingRandom::RecordingRandom(std::uint64_t seed) : generator_(seed) {}

void RecordingRandom::Script(std::initializer_list<int> results) {
  script_.insert(script_.end(), results.begin(), results.end());
}

int RecordingRandom::Range(int minInclusive, int maxExclusive) {
  int result = script_.empty() ? generator_.Range(minInclusive, maxExclusive)
                               : Scripted(minInclusive, maxExclusive);
  calls_.push_back({minInclusive, maxExclusive, result});
  return result;
}

// An empty range can only ever answer its minimum, so that is all a script may give it.
int RecordingRandom::Scripted(int minInclusive, int maxExclusive) {
  int result = script_.front();
  // For [2, 5) a script may give 2, 3 or 4; for [3, 3) only 3.
  bool fits = maxExclusive <= minInclusive ? result == minInclusive
                                           : result >= minInclusive && result < maxExclusive;
  if (!fits) {
    // Thrown before the pop and before Range records the call, so the misfit stays at the front.
    throw std::logic_error("scripted random result " + std::to_string(result) + " is outside [" +
                           std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
  }
  script_.pop_front();
  return result;
}

}  // namespace tt
