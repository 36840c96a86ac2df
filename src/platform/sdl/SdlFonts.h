// SPDX-License-Identifier: MIT
#pragma once
// The DejaVu fonts, each opened once on first use and set to the pixel size
// asked for: a font opened again for every size would keep its tables in
// memory once a size. They are looked for beside the program (the build
// copies them there), then where Debian's fonts-dejavu-core puts them.
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/SdlError.h"

typedef struct _TTF_Font TTF_Font;

namespace tt {

// A font problem, which no display or Xvfb would mend.
class FontsMissing : public SdlError {
 public:
  using SdlError::SdlError;
};

class SdlFonts {
 public:
  // Throws FontsMissing naming the missing package when the fonts are not found.
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Null only if the font file went missing after start-up. The font is at
  // this size until the next call: use it before asking for another.
  TTF_Font* Get(int pixelSize, bool bold, bool serif);
  static std::string FindDirectory();

 private:
  std::string directory_;
  struct Open {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
  };
  std::map<std::tuple<bool, bool>, Open> open_;
};

}  // namespace tt
