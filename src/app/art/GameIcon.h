#pragma once
// The game's icon, for the desktop's menu and the web page's home-screen entry:
// two cards on the felt, an ace of spades over a card back.
#include "platform/PictureRecipe.h"

namespace tt::art {

// The icon, square, painted at pixels x pixels.
PictureRecipe IconRecipe(int pixels);

}  // namespace tt::art
