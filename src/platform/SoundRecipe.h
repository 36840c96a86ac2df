#pragma once
// How to make one named sound clip: mono samples in [-1, 1] at the given rate.
#include <functional>
#include <string>
#include <vector>

namespace tt {

struct SoundRecipe {
  std::string name;
  // Long clips (music) are made in the background; the game starts without them.
  bool background = false;
  std::function<std::vector<float>(int sampleRate)> synthesise;
};

}  // namespace tt
