// SPDX-License-Identifier: MIT
#pragma once
// Saves what the renderer has drawn so far this frame as a PNG file.
#include <string>

struct SDL_Renderer;

namespace tt {

// Returns "" on success, else why it failed.
std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace tt
