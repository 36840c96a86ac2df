// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlError.h"

#include <SDL.h>

namespace tt {

// Joins the caller's words to SDL's current message with a colon, which is left out when SDL has
// no message.
SdlError SdlError::FromSdl(const std::string& what) {
  const char* reason = SDL_GetError();
  return SdlError(what + (reason && *reason ? ": " + std::string(reason) : std::string()));
}

}  // namespace tt
