// SPDX-License-Identifier: MIT
#pragma once
// How to make one named sound clip: mono samples in [-1, 1] at the given rate.
// Clips are made in the background, so the game starts without waiting for them.
#include <functional>
#include <string>
#include <vector>

namespace tt {

struct SoundRecipe {
  std::string name;
  std::function<std::vector<float>(int sampleRate)> synthesise;
  // Made only when first played (a long music track): a session makes, and
  // holds in memory, only the tracks it plays.
  bool onDemand = false;
};

}  // namespace tt
