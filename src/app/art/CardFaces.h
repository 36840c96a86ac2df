// SPDX-License-Identifier: MIT
#pragma once
// The 52 card faces: rank and suit in two corners, a large suit sign in the
// middle (a framed letter on the court cards); hearts and diamonds in red, or
// each suit in a colour of its own. The suit sign is always drawn, so colour
// is never the only thing that tells the suits apart.
#include <string>
#include <vector>

#include "platform/paint/PictureRecipe.h"

namespace tt::art {

// Card pictures are designed at this size; a card at scale 1 is 7 x 10 units.
inline constexpr int kCardWidth = 210;
inline constexpr int kCardHeight = 300;
// They are painted at the size a card in the hand is drawn on a screen 1080
// pixels tall (1.4 x 2 units, 150 x 214 pixels): larger would cost memory and
// scaling work on every frame for detail no one sees.
inline constexpr float kCardPaintScale = 5.0f / 7;

// How the player chose to see the faces.
struct DeckLook {
  // Spades black, hearts red, diamonds blue, clubs green.
  bool fourColours = false;
  // Rank and suit drawn large in the corners, the one a fanned hand shows
  // included, with the middle sign smaller to leave them room.
  bool largeIndex = false;
  friend bool operator==(const DeckLook&, const DeckLook&) = default;
};

// Every card name of the deck, "2S" to "AD".
std::vector<std::string> AllCardNames();
std::vector<PictureRecipe> CardFacePictures(DeckLook look = {});
// The colour of a suit's signs and letters, by suit letter.
Color SuitInk(char suit, DeckLook look);

}  // namespace tt::art
