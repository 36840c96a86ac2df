// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace tt {

// Where the desktop game keeps its preferences: under $XDG_DATA_HOME when that is
// an absolute path (relative values are ignored, as the XDG rules ask), otherwise
// under ~/.local/share.
std::string DefaultPreferencePath();

}  // namespace tt
