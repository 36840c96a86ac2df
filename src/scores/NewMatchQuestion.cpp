// SPDX-License-Identifier: MIT
#include "scores/NewMatchQuestion.h"

#include "menus/UIScript.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "scores/ScoreBoard.h"

namespace tt {

bool NewMatchQuestion::MayStart(GameObject* pressed, bool saveWaits) {
  if (!saveWaits || std::exchange(answered_, false)) return true;
  asked_ = pressed;
  if (GameObject* dialog = Dialog.Get()) dialog->SetActive(true);
  return false;
}

void NewMatchQuestion::Keep() {
  if (GameObject* dialog = Dialog.Get()) dialog->SetActive(false);
  // The menu component the scene handed the board.
  const ScoreBoard* board = Board.Get();
  if (UIScript* menu = board ? board->parts.menu.Get() : nullptr) menu->PlayTap();
}

void NewMatchQuestion::NewMatch() {
  if (GameObject* dialog = Dialog.Get()) dialog->SetActive(false);
  GameObject* play = asked_.Get();
  ScoreBoard* board = Board.Get();
  if (!play || !board) return;
  // The match starts in the mode of the play button that asked.
  Ui(GetScene()).Select(*play);
  answered_ = true;
  board->PlaySP();
}

}  // namespace tt
