// SPDX-License-Identifier: MIT
#pragma once
// Play asks first while a saved match waits: "Start a new match? The saved one
// will be lost.", with Keep (the saved match stays) and New match (the play
// button pressed goes on as if it were pressed once more, and the start drops
// the save).
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class ScoreBoard;

class NewMatchQuestion : public ComponentOf<NewMatchQuestion> {
 public:
  ObjectRef Dialog;
  Ref<ScoreBoard> Board;

  // Whether a match may start afresh now from the play button pressed: at
  // once without a saved match, else once the player has answered New match;
  // otherwise the question is shown.
  bool MayStart(GameObject* pressed, bool saveWaits);
  void Keep();
  void NewMatch();

 private:
  ObjectRef asked_;
  bool answered_ = false;
};

}  // namespace tt
