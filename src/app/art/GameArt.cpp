#include "app/art/GameArt.h"

#include "app/art/CardBacks.h"
#include "app/art/CardFaces.h"
#include "app/art/TableArt.h"

namespace tt::art {

std::vector<PictureRecipe> GamePictures() {
  std::vector<PictureRecipe> all;
  for (auto* more : {&TablePictures, &InterfacePictures}) {
    for (PictureRecipe& r : more()) all.push_back(std::move(r));
  }
  // The menu shows no card: faces and backs can wait for the frames after the first.
  for (auto* cards : {&CardFacePictures, &CardBackPictures}) {
    for (PictureRecipe& r : cards()) {
      r.deferred = true;
      r.fitsScreen = true;
      all.push_back(std::move(r));
    }
  }
  return all;
}

}  // namespace tt::art
