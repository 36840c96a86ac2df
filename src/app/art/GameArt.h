// SPDX-License-Identifier: MIT
#pragma once
// Everything the game draws and plays, as recipes for the backend to make at start-up.
#include <vector>

#include "app/art/CardFaces.h"
#include "platform/devices/Services.h"
#include "platform/paint/PictureRecipe.h"
#include "platform/paint/SoundRecipe.h"

namespace tt::art {

std::vector<PictureRecipe> GamePictures(DeckLook look = {});
// The look the player chose, as stored; the classic deck for missing or damaged values.
DeckLook StoredDeckLook(const PreferenceStore& store);
// The card faces as GamePictures makes them, for painting them again in another look.
std::vector<PictureRecipe> CardFacesFor(DeckLook look);

}  // namespace tt::art
