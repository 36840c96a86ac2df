// SPDX-License-Identifier: MIT
#pragma once
// Writes a painted picture to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// argb is straight-alpha 0xAARRGGBB, width x height, row by row. Returns why
// the file could not be written, or "" once it is.
std::string SavePng(const std::vector<std::uint32_t>& argb, int width, int height, const std::string& path);

}  // namespace tt
