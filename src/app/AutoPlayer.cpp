// SPDX-License-Identifier: MIT
#include "app/AutoPlayer.h"

#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "round/GameController.h"
#include "round/TableModel.h"
#include "scores/ScoreBoard.h"
#include "seats/Coach.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

// A finger lifts a card this far, clear of the play line and below the drag ceiling.
constexpr float LiftTo = -2.4f;
// A little pause after every gesture, as a person's hand would take.
constexpr int PauseFrames = 6;

}  // namespace

AutoPlayer::AutoPlayer(Scene& scene, ScriptedInput& input, std::uint64_t seed)
    : scene_(scene), input_(input), random_(seed) {}

void AutoPlayer::BeforeFrame() {
  if (next_ == steps_.size()) {
    steps_.clear();
    next_ = 0;
    Plan();
    if (steps_.empty()) return;
  }
  const Step& step = steps_[next_++];
  if (Repeats(step)) {
    --next_;
    return;
  }
  switch (step.kind) {
    case StepKind::Down:
      if (step.text.empty()) {
        input_.TouchDown(step.at);
      } else if (GameObject* control = scene_.Find(step.text)) {
        input_.TouchDown(Ui(scene_).ScreenRect(*control).Centre());
      } else {
        next_ = steps_.size();  // the control went away; look at the screen afresh
        return;
      }
      break;
    case StepKind::Move: input_.TouchMove(step.at); break;
    case StepKind::Up: input_.TouchUp(); break;
    case StepKind::Type: input_.TypeText(step.text); break;
    case StepKind::Key: input_.PressKey(step.key); break;
    case StepKind::Enter: input_.PressEnter(); break;
    case StepKind::Wait:
    case StepKind::FocusTo:
    case StepKind::ChooseCard: break;
  }
}

bool AutoPlayer::Repeats(const Step& step) {
  constexpr int kMostKeys = 64;
  if (step.kind != StepKind::FocusTo && step.kind != StepKind::ChooseCard) return false;
  const bool going = step.kind == StepKind::FocusTo ? FocusTo(step.text) : StepTowards(step.card);
  if (going && ++keysForStep_ <= kMostKeys) return true;
  keysForStep_ = 0;
  // Given up: look at the screen afresh.
  if (going) next_ = steps_.size();
  return false;
}

bool AutoPlayer::FocusTo(const std::string& name) {
  const GameObject* focus = Ui(scene_).KeyFocus();
  if (name.empty() ? !focus : focus && focus->Name() == name) return false;
  input_.PressKey(Key::Tab);
  return true;
}

// Left or Right towards the card, by where the keys' choice lies in the hand.
bool AutoPlayer::StepTowards(const ObjectRef& card) {
  const PlayerScript* human = human_.Get();
  const GameObject* chosen = Ui(scene_).WorldFocus();
  if (!card || !human || chosen == card.Get()) return false;
  const auto& hand = human->CardsInDeck;
  const auto target = std::find(hand.begin(), hand.end(), card);
  if (target == hand.end()) return false;
  const auto at = chosen ? std::find(hand.begin(), hand.end(), chosen->Ref()) : hand.end();
  input_.PressKey(at != hand.end() && at > target ? Key::Left : Key::Right);
  return true;
}

void AutoPlayer::Plan() {
  if (closeAdvert && closeAdvert()) return Wait(PauseFrames);
  const Found found = Resolve();
  if (!found.board) return;
  if (const GameObject* close = advertClose_.Get(); close && close->ActiveInHierarchy()) {
    Wait(PauseFrames);
    PressControl(names::AdvertClose);
    return;
  }
  if (PlanFromSheet(*found.board)) return;
  if (!found.engine) {
    PlanFromMenu(*found.board);
    return;
  }
  if (found.human && (PlanBid(*found.engine) || PlanCard(*found.engine, *found.human))) return;
}

// Finds the components again after a reload of the scene; the table's only
// once it is switched on. Nothing leaves the scene while a plan is made, so
// each is checked once per plan.
AutoPlayer::Found AutoPlayer::Resolve() {
  ScoreBoard* board = board_.Get();
  if (!board) {
    GameObject* manager = scene_.Find(names::GameManager);
    if (!manager) return {};
    board = manager->GetComponent<ScoreBoard>();
    board_ = board;
    // The advert's close button is hidden until an advert shows: look it up once per load.
    advertClose_ = {};
    for (GameObject* o : scene_.Objects()) {
      if (o->Name() == names::AdvertClose) advertClose_ = o;
    }
  }
  GameController* engine = engine_.Get();
  if (!engine) {
    if (GameObject* o = scene_.Find(names::SceneManager)) engine_ = engine = o->GetComponent<GameController>();
  }
  PlayerScript* human = human_.Get();
  if (!human) {
    if (GameObject* seat = scene_.Find(seats::Player)) human_ = human = seat->GetComponent<PlayerScript>();
  }
  return {board, engine, human};
}

bool AutoPlayer::PlanFromSheet(const ScoreBoard& board) {
  const GameObject* panel = board.ScoreCardPanel.Get();
  if (!panel || !panel->ActiveInHierarchy() || board.JustShowingScores) return false;
  Wait(PauseFrames);
  PressControl(names::ScoreOK);
  return true;
}

bool AutoPlayer::PlanFromMenu(const ScoreBoard& board) {
  GameObject* found = nullptr;
  if (ShownControl(names::UsernamePanel, found)) {
    // The field has the focus as soon as it shows: keys type into it at once.
    if (!byKeys) TapControl(names::NameField);
    steps_.push_back({StepKind::Type, {}, name});
    if (byKeys) {
      steps_.push_back({StepKind::Enter, {}, {}});
      Wait(PauseFrames);
    } else {
      TapControl(names::NameOK);
    }
    return true;
  }
  if (board.TransitionRunning()) return false;
  // A saved match is taken up again, as a player coming back to it would.
  for (const std::string_view button : {names::ResumeMatch, names::SinglePlayer}) {
    if (!ShownControl(button, found)) continue;
    PressControl(button);
    return true;
  }
  return false;
}

bool AutoPlayer::PlanBid(const GameController& engine) {
  GameObject* slider = nullptr;
  const GameObject* panel = engine.BidPanel.Get();
  if (engine.BidSet || !panel || !panel->ActiveInHierarchy()) return false;
  if (!ShownControl(names::BidSlider, slider)) return false;
  if (followHints) {
    steps_.push_back({StepKind::Type, {}, "h"});
    Wait(PauseFrames);
    TapControl(table::BidConfirm);
    return true;
  }
  const model::SeatView view = engine.ViewFor(1);
  if (!view.MyTurn() || !view.legal.bidding) return false;
  DeviceRandom random(random_);
  const int bid = policy_.Bid(view, random);
  const auto* control = slider->GetComponent<Slider>();
  if (byKeys) {
    PlanBidByKeys(bid);
    return true;
  }
  // A quarter past the whole number reads as that bid whether or not the
  // slider snaps when the finger lifts.
  const float value = static_cast<float>(bid) + (bid < control->maxValue ? 0.25f : 0.0f);
  const float fraction = (value - control->minValue) / (control->maxValue - control->minValue);
  const Rect r = Ui(scene_).ScreenRect(*slider);
  // The recorded matches were played while a touch on the track's very right
  // end found nothing, so the highest bid left the knob where it stood. The
  // whole knob takes touches now; the player keeps to what it did then, with
  // the same pause, so that the records read the same.
  if (bid < control->maxValue) {
    TapAt({r.x + fraction * r.width, r.y + r.height / 2});
  } else {
    Wait(2);
  }
  Wait(PauseFrames);
  TapControl(table::BidConfirm);
  return true;
}

// Asked every frame until the player may play, so it only looks at the table
// and leaves the choice to PlanChosenCard.
bool AutoPlayer::PlanCard(const GameController& engine, const PlayerScript& human) {
  if (engine.ct != CardTurn::Player || !human.IsBidDone || !human.OnlyOnce) return false;
  if (engine.RoundPlayed == 12) return false;  // the seat plays its last card itself
  return PlanChosenCard(engine, human);
}

bool AutoPlayer::PlanChosenCard(const GameController& engine, const PlayerScript& human) {
  const model::SeatView view = engine.ViewFor(1);
  if (!view.MyTurn() || view.legal.count == 0) return false;
  if (reachForARuledOutCard && PlanReach(human)) return true;
  if (lookAtTheLastTrick && engine.RoundPlayed > 0) {
    lookAtTheLastTrick = false;
    steps_.push_back({StepKind::Key, {}, {}, Key::L});
    Wait(PauseFrames);
    return true;
  }
  if (followHints) return PlanHintedCard(human);
  DeviceRandom random(random_);
  const model::CardCode chosen = policy_.Play(view, random);
  for (const ObjectRef& card : human.CardsInDeck) {
    if (CodeOfCard(card) != chosen) continue;
    if (byKeys) {
      PlanCardByKeys(*card);
    } else {
      Drag(*card, LiftTo);
    }
    return true;
  }
  return false;
}

// The coach lifts a card of the hand once asked; that card is dragged.
bool AutoPlayer::PlanHintedCard(const PlayerScript& human) {
  const auto* coach = human.Object().GetComponent<Coach>();
  const GameObject* hinted = coach ? coach->HintedCard.Get() : nullptr;
  const bool inHand = hinted && std::find(human.CardsInDeck.begin(), human.CardsInDeck.end(), hinted->Ref()) !=
                                    human.CardsInDeck.end();
  if (!inHand) {
    steps_.push_back({StepKind::Type, {}, "h"});
    Wait(PauseFrames);
    return true;
  }
  Drag(*hinted, LiftTo);
  return true;
}

void AutoPlayer::PlanBidByKeys(int bid) {
  steps_.push_back({StepKind::FocusTo, {}, {}});
  if (bid >= 10) steps_.push_back({StepKind::Key, {}, {}, Key::Digit1});
  steps_.push_back({StepKind::Key, {}, {}, DigitKey(bid % 10)});
  Wait(PauseFrames);
  steps_.push_back({StepKind::Enter, {}, {}});
  Wait(PauseFrames);
}

void AutoPlayer::PlanCardByKeys(const GameObject& card) {
  steps_.push_back({StepKind::FocusTo, {}, {}});
  steps_.push_back({StepKind::ChooseCard, {}, {}, Key::Tab, card.Ref()});
  steps_.push_back({StepKind::Key, {}, {}, Key::Up});
  Wait(PauseFrames);
}

// A short pull on a card that may not be played: it stays in the hand.
bool AutoPlayer::PlanReach(const PlayerScript& human) {
  for (const ObjectRef& card : human.CardsInDeck) {
    const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
    if (!area || area->Enabled()) continue;
    reachForARuledOutCard = false;
    Drag(*card, card->Position().y + 0.4f);
    return true;
  }
  return false;
}

void AutoPlayer::Drag(const GameObject& card, float toY) {
  const Camera& camera = scene_.MainCamera();
  const Vec3 at = card.Position();
  const Vec2 from = camera.WorldToScreen({at.x, at.y});
  const Vec2 to = camera.WorldToScreen({at.x, toY});
  steps_.push_back({StepKind::Down, from, {}});
  steps_.push_back({StepKind::Move, {from.x, (from.y + to.y) / 2}, {}});
  steps_.push_back({StepKind::Move, to, {}});
  steps_.push_back({StepKind::Wait, {}, {}});
  steps_.push_back({StepKind::Up, {}, {}});
  Wait(PauseFrames);
}

bool AutoPlayer::ShownControl(std::string_view name, GameObject*& found) const {
  found = scene_.Find(name);
  return found != nullptr;
}

// The control is measured when the tap begins, since it may only now be shown.
void AutoPlayer::TapControl(std::string_view name) {
  steps_.push_back({StepKind::Down, {}, std::string(name)});
  steps_.push_back({StepKind::Up, {}, {}});
  Wait(PauseFrames);
}

void AutoPlayer::PressControl(std::string_view name) {
  if (!byKeys) return TapControl(name);
  steps_.push_back({StepKind::FocusTo, {}, std::string(name)});
  steps_.push_back({StepKind::Enter, {}, {}});
  Wait(PauseFrames);
}

void AutoPlayer::TapAt(Vec2 pixel) {
  steps_.push_back({StepKind::Down, pixel, {}});
  steps_.push_back({StepKind::Up, {}, {}});
}

void AutoPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({StepKind::Wait, {}, {}});
}

}  // namespace tt
