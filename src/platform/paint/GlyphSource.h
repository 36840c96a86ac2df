// SPDX-License-Identifier: MIT
#pragma once
// Turns a string into a coverage mask, so a painter can letter its pictures
// with whatever fonts the backend has.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tt {

struct GlyphMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row by row
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual GlyphMask Render(std::string_view text, float size, bool bold, bool serif) = 0;
};

}  // namespace tt
