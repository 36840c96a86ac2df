// SPDX-License-Identifier: MIT
#pragma once
// The game table on the headless harness, with a small stand-in for the menu
// object, and the touches a player makes at the table: dragging a playable card
// of the hand above the play line, setting the bid slider and confirming it.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "support/Harness.h"

namespace tt {
class GameController;
class LoadCards;
class PlayerScript;
class BotAI;
}  // namespace tt

namespace tt::test {

// The "GameManager" stand-in: the chosen card back and the button sounds.
GameObject& BuildMenuStub(Scene& scene);
// The menu stand-in and the table, switched on at once.
void BuildTableScene(Scene& scene);

class TableDriver {
 public:
  explicit TableDriver(Harness& harness) : h_(harness) {}

  GameController& Engine() const;
  LoadCards& Dealer() const;
  PlayerScript& Human() const;
  BotAI& Bot(int seatNumber) const;

  // Cards of the human's hand whose touch areas are on, left to right.
  std::vector<GameObject*> EnabledHandCards() const;
  // Drags the card up until the seat plays it; false if it stayed in the hand.
  bool DragToPlay(GameObject& card);
  // Every hand card rests at its place in the hand.
  bool HandSettled() const;
  // Drags the first enabled card of the hand; false if there is none or it stayed.
  bool PlayAnEnabledCard();
  // Drags the slider's knob from where it stands to the value.
  void SetSliderTo(float value);
  void ConfirmBid();
  // Sets the slider just above the bid and presses confirm.
  void MakeBid(int bid);

  // What the score sheet's OK button does between rounds: a new deal, the
  // seats and the round engine started again.
  void StartNextRound();

  // A finger put down on the empty felt and drawn down through the hand.
  void StrayDrag();
  // A finger put down on the card and lifted without moving.
  void TouchAndLift(GameObject& card);

  // When set, PlayUntil draws a finger over the hand from the empty felt before
  // each card it plays, and after the play, while the turn is still the
  // human's, touches and lifts the hand's last card, which may be ruled out by
  // the next turn. Stray drags that played a card are counted.
  bool strayTouches = false;
  int strayPlays = 0;

  // Runs frames and answers whatever the table asks of the human: the bid
  // panel with the given bid, a card when one may be played. Stops once the
  // condition holds; false if it did not within the bound.
  bool PlayUntil(const std::function<bool()>& done, int bid, double maxSeconds = 600);

 private:
  void MakeStrayTouch();
  void TouchALeftoverCard();

  Harness& h_;
};

}  // namespace tt::test
