// SPDX-License-Identifier: MIT
#include "seats/PlayerScript.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardNames.h"
#include "cards/CardObjects.h"
#include "cards/HandSort.h"
#include "cards/LoadCards.h"
#include "cards/Rules.h"
#include "motion/Animate.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldAnchor.h"
#include "prefs/Pace.h"
#include "round/GameController.h"
#include "seats/BotAI.h"

namespace tt {

namespace {

constexpr float kHandRow = -4;
constexpr float kCentreLine = 0;
constexpr float kPlayLine = -3.5f;
constexpr float kDragCeiling = -1;
constexpr Vec2 kTablePlace{0, -1};
constexpr float kRestingScale = 0.2f;
constexpr float kPlayableScale = 0.25f;
constexpr float kHeldScale = 0.3f;
constexpr double kDealSeconds = 2;
constexpr double kFanDelaySeconds = 1;
// The line that says why a card may not be played sits this far over the
// card's centre: clear of the raised hand, under the player's name.
constexpr Vec2 kHintOverCard{0, 1.95f};
constexpr double kRearmSeconds = 5;

void SetScale(GameObject& card, float scale) { card.SetLocalScale({scale, scale, 0}); }

void SetDrawingOrder(GameObject& card, int order) {
  if (auto* sprite = card.GetComponent<Sprite>()) sprite->drawingOrder = order;
}

// Only changes the target; the glide itself is switched on in RunAnimNow.
void GlideTo(GameObject& card, Vec2 target) {
  if (auto* glide = card.GetComponent<Animate>()) glide->FinalPos = target;
}

}  // namespace

void PlayerScript::OnFirstFrame() {
  gc = parts.engine;
  Player = Object().Ref();
  StartSequence(CardAnim());
}

void PlayerScript::ResetForRound() {
  OnlyOnce = true;
  IsBidDone = false;
  StartSequence(CardAnim());
}

void PlayerScript::ShowBidAndWon(int bid, int won) {
  if (bid == BidMade && won == WinCount) return;
  BidMade = bid;
  WinCount = won;
  ShowSeatLine(BidText, BidMade, WinCount);
}

Sequence PlayerScript::CardAnim() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, kDealSeconds));
  if (LoadCards* dealer = parts.dealer.Get()) dealer->SetEnabled(false);
  for (const Ref<BotAI>& bot : parts.bots) {
    BotAI* ai = bot.Get();
    if (!ai || !ai->Object().ActiveInHierarchy()) continue;
    ai->RunAtStart();
    ai->SetEnabled(true);
  }
  if (GameObject* seat = Player.Get()) {
    const int count = std::min(cards::HandSize, seat->ChildCount());
    for (int i = 0; i < count; ++i) CardsInDeck.push_back(seat->Child(i).Ref());
  }
  SortCards(CardsInDeck);
  StartSequence(RunAnimNow());
  CountSuits();
  if (gc) gc->HandsTaken();
  if (HandSorted) HandSorted();
}

void PlayerScript::SortCards(std::vector<ObjectRef>& Cards) const {
  cards::SortCards(Cards, CardsOrder);
}

Sequence PlayerScript::RunAnimNow() {
  // A hand of fewer cards (a resumed round's) lies centred as a whole one does.
  float TempX = StartX + static_cast<float>(cards::HandSize - static_cast<int>(CardsInDeck.size())) * CardDist / 2;
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, kFanDelaySeconds));
  int order = 0;
  for (const ObjectRef& ref : CardsInDeck) {
    // Successive sums, so the places are exactly those of the hand's own steps.
    TempX += CardDist;
    GameObject* card = ref.Get();
    if (card) {
      SetDrawingOrder(*card, order);
      if (auto* glide = card->GetComponent<Animate>()) {
        glide->FinalPos = {TempX, kHandRow};
        glide->SetEnabled(true);
      }
    }
    ++order;
  }
}

void PlayerScript::OnFrame() {
  if (GetScene().Input().touchBegan) touchLookedAt_ = false;
  ShadeHand();
  if (!gc || gc->ct != CardTurn::Player || !IsBidDone) {
    if (keyChoice_) ChooseCard(nullptr);
    return;
  }
  if (gc->RoundPlayed == 12 && OnlyOnce) {
    PlayLast();
    return;
  }
  HandleTouch();
  HandleKeys();
}

void PlayerScript::HandleKeys() {
  const UiSystem& ui = Ui(GetScene());
  for (const Key key : ui.GameKeys()) {
    if (key == Key::Left || key == Key::Right) ChooseByKey(key == Key::Left ? -1 : 1);
    if (key == Key::Up) PlayChosen();
  }
  if (ui.GameEnter()) PlayChosen();
}

static bool Playable(const GameObject& card) {
  const auto* area = card.GetComponent<TouchArea>();
  return area && area->Enabled();
}

// The next playable card that way; past the last one, the ruled-out card the
// key reaches for says why it may not be played, as a touch on it does.
void PlayerScript::ChooseByKey(int step) {
  const auto n = static_cast<int>(CardsInDeck.size());
  const auto at = std::find(CardsInDeck.begin(), CardsInDeck.end(), keyChoice_);
  int index = at == CardsInDeck.end() ? (step > 0 ? -1 : n) : static_cast<int>(at - CardsInDeck.begin());
  GameObject* reached = nullptr;
  for (int i = index + step; i >= 0 && i < n; i += step) {
    GameObject* card = CardsInDeck[static_cast<std::size_t>(i)].Get();
    if (!card) continue;
    if (Playable(*card)) {
      ChooseCard(card);
      return;
    }
    if (!reached) reached = card;
  }
  if (reached && OnlyOnce) ExplainWhy(*reached);
}

void PlayerScript::ChooseCard(GameObject* card) {
  GameObject* before = keyChoice_.Get();
  // Once the turn has passed the hand has its resting size already.
  const bool myTurn = gc && gc->ct == CardTurn::Player;
  if (before && before != card && myTurn && InHand(*before) && Playable(*before)) SetScale(*before, kPlayableScale);
  keyChoice_ = card ? card->Ref() : ObjectRef();
  if (card) SetScale(*card, kHeldScale);
  Ui(GetScene()).SetWorldFocus(card);
}

void PlayerScript::PlayByChoice(GameObject& card) {
  if (!gc || gc->ct != CardTurn::Player || !IsBidDone || !InHand(card) || !Playable(card)) return;
  ChooseCard(&card);
  PlayChosen();
}

// The server has this card played already: whatever lies over it, and
// however soon after the seat's last card, it goes to the table on the turn.
bool PlayerScript::PlayThis(const ObjectRef& card) {
  GameObject* object = card.Get();
  if (!object || !gc || gc->ct != CardTurn::Player || !InHand(*object)) return false;
  if (keyChoice_) ChooseCard(nullptr);
  IsBidDone = true;
  PlayDragged(*object);
  return true;
}

// Plays as a drag would, only while a card may be played and no panel lies
// over the chosen card; with none chosen yet, the first playable is chosen.
void PlayerScript::PlayChosen() {
  GameObject* card = keyChoice_.Get();
  if (!card || !InHand(*card) || !Playable(*card)) {
    ChooseByKey(1);
    return;
  }
  Scene& scene = GetScene();
  const Vec3 at = card->Position();
  if (!OnlyOnce || Ui(scene).HitTest(scene.MainCamera().WorldToScreen({at.x, at.y}))) return;
  ChooseCard(nullptr);
  PlayDragged(*card);
}

void PlayerScript::HandleTouch() {
  const InputFrame& input = GetScene().Input();
  MousePos = GetScene().MainCamera().ScreenToWorld(input.touchPosition);
  if (input.touchBegan || (input.touchHeld && !touchLookedAt_)) {
    touchLookedAt_ = true;
    // Only a card of the hand under the finger is taken; a touch anywhere else
    // must not pick up a card remembered from an earlier touch, which the
    // round engine may have ruled out since.
    GameObject* found = GetScene().TouchRayTest(MousePos);
    hit = found && InHand(*found) ? found->Ref() : ObjectRef();
    if (GameObject* before = HitGO.Get()) Hold(*before, false);
    HitGO = ObjectRef();
    if (hit) InitialX = found->Position().x;
    if (!found && input.touchBegan) ExplainRuledOut(MousePos);
  }
  GameObject* card = RememberedCard();
  if (input.touchHeld && card && card->Position().y < kCentreLine && OnlyOnce) {
    HitGO = card->Ref();
    SetScale(*card, kHeldScale);
    Hold(*card, true);
    if (card->Position().y > kPlayLine) {
      PlayDragged(*card);
    } else if (MousePos.y < kDragCeiling) {
      card->SetPosition({InitialX, MousePos.y, 0});
    }
  }
  if (input.touchEnded && OnlyOnce) {
    GameObject* held = HitGO.Get();
    if (held && InHand(*held)) SetScale(*held, kPlayableScale);
    if (held) Hold(*held, false);
    HitGO = ObjectRef();
  }
}

bool PlayerScript::Accepting() const {
  return gc && gc->ct == CardTurn::Player && IsBidDone && OnlyOnce && gc->RoundPlayed < 12 &&
         gc->ActiveCards.size() < 4;
}

// The hand is drawn dim while it takes no card, and then only the cards that
// may not be played stay dim: the waits between plays show, so no drag is
// dropped without a sign.
void PlayerScript::ShadeHand() {
  const bool accepting = Accepting();
  for (const ObjectRef& ref : CardsInDeck) {
    GameObject* card = ref.Get();
    auto* sprite = card ? card->GetComponent<Sprite>() : nullptr;
    if (!sprite) continue;
    const auto* area = card->GetComponent<TouchArea>();
    const bool dim = !accepting || !area || !area->Enabled();
    if (sprite->dimmed != dim) sprite->dimmed = dim;
  }
}

// The remembered card, while it is still in the hand and may still be played.
GameObject* PlayerScript::RememberedCard() const {
  GameObject* card = hit.Get();
  if (!card || !InHand(*card)) return nullptr;
  const auto* area = card->GetComponent<TouchArea>();
  return area && area->Enabled() ? card : nullptr;
}

bool PlayerScript::InHand(const GameObject& card) const {
  const ObjectRef ref = card.Ref();
  return std::find(CardsInDeck.begin(), CardsInDeck.end(), ref) != CardsInDeck.end();
}

void PlayerScript::Hold(GameObject& card, bool held) {
  if (auto* glide = card.GetComponent<Animate>()) glide->held = held;
}

void PlayerScript::PlayDragged(GameObject& card) {
  SetScale(card, kRestingScale);
  Hold(card, false);
  CardPlayed = card.Ref();
  std::erase(CardsInDeck, CardPlayed);
  SetRemaniningCards();
  OnlyOnce = false;
  TakeTurnMarker();
  CountSuits();
  gc->PutOnTable(CardPlayed, kTablePlace, gc->TurnValue, true);
  StartSequence(JustWait());
  for (const ObjectRef& ref : CardsInDeck) {
    GameObject* left = ref.Get();
    if (!left) continue;
    if (auto* area = left->GetComponent<TouchArea>()) area->SetEnabled(true);
    SetScale(*left, kRestingScale);
  }
}

// The last card goes by itself, without a sound and without closing a gap.
void PlayerScript::PlayLast() {
  if (CardsInDeck.empty()) return;
  TakeTurnMarker();
  CardPlayed = CardsInDeck.front();
  CardsInDeck.erase(CardsInDeck.begin());
  GameObject* card = CardPlayed.Get();
  if (!card) return;
  gc->PutOnTable(CardPlayed, kTablePlace, static_cast<int>(gc->ActiveCards.size()) + 1, false);
  // JustWait sleeps for five seconds before it sets OnlyOnce, so clearing the flag further down
  // still holds.
  StartSequence(JustWait());
  SetScale(*card, kRestingScale);
  CountSuits();
  OnlyOnce = false;
}

void PlayerScript::ExplainRuledOut(Vec2 at) {
  if (!OnlyOnce) return;
  // A touch on a control over the hand is the control's.
  Scene& scene = GetScene();
  if (Ui(scene).HitTest(scene.MainCamera().WorldToScreen(at))) return;
  if (GameObject* card = RuledOutCardAt(at)) ExplainWhy(*card);
}

void PlayerScript::ExplainWhy(GameObject& ruledOut) {
  GameObject* card = &ruledOut;
  GameObject* line = Hint.Get();
  if (!line || gc->ActiveCards.empty() || !gc->ActiveCards.front()) return;
  const cards::Card led = gc->CardOf(gc->ActiveCards.front());
  const cards::Table table{led, gc->BigCard ? gc->CardOf(gc->BigCard) : led};
  const auto position = std::find(CardsInDeck.begin(), CardsInDeck.end(), card->Ref()) - CardsInDeck.begin();
  const std::string why = cards::RuledOutText(
      cards::WhyRuledOut(cards::ReadHand(CardsInDeck, gc->CardOrder), table, static_cast<int>(position)), table);
  if (why.empty()) return;
  ShowLine(why, *card);
  StartSequence(Shake(card->Ref()));
}

void PlayerScript::ShowLine(const std::string& text, const GameObject& card) {
  GameObject* line = Hint.Get();
  if (!line) return;
  if (auto* shown = line->GetComponent<Text>()) shown->text = text;
  // Over the card it speaks of, where the eye is.
  if (auto* anchor = line->GetComponent<WorldAnchor>()) {
    anchor->target = card.Ref();
    anchor->offset = kHintOverCard;
  }
  line->SetActive(true);
  StartSequence(HideHint(++hintsShown_));
}

// The topmost hand card under the point whose touch area is switched off.
GameObject* PlayerScript::RuledOutCardAt(Vec2 at) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  for (const ObjectRef& ref : CardsInDeck) {
    GameObject* card = ref.Get();
    const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
    if (!area || area->Enabled() || !area->Contains(at)) continue;
    const auto* sprite = card->GetComponent<Sprite>();
    const int order = sprite ? sprite->drawingOrder : 0;
    // With equal drawing orders the card later in the hand wins.
    if (!best || order >= bestOrder) {
      best = card;
      bestOrder = order;
    }
  }
  return best;
}

// A hand card never turns otherwise, so it comes to rest upright again.
Sequence PlayerScript::Shake(ObjectRef card) {
  // Six steps of 0.05 seconds; the card is looked up at each one because it may disappear between
  // waits.
  for (const float degrees : {7.0f, -7.0f, 5.0f, -5.0f, 2.5f, 0.0f}) {
    GameObject* shaken = card.Get();
    if (!shaken) co_return;
    shaken->SetRotation(Quat::FromDegrees(degrees));
    co_await WaitSeconds(0.05);
  }
}

Sequence PlayerScript::HideHint(int shown) {
  co_await WaitSeconds(HintSeconds);
  GameObject* line = Hint.Get();
  // A later hint keeps the line up for its own time.
  if (line && shown == hintsShown_) line->SetActive(false);
}

void PlayerScript::TakeTurnMarker() {
  if (GameObject* marker = gc->Pturn.Get()) marker->SetActive(false);
}

// Closes the gap by centring the hand on card n / 2. With 12 cards, card 6 goes to 0, the six
// before it reach out to -7.8 and the five after it to 6.5. A single card goes to 0.
void PlayerScript::SetRemaniningCards() {
  const int n = static_cast<int>(CardsInDeck.size());
  if (n == 0) return;
  const int m = n / 2;
  auto place = [this](int index, float x) {
    if (GameObject* card = CardsInDeck[index].Get()) GlideTo(*card, {x, kHandRow});
  };
  place(m, 0);
  float x = 0;
  for (int i = m - 1; i >= 0; --i) place(i, x -= CardDist);
  x = 0;
  for (int i = m + 1; i < n; ++i) place(i, x += CardDist);
}

Sequence PlayerScript::JustWait() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, kRearmSeconds));
  OnlyOnce = true;
}

void PlayerScript::CountSuits() { cards::CountSuitsInto(CardsInDeck, S_Cards, H_Cards, C_Cards, D_Cards); }

}  // namespace tt
