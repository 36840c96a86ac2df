#pragma once
// The DejaVu fonts, opened at each pixel size on first use. They are looked for
// beside the program (the build copies them there), then where Debian's
// fonts-dejavu-core puts them.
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

  // Null only if the font file went missing after start-up.
  TTF_Font* Get(int pixelSize, bool bold, bool serif);
  static std::string FindDirectory();

 private:
  std::string directory_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> open_;
};

}  // namespace tt
