// SPDX-License-Identifier: MIT
#include "scores/FirstRoundControl.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/UiRect.h"
#include "scores/ScoreBoard.h"

namespace tt {

constexpr float kWaitingAlpha = 0.45f;

void FirstRoundControl::OnFrame() {
  GameObject* shown = control.Get();
  const ScoreBoard* scores = board.Get();
  if (!shown || !scores) return;
  const bool firstRound = scores->MatchesPlayed == 0;
  if (shown->ActiveSelf() != firstRound) shown->SetActive(firstRound);
  if (auto* rect = shown->GetComponent<UiRect>()) {
    // ViewOpensNow is also false while a view is already pending, so after a press that has to
    // wait the control stays dim until the turn flow halts and the view opens.
    const float alpha = scores->ViewOpensNow() ? 1.0f : kWaitingAlpha;
    if (rect->alpha != alpha) rect->alpha = alpha;
  }
}

}  // namespace tt
