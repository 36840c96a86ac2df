// SPDX-License-Identifier: MIT
#pragma once
// A cheap fingerprint of everything a frame would show. Components may move
// sprites without telling the scene, so a backend that skips unchanged frames
// compares this as well as the scene's change counter.
#include <cstdint>

namespace tt {

class Scene;

std::uint64_t SceneSignature(const Scene& scene);

}  // namespace tt
