// SPDX-License-Identifier: MIT
#pragma once
// Paints picture recipes on worker threads, so start-up takes the time of the
// slowest few pictures rather than of all of them. Finished pictures are handed
// back on the calling thread, where the backend may upload them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/paint/GlyphSource.h"
#include "platform/paint/PictureRecipe.h"
#include "platform/paint/Raster.h"

namespace tt {

class PictureWorkshop {
 public:
  // Straight-alpha 0xAARRGGBB pixels, recipe.PixelWidth() x recipe.PixelHeight(), row by row.
  using Delivery = std::function<void(const PictureRecipe& recipe, const std::vector<std::uint32_t>& argb)>;

  // glyphs is used from the workers one call at a time; it may be null.
  explicit PictureWorkshop(GlyphSource* glyphs, int workers = 0);

  // Returns once every picture was delivered, in any order.
  void PaintAll(const std::vector<PictureRecipe>& recipes, const Delivery& deliver);
  static Raster Paint(const PictureRecipe& recipe, GlyphSource* glyphs);

 private:
  GlyphSource* glyphs_;
  int workers_;
};

}  // namespace tt
