// SPDX-License-Identifier: MIT
#pragma once
// The parts of the table the seats work with, handed to them by the scene
// description when the scene is built, in place of lookups by name or tag.
#include <array>

#include "cards/LoadCards.h"
#include "platform/scene/ObjectRef.h"
#include "round/GameController.h"

namespace tt {

class PlayerScript;
class BotAI;

struct SeatParts {
  Ref<GameController> engine;
  Ref<LoadCards> dealer;
  Ref<PlayerScript> human;
  // "Bot1", "Bot2", "Bot3".
  std::array<Ref<BotAI>, 3> bots;
};

}  // namespace tt
