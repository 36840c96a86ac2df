// SPDX-License-Identifier: MIT
#include "menus/LastTrickView.h"

#include <algorithm>

#include "model/CardCode.h"
#include "model/Match.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "round/GameController.h"

namespace tt {

bool LastTrickView::Showing() const {
  const GameObject* panel = Panel.Get();
  return panel && panel->ActiveSelf();
}

std::string LastTrickView::SeatName(int seat) const {
  // A number outside the seats gives an empty name instead of reading past the table of names.
  if (seat < 0 || seat >= static_cast<int>(seats::BySeatNumber.size())) return {};
  const auto index = static_cast<std::size_t>(seat);
  const Text* label = index < SeatNames.size() ? SeatNames[index].Get() : nullptr;
  // The label's text wins, since it is what the player sees; a missing or empty label falls back
  // to the fixed name for that seat.
  return label && !label->text.empty() ? label->text : std::string(seats::BySeatNumber[index]);
}

void LastTrickView::Show() {
  GameObject* panel = Panel.Get();
  const GameController* controller = engine.Get();
  if (!panel || !controller) return;
  const model::Trick& trick = controller->Model().lastTrick();
  // Picture and name go in pairs, so the shorter list sets how many slots are handled.
  for (std::size_t i = 0; i < Cards.size() && i < Players.size(); ++i) {
    Image* card = Cards[i].Get();
    Text* player = Players[i].Get();
    // Plays fill the slots from the front: with a count of 0 all are hidden, which also clears
    // cards left from an earlier showing.
    const bool played = i < trick.count;
    if (card) card->Object().SetActive(played);
    if (player) player->Object().SetActive(played);
    if (!played) continue;
    const model::Play& play = trick.plays[i];
    if (card && FacePicture) card->picture = FacePicture(model::CardName(play.card));
    if (player) player->text = SeatName(play.seat);
  }
  if (Text* taken = TakenBy.Get()) {
    // The winner is read only from a full trick; otherwise the panel says that none has been
    // gathered.
    taken->text = trick.Full() ? SeatName(trick.winner) + " took it" : std::string(NoneYet);
  }
  panel->SetActive(true);
  // OnFrame compares this number with the current frame.
  shownAt_ = GetScene().FrameCount();
}

void LastTrickView::Hide() {
  if (GameObject* panel = Panel.Get()) panel->SetActive(false);
}

// Open, it goes at the next touch or key; closed, the L key opens it.
void LastTrickView::OnFrame() {
  const Scene& scene = GetScene();
  const InputFrame& input = scene.Input();
  const std::vector<Key>& keys = Ui(scene).GameKeys();
  const bool pressedL = std::find(keys.begin(), keys.end(), Key::L) != keys.end();
  if (!Showing()) {
    if (pressedL) Show();
    // Returning here keeps the L that opened the panel from reaching the closing test below.
    return;
  }
  // A button's touch may call Show before this runs in the same frame, with touchBegan still set;
  // closing waits for a later frame.
  if (scene.FrameCount() == shownAt_) return;
  if (input.touchBegan || !input.keys.empty() || input.enterPressed || input.backPressed) Hide();
}

}  // namespace tt
