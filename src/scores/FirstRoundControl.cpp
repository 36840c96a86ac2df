/*
 * Each frame matches the control's active state to whether MatchesPlayed is still 0, switching it
 * only on a change.
 */
#include "scores/FirstRoundControl.h"

#include "platform/GameObject.h"
#include "scores/ScoreBoard.h"

namespace tt {

void FirstRoundControl::OnFrame() {
  GameObject* shown = control.Get();
  const ScoreBoard* scores = board.Get();
  if (!shown || !scores) return;
  const bool firstRound = scores->MatchesPlayed == 0;
  if (shown->ActiveSelf() != firstRound) shown->SetActive(firstRound);
}

}  // namespace tt
