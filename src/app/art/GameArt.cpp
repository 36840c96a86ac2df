// SPDX-License-Identifier: MIT
#include "app/art/GameArt.h"

#include "app/art/CardBacks.h"
#include "app/art/CardFaces.h"
#include "app/art/TableArt.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"

namespace tt::art {

namespace {

// The menu shows no card: faces and backs can wait for the frames after the first.
void AddCardPictures(std::vector<PictureRecipe> cards, std::vector<PictureRecipe>& all) {
  for (PictureRecipe& r : cards) {
    r.deferred = true;
    r.fitsScreen = true;
    all.push_back(std::move(r));
  }
}

}  // namespace

std::vector<PictureRecipe> GamePictures(DeckLook look) {
  std::vector<PictureRecipe> all;
  // Both functions share one signature, so their pointers fit in one list. Each call returns a
  // fresh vector, which is why its recipes can be moved out.
  for (auto* more : {&TablePictures, &InterfacePictures}) {
    for (PictureRecipe& r : more()) all.push_back(std::move(r));
  }
  AddCardPictures(CardFacePictures(look), all);
  AddCardPictures(CardBackPictures(), all);
  return all;
}

DeckLook StoredDeckLook(const PreferenceStore& store) {
  // Filled by position: fourColours, then largeIndex. Both are bool, so swapped values would still
  // compile.
  return {prefs::SwitchOn(store, prefs::FourColourDeck), prefs::SwitchOn(store, prefs::LargeIndex)};
}

std::vector<PictureRecipe> CardFacesFor(DeckLook look) {
  std::vector<PictureRecipe> faces;
  // Shares the helper with GamePictures, so repainted faces carry the same deferred and fitsScreen
  // flags.
  AddCardPictures(CardFacePictures(look), faces);
  return faces;
}

}  // namespace tt::art
