// SPDX-License-Identifier: MIT
#include "support/TableDriver.h"

#include <stdexcept>

#include "app/ArtNames.h"
#include "app/TableScene.h"
#include "app/TableSpine.h"
#include "cards/LoadCards.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "motion/Animate.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "round/GameController.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt::test {

namespace {
// Plays the human's seat at the table by sending touches and frames through the harness, and looks
// up the engine, dealer and seats by object name at each call. PlayUntil is the main loop: it
// answers the bid panel through MakeBid, drags a card when the table can take one, and otherwise
// lets a frame pass. A drag is judged by whether the card left the hand, not by the gesture.
// StartNextRound is the exception: it writes to the game objects directly, without touches.
constexpr float kAbovePlayLine = -2.0f;
// Bounds a drag whose card is refused, which would otherwise wait forever.
constexpr int kMaxDragFrames = 60;
// Where the glide itself stops.
constexpr float kAtRest = 0.01f;
constexpr int kSliderSteps = 5;
// No card, seat or display lies there.
constexpr Vec2 kEmptyFelt{5, 2.5f};
}  // namespace

GameObject& BuildMenuStub(Scene& scene) {
  GameObject& manager = scene.CreateObject(std::string(names::GameManager));
  manager.SetTag(std::string(tags::GameManager));
  manager.AddComponent<CardBackSelector>().CardBackImage = art::Back(2);
  manager.AddComponent<UIScript>().ButtonSounds = {art::Tap, art::SecondClick, art::Tap, art::Credits};
  return manager;
}

// The menu object is built first because the spine's menu and backs pointers are taken from it.
// They must be filled in before HandOut gets the spine, and the table is switched on only after
// that.
void BuildTableScene(Scene& scene) {
  GameObject& manager = BuildMenuStub(scene);
  TableSpine spine = BuildTable(scene);
  spine.menu = manager.GetComponent<UIScript>();
  spine.backs = manager.GetComponent<CardBackSelector>();
  HandOut(spine);
  SwitchOnTable(scene);
}

GameController& TableDriver::Engine() const {
  return *h_.Object(names::SceneManager).GetComponent<GameController>();
}

LoadCards& TableDriver::Dealer() const { return *h_.Object(names::SceneManager).GetComponent<LoadCards>(); }

PlayerScript& TableDriver::Human() const { return *h_.Object(seats::Player).GetComponent<PlayerScript>(); }

// Seat numbers start at 1, so Bot(2) reads entry 1 of the seat names; a number outside the list
// makes at() throw.
BotAI& TableDriver::Bot(int seatNumber) const {
  return *h_.Object(seats::BySeatNumber.at(seatNumber - 1)).GetComponent<BotAI>();
}

std::vector<GameObject*> TableDriver::EnabledHandCards() const {
  std::vector<GameObject*> found;
  for (const ObjectRef& card : Human().CardsInDeck) {
    if (!card) continue;
    const auto* area = card->GetComponent<TouchArea>();
    if (area && area->Enabled()) found.push_back(card.Get());
  }
  return found;
}

// The finger keeps the x the card had at the start and changes only its y. The hand is searched
// again after the finger is lifted and one more frame has run, so a card that leaves only then
// still counts as played.
bool TableDriver::DragToPlay(GameObject& card) {
  const ObjectRef handle = &card;
  const Vec3 at = card.Position();
  h_.TouchDown(h_.ToScreen({at.x, at.y}));
  h_.Frame();
  h_.TouchMove(h_.ToScreen({at.x, kAbovePlayLine}));
  auto inHand = [&] {
    for (const ObjectRef& c : Human().CardsInDeck) {
      if (c == handle) return true;
    }
    return false;
  };
  for (int i = 0; i < kMaxDragFrames && inHand(); ++i) h_.Frame();
  h_.TouchUp();
  h_.Frame();
  return !inHand();
}

// Resets by hand what the last round left behind: the labels, the bid and win counts and the turn
// flags. The bots are left switched off here, with TakePositions set.
void TableDriver::StartNextRound() {
  LoadCards& dealer = Dealer();
  dealer.SetEnabled(true);
  for (const std::string_view seat : seats::BySeatNumber) {
    const std::string name(seat);
    for (const char* label : {"Bid", "Wins"}) {
      // Not text = "0": g++ 12 at -O3 warns wrongly (-Wrestrict) about assigning that literal here.
      if (auto* text = h_.AnyObject(name + label).GetComponent<Text>()) text->text.assign(1, '0');
    }
  }
  Engine().CloneStart();
  PlayerScript& human = Human();
  human.OnlyOnce = true;
  human.IsBidDone = false;
  human.StartSequence(human.CardAnim());
  human.BidMade = human.WinCount = 0;
  dealer.LoadCardsInScene();
  for (GameObject* seat : h_.GetScene().FindAllWithTag(tags::Bot)) {
    auto* bot = seat->GetComponent<BotAI>();
    bot->IsBetSet = false;
    bot->BidMade = bot->WinCount = 0;
    bot->TakePositions = true;
    bot->SetEnabled(false);
  }
}

void TableDriver::StrayDrag() {
  h_.TouchDown(h_.ToScreen(kEmptyFelt));
  h_.Frame();
  // One frame runs for each move, so the table sees the finger at every half unit: from 2.5 the
  // last move is at -1.5, as the loop ends on reaching -2.
  for (float y = kEmptyFelt.y; y > kAbovePlayLine; y -= 0.5f) {
    h_.TouchMove(h_.ToScreen({kEmptyFelt.x, y}));
    h_.Frame();
  }
  h_.TouchUp();
  h_.Frame();
}

void TableDriver::TouchAndLift(GameObject& card) {
  const Vec3 at = card.Position();
  h_.TapAt(h_.ToScreen({at.x, at.y}));
}

void TableDriver::MakeStrayTouch() {
  const std::size_t before = Human().CardsInDeck.size();
  StrayDrag();
  // Only a change in the size of the hand tells that the stray drag played a card.
  if (Human().CardsInDeck.size() != before) ++strayPlays;
}

void TableDriver::TouchALeftoverCard() {
  const std::vector<ObjectRef>& hand = Human().CardsInDeck;
  if (!hand.empty() && hand.back()) TouchAndLift(*hand.back());
}

// An empty hand counts as settled, and so does a card without an Animate. The target has depth 0,
// so a card's own z counts towards its distance from it.
bool TableDriver::HandSettled() const {
  for (const ObjectRef& card : Human().CardsInDeck) {
    const auto* glide = card ? card->GetComponent<Animate>() : nullptr;
    if (!glide) continue;
    const Vec3 at = card->Position();
    if (Distance(at, {glide->FinalPos.x, glide->FinalPos.y, 0}) > kAtRest) return false;
  }
  return true;
}

bool TableDriver::PlayAnEnabledCard() {
  const std::vector<GameObject*> cards = EnabledHandCards();
  return !cards.empty() && DragToPlay(*cards.front());
}

void TableDriver::SetSliderTo(float value) {
  GameObject& slider = h_.Object(names::BidSlider);
  h_.Frame();
  const Rect r = Ui(h_.GetScene()).ScreenRect(slider);
  const auto* bar = slider.GetComponent<Slider>();
  auto pixelOf = [&](float fraction) { return Vec2{r.x + r.width * fraction, r.Centre().y}; };
  const float from = bar->Fraction();
  // Turns the value into a share of the bar's range, so the range must not be empty: on a bar from
  // 0 to 10, 3.25 becomes 0.325 of the width.
  const float to = (value - bar->minValue) / (bar->maxValue - bar->minValue);
  h_.TouchDown(pixelOf(from));
  h_.Frame();
  for (int step = 1; step <= kSliderSteps; ++step) {
    h_.TouchMove(pixelOf(from + (to - from) * static_cast<float>(step) / kSliderSteps));
    h_.Frame();
  }
  h_.TouchUp();
  h_.Frame();
}

void TableDriver::ConfirmBid() { h_.Tap(table::BidConfirm); }

void TableDriver::MakeBid(int bid) {
  // A little above the whole number: the bid is the same whether the slider
  // is read as it stands or snapped to the nearest whole number first.
  SetSliderTo(static_cast<float>(bid) + 0.25f);
  ConfirmBid();
}

// The condition is tested before anything else, so one that already holds costs no frame, and it
// is tested again after each bid or play. Time is the harness's own clock and is checked only
// between actions, so a drag under way may run past the bound.
bool TableDriver::PlayUntil(const std::function<bool()>& done, int bid, double maxSeconds) {
  const double until = h_.Now() + maxSeconds;
  while (!done()) {
    if (h_.Now() >= until) return false;
    if (h_.Shown(names::BidPanel)) {
      MakeBid(bid);
      continue;
    }
    const PlayerScript& human = Human();
    const GameController& engine = Engine();
    // Four cards on the table mean a full trick, so no card is offered then. Once RoundPlayed
    // reaches 12 nothing more is dragged and the loop only runs frames.
    const bool mayDrag = engine.ct == CardTurn::Player && human.IsBidDone && human.OnlyOnce &&
                         engine.RoundPlayed < 12 && engine.ActiveCards.size() < 4 && HandSettled();
    if (mayDrag && strayTouches) MakeStrayTouch();
    if (mayDrag && PlayAnEnabledCard()) {
      if (strayTouches) TouchALeftoverCard();
      continue;
    }
    h_.Frame();
  }
  return true;
}

}  // namespace tt::test
