// SPDX-License-Identifier: MIT
#include "motion/Animate.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "prefs/Pace.h"

namespace tt {

namespace {

// Steps a card towards FinalPos and on arrival notes the target and pose version, so later frames
// end at the first test until either changes. The turn happens only in frames that move the card;
// the step is per frame, while the turn goes by elapsed time.
constexpr float kTurnRate = 15;

// The side seats' cards lie sideways on the table; the human's and the top seat's do not.
bool TurnsSideways(const GameObject& card) {
  const GameObject* seat = card.Parent();
  if (!seat) return true;
  const std::string& name = seat->Name();
  return name != "Player" && name != "Bot2";
}

}  // namespace

void Animate::OnFirstFrame() { pace_ = static_cast<float>(prefs::PaceFactor(*Device().prefs)); }

void Animate::OnFrame() {
  GameObject& card = Object();
  if (resting_ && FinalPos == restTarget_ && card.PoseVersion() == restPose_) return;
  const Vec3 here = card.Position();
  const Vec3 target{FinalPos.x, FinalPos.y, 0};
  resting_ = Distance(here, target) <= kArrived;
  if (resting_) {
    restTarget_ = FinalPos;
    restPose_ = card.PoseVersion();
    return;
  }
  card.SetPosition(MoveTowards({here.x, here.y, 0}, target, held ? kStep : kStep * pace_));
  if (!TurnsSideways(card)) return;
  // Capped at 1 so a long frame completes the turn without overshooting: 0.1 s at pace 1 gives
  // 1.5, cut to 1.
  const float t = std::min(1.0f, kTurnRate * pace_ * GetScene().DeltaSeconds());
  static const Quat sideways = Quat::FromDegrees(90);
  card.SetRotation(Quat::Nlerp(card.Rotation(), sideways, t));
}

}  // namespace tt
