// SPDX-License-Identifier: MIT
// Paints the game's icon at the desktop's usual sizes, with the same art code
// and fonts as the game, into DIR/<size>x<size>/apps/tricktable.png: the
// layout of an icon theme, which the install copies as it is. Given a second
// folder, it paints the web page's maskable icons there too (maskable-192.png,
// maskable-512.png), which no desktop installs.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/art/GameIcon.h"
#include "platform/paint/PictureWorkshop.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGlyphSource.h"
#include "platform/sdl/SdlPictureFile.h"

namespace {

bool Save(const tt::PictureRecipe& recipe, tt::SdlGlyphSource& glyphs, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const tt::Raster raster = tt::PictureWorkshop::Paint(recipe, &glyphs);
  const std::string why = tt::SavePng(raster.ToStraightArgb(), raster.Width(), raster.Height(), file.string());
  if (why.empty()) return true;
  std::cerr << "tt_make_icons: cannot write " << file.string() << ": " << why << '\n';
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: tt_make_icons DIR [MASKABLE_DIR]\n";
    return 2;
  }
  try {
    tt::SdlFonts fonts;
    tt::SdlGlyphSource glyphs(fonts);
    for (int size : {16, 24, 32, 48, 64, 128, 192, 256, 512}) {
      const std::string side = std::to_string(size);
      const auto file = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps" / "tricktable.png";
      if (!Save(tt::art::IconRecipe(size), glyphs, file)) return 1;
    }
    for (int size : {192, 512}) {
      if (argc < 3) break;
      const auto file = std::filesystem::path(argv[2]) / ("maskable-" + std::to_string(size) + ".png");
      if (!Save(tt::art::MaskableIconRecipe(size), glyphs, file)) return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "tt_make_icons: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
