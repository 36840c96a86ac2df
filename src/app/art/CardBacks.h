#pragma once
// The three card-back designs: a blue lattice, red rings and green stripes with
// a golden emblem, so that they are told apart at a glance even small.
#include <vector>

#include "platform/PictureRecipe.h"

namespace tt::art {

inline constexpr int kBackDesigns = 3;

std::vector<PictureRecipe> CardBackPictures();

}  // namespace tt::art
