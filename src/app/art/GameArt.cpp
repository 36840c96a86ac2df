#include "app/art/GameArt.h"

#include "app/art/CardBacks.h"
#include "app/art/CardFaces.h"
#include "app/art/TableArt.h"

namespace tt::art {

std::vector<PictureRecipe> GamePictures() {
  std::vector<PictureRecipe> all = CardFacePictures();
  for (auto* more : {&CardBackPictures, &TablePictures, &InterfacePictures}) {
    for (PictureRecipe& r : more()) all.push_back(std::move(r));
  }
  return all;
}

}  // namespace tt::art
