// SPDX-License-Identifier: MIT
#pragma once
// The card-back designs (prefs::CardBackDesigns of them): a blue lattice, red
// rings and green stripes with a golden emblem, so that they are told apart at
// a glance even small.
#include <vector>

#include "platform/paint/PictureRecipe.h"

namespace tt::art {

std::vector<PictureRecipe> CardBackPictures();

}  // namespace tt::art
