#pragma once
// Everything the game draws and plays, as recipes for the backend to make at start-up.
#include <vector>

#include "platform/PictureRecipe.h"
#include "platform/SoundRecipe.h"

namespace tt::art {

std::vector<PictureRecipe> GamePictures();

}  // namespace tt::art
