// SPDX-License-Identifier: MIT
#pragma once
// A picture in memory while it is painted: premultiplied RGBA, 8 bits a channel.
#include <cstdint>
#include <vector>

#include "platform/geometry/Math.h"

namespace tt {

class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Source-over with a premultiplied colour scaled by coverage.
  void Blend(int x, int y, const Color& premultiplied, float coverage);
  // The straight (not premultiplied) colour of a pixel.
  Color At(int x, int y) const;
  // Straight-alpha pixels as 0xAARRGGBB. Fully transparent pixels take the colour
  // of their painted neighbours, so filtering never pulls dark fringes in.
  std::vector<std::uint32_t> ToStraightArgb() const;

 private:
  std::uint8_t* Pixel(int x, int y) { return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  }
  void BleedInto(std::vector<std::uint32_t>& argb) const;

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tt
