// SPDX-License-Identifier: MIT
#pragma once
// The coach at the player's seat: the Hint control and the H key show what the
// Hard level would do in the player's place. While the player bids, the bid
// slider moves to the bid it would make; on the player's turn to play, the
// card it would play is lifted out of the hand and a line says why. The
// player still confirms the bid and plays the card.
#include <functional>

#include "model/SeatView.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "policies/HardPolicy.h"

namespace tt {

class GameController;
class PlayerScript;
class Slider;

class Coach : public ComponentOf<Coach> {
 public:
  Ref<PlayerScript> human;
  Ref<GameController> gc;
  Ref<Slider> BidSlider;
  // Told of every hint given, for the final sheet.
  std::function<void()> HintGiven;
  // The card the last hint lifted while it is still in the hand, and the bid it marked.
  ObjectRef HintedCard;
  int HintedBid = 0;
  int HintsGiven = 0;

  // The Hint control and the H key: nothing unless the player is to bid or play.
  void ShowHint();

 protected:
  void OnFrame() override;

 private:
  void HintBid(const model::SeatView& view);
  void HintCard(const model::SeatView& view);

  policies::HardPolicy hard_;
};

}  // namespace tt
