// SPDX-License-Identifier: MIT
#pragma once
// The table felt and the interface's pictures: buttons, panel frames, the
// audio switches, the design markers, the turn and winner markers, the slider,
// the name field and the title.
#include <vector>

#include "platform/paint/PictureRecipe.h"

namespace tt::art {

std::vector<PictureRecipe> TablePictures();
std::vector<PictureRecipe> InterfacePictures();

}  // namespace tt::art
