// SPDX-License-Identifier: MIT
#pragma once
// The game's icon, for the desktop's menu and the web page's home-screen entry:
// two cards on the felt, an ace of spades over a card back.
#include "platform/paint/PictureRecipe.h"

namespace tt::art {

// The icon, square, painted at pixels x pixels.
PictureRecipe IconRecipe(int pixels);

// The icon a phone's home screen cuts to its own shape (a web manifest's
// "maskable"): the felt to every edge, the cards inside the middle circle
// that every shape keeps, whose diameter is 80% of the side.
PictureRecipe MaskableIconRecipe(int pixels);

}  // namespace tt::art
