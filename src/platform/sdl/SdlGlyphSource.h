// SPDX-License-Identifier: MIT
#pragma once
// Letters the painted pictures with SDL_ttf.
#include "platform/paint/GlyphSource.h"

namespace tt {

class SdlFonts;

class SdlGlyphSource : public GlyphSource {
 public:
  explicit SdlGlyphSource(SdlFonts& fonts) : fonts_(fonts) {}
  GlyphMask Render(std::string_view text, float size, bool bold, bool serif) override;

 private:
  SdlFonts& fonts_;
};

}  // namespace tt
