// SPDX-License-Identifier: MIT
#include "platform/paint/Raster.h"

#include <algorithm>
#include <stdexcept>

namespace tt {

// Stores a picture as four bytes a pixel, colour multiplied by alpha, starting fully transparent.
// Blend lays a colour over what is there, and At divides the alpha out again for one pixel.
// ToStraightArgb does so for the whole picture, then has BleedInto colour the unpainted pixels
// beside painted ones.
Raster::Raster(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive size");
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

static std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Raster::Blend(int x, int y, const Color& c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  std::uint8_t* p = Pixel(x, y);
  // The colour must arrive already multiplied by its own alpha, as only coverage scales its
  // channels here: half-transparent white is 0.5 in all four.
  const float a = c.a * coverage;
  const float keep = 1 - a;
  p[0] = ToByte(c.r * coverage + p[0] / 255.0f * keep);
  p[1] = ToByte(c.g * coverage + p[1] / 255.0f * keep);
  p[2] = ToByte(c.b * coverage + p[2] / 255.0f * keep);
  p[3] = ToByte(a + p[3] / 255.0f * keep);
}

Color Raster::At(int x, int y) const {
  const std::uint8_t* p = Pixel(x, y);
  // Nothing can be recovered at alpha 0, and the division below would fail.
  if (p[3] == 0) return {0, 0, 0, 0};
  const float a = p[3] / 255.0f;
  return {p[0] / 255.0f / a, p[1] / 255.0f / a, p[2] / 255.0f / a, a};
}

static std::uint32_t Straight(const std::uint8_t* p) {
  const std::uint32_t a = p[3];
  if (a == 0) return 0;
  // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
  // cap covers a channel stored larger than its alpha.
  auto channel = [a](std::uint8_t v) { return std::min<std::uint32_t>(255, (v * 255u + a / 2) / a); };
  return a << 24 | channel(p[0]) << 16 | channel(p[1]) << 8 | channel(p[2]);
}

std::vector<std::uint32_t> Raster::ToStraightArgb() const {
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) argb[static_cast<std::size_t>(y) * width_ + x] = Straight(Pixel(x, y));
  }
  // Must follow the full conversion, since it reads neighbours on all sides.
  BleedInto(argb);
  return argb;
}

void Raster::BleedInto(std::vector<std::uint32_t>& argb) const {
  // Only unpainted pixels change, and they stay unpainted (alpha 0), so the
  // neighbours read here are the painted ones whatever was filled in before.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (argb[static_cast<std::size_t>(y) * width_ + x] >> 24) continue;
      std::uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
          const std::uint32_t q = argb[static_cast<std::size_t>(ny) * width_ + nx];
          if (!(q >> 24)) continue;
          r += q >> 16 & 255, g += q >> 8 & 255, b += q & 255, ++n;
        }
      }
      // The average is written with alpha 0, so the pixel stays invisible, but filtering that
      // mixes neighbouring pixels no longer pulls black into the edges. Red values 200 and 100
      // give 150.
      if (n) argb[static_cast<std::size_t>(y) * width_ + x] = (r / n) << 16 | (g / n) << 8 | (b / n);
    }
  }
}

}  // namespace tt
