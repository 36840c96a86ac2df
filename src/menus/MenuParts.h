// SPDX-License-Identifier: MIT
#pragma once
// The parts of the scene the menu component works with, handed to it by the
// scene description when the scene is built, in place of lookups by name.
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SoundSource.h"
#include "round/GameController.h"

namespace tt {

struct MenuParts {
  // Paused by the leave dialog; only while its table is switched on.
  Ref<GameController> engine;
  // The back key acts only while the menu page is shown.
  ObjectRef menuPage;
  // The slider snaps only while the bidding panel is shown.
  ObjectRef bidPanel;
  ObjectRef creditsPanel;
  // The interface sound source, on "Bot1".
  Ref<SoundSource> interfaceSource;
  // The friends' room takes the back key for itself while it is shown.
  ObjectRef friendsPanel;
};

}  // namespace tt
