// SPDX-License-Identifier: MIT
#pragma once
// Every sound of the game, synthesised: short interface and card sounds, and
// two quiet music loops that repeat without a seam.
#include <vector>

#include "platform/paint/SoundRecipe.h"

namespace tt::art {

std::vector<SoundRecipe> GameSounds();

}  // namespace tt::art
