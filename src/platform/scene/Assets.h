// SPDX-License-Identifier: MIT
#pragma once
// Pictures and sound clips are named; the backend makes and holds what the names
// stand for, so the scene and its components carry only these small values.
#include <string>

namespace tt {

struct Picture {
  std::string name;
  bool Empty() const { return name.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

struct SoundClip {
  std::string name;
  bool Empty() const { return name.empty(); }
  friend bool operator==(const SoundClip&, const SoundClip&) = default;
};

}  // namespace tt
