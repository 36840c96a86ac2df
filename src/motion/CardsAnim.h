#pragma once
// A computer seat's three back objects: they fan out around the seat when it
// takes its turn and gather into a stack again.
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Sequence.h"

namespace tt {

class BotAI;

class CardsAnim : public ComponentOf<CardsAnim> {
 public:
  Ref<BotAI> bai;
  ObjectRef Back1;
  ObjectRef Back2;
  ObjectRef Back3;
  bool DoIt = false;
  bool AnimateNow = false;
  float Xpos = 0;
  float Ypos = 0;

  // Ends the fan 2 seconds later.
  Sequence ChangeAnim();
  // Ends the gathering 2 seconds later.
  Sequence DoingIt();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace tt
