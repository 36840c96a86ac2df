#pragma once
// Shows a control only while the match is in its first round, before any round
// has been scored. The table's score-sheet button opens its view only then, so
// from the second round on it leaves the table instead of doing nothing.
#include "platform/Component.h"
#include "platform/ObjectRef.h"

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
