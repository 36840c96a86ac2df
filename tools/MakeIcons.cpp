// Paints the game's icon at the desktop's usual sizes, with the same art code
// and fonts as the game, into DIR/<size>x<size>/apps/tricktable.png: the
// layout of an icon theme, which the install copies as it is.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/art/GameIcon.h"
#include "platform/PictureWorkshop.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGlyphSource.h"
#include "platform/sdl/SdlPictureFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tt_make_icons DIR\n";
    return 2;
  }
  try {
    tt::SdlFonts fonts;
    tt::SdlGlyphSource glyphs(fonts);
    for (int size : {16, 24, 32, 48, 64, 128, 192, 256, 512}) {
      const std::string side = std::to_string(size);
      const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
      std::filesystem::create_directories(folder);
      const tt::PictureRecipe recipe = tt::art::IconRecipe(size);
      const tt::Raster raster = tt::PictureWorkshop::Paint(recipe, &glyphs);
      const std::string why = tt::SavePng(raster.ToStraightArgb(), raster.Width(), raster.Height(),
                                          (folder / "tricktable.png").string());
      if (!why.empty()) {
        std::cerr << "tt_make_icons: cannot write " << (folder / "tricktable.png").string() << ": " << why << '\n';
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "tt_make_icons: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
