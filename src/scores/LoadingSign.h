// SPDX-License-Identifier: MIT
#pragma once
// What the player sees while the second play mode looks for players: a line
// and three dots that light up in turn, shown while the fade plays its
// loading clip and gone with it.
#include <string>
#include <vector>

#include "platform/scene/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class LoadingSign : public ComponentOf<LoadingSign> {
 public:
  // The fade, and the name of its clip that stands for the wait.
  Ref<Animation> fade;
  std::string clip;
  // The sign: shown and hidden as a whole.
  ObjectRef sign;
  // Lit one after another, a third of a second each.
  std::vector<ObjectRef> dots;

  static constexpr double DotSeconds = 1.0 / 3;

 protected:
  void OnFrame() override;

 private:
  double shownAt_ = 0;
  std::size_t lit_ = 0;
};

}  // namespace tt
