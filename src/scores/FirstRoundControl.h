// SPDX-License-Identifier: MIT
#pragma once
// Shows a control only while the match is in its first round, before any round
// has been scored. The table's score-sheet button opens its view only then, so
// from the second round on it leaves the table instead of doing nothing. While
// the view cannot open at once (it waits for the player's turn) the control is
// drawn dim, so that a press that only waits does not look lost.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class ScoreBoard;

class FirstRoundControl : public ComponentOf<FirstRoundControl> {
 public:
  Ref<ScoreBoard> board;
  ObjectRef control;

 protected:
  void OnFrame() override;
};

}  // namespace tt
