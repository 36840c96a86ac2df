// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include <string>

namespace tt {

// Copies the view into a string because SDL needs a terminating null; SDL's zero becomes true.
bool SdlClipboard::SetText(std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; }

}  // namespace tt
