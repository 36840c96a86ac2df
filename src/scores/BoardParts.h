// SPDX-License-Identifier: MIT
#pragma once
// The parts of the scene the score board works with, handed to it by the
// scene description when the scene is built, in place of lookups by name.
#include <array>

#include "cards/LoadCards.h"
#include "menus/UIScript.h"
#include "platform/scene/ObjectRef.h"
#include "round/GameController.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

struct BoardParts {
  Ref<GameController> engine;
  Ref<LoadCards> dealer;
  Ref<PlayerScript> human;
  // "Bot1", "Bot2", "Bot3".
  std::array<Ref<BotAI>, 3> bots;
  Ref<UIScript> menu;
  ObjectRef menuPage;
};

}  // namespace tt
