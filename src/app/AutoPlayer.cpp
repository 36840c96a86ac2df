#include "app/AutoPlayer.h"

#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/TouchArea.h"
#include "round/GameController.h"
#include "round/SeatNames.h"
#include "scores/MatchNames.h"
#include "scores/ScoreBoard.h"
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
  switch (step.kind) {
    case StepKind::Down:
      if (step.text.empty()) {
        input_.TouchDown(step.at);
      } else if (GameObject* control = scene_.Find(step.text)) {
        input_.TouchDown(scene_.Ui().ScreenRect(*control).Centre());
      } else {
        next_ = steps_.size();  // the control went away; look at the screen afresh
        return;
      }
      break;
    case StepKind::Move: input_.TouchMove(step.at); break;
    case StepKind::Up: input_.TouchUp(); break;
    case StepKind::Type: input_.TypeText(step.text); break;
    case StepKind::Wait: break;
  }
}

void AutoPlayer::Plan() {
  if (closeAdvert && closeAdvert()) return Wait(PauseFrames);
  if (!Resolve()) return;
  if (advertClose_ && advertClose_->ActiveInHierarchy()) {
    Wait(PauseFrames);
    TapControl(names::AdvertClose);
    return;
  }
  if (PlanFromSheet()) return;
  if (!engine_) {
    PlanFromMenu();
    return;
  }
  if (engine_ && human_ && (PlanBid() || PlanCard())) return;
}

// Finds the components again after a reload of the scene; the table's only
// once it is switched on.
bool AutoPlayer::Resolve() {
  if (!board_) {
    GameObject* manager = scene_.Find(names::GameManager);
    if (!manager) return false;
    board_ = manager->GetComponent<ScoreBoard>();
    // The advert's close button is hidden until an advert shows: look it up once per load.
    advertClose_ = {};
    for (GameObject* o : scene_.Objects()) {
      if (o->Name() == names::AdvertClose) advertClose_ = o;
    }
  }
  if (!engine_) {
    if (GameObject* engine = scene_.Find(names::SceneManager)) engine_ = engine->GetComponent<GameController>();
  }
  if (!human_) {
    if (GameObject* seat = scene_.Find(seats::Player)) human_ = seat->GetComponent<PlayerScript>();
  }
  return static_cast<bool>(board_);
}

bool AutoPlayer::PlanFromSheet() {
  const GameObject* panel = board_->ScoreCardPanel.Get();
  if (!panel || !panel->ActiveInHierarchy() || board_->JustShowingScores) return false;
  Wait(PauseFrames);
  TapControl(names::ScoreOK);
  return true;
}

bool AutoPlayer::PlanFromMenu() {
  GameObject* found = nullptr;
  if (ShownControl(names::UsernamePanel, found)) {
    TapControl(names::NameField);
    steps_.push_back({StepKind::Type, {}, name});
    TapControl(names::NameOK);
    return true;
  }
  if (board_->TransitionRunning() || !ShownControl(names::SinglePlayer, found)) return false;
  TapControl(names::SinglePlayer);
  return true;
}

bool AutoPlayer::PlanBid() {
  GameObject* slider = nullptr;
  const GameObject* panel = engine_->BidPanel.Get();
  if (engine_->BidSet || !panel || !panel->ActiveInHierarchy()) return false;
  if (!ShownControl(names::BidSlider, slider)) return false;
  const auto* control = slider->GetComponent<Slider>();
  const int lowest = static_cast<int>(control->minValue);
  const int bid = random_.Range(lowest, static_cast<int>(control->maxValue) + 1);
  // A quarter past the whole number reads as that bid whether or not the
  // slider snaps when the finger lifts.
  const float value = static_cast<float>(bid) + (bid < control->maxValue ? 0.25f : 0.0f);
  const float fraction = (value - control->minValue) / (control->maxValue - control->minValue);
  const Rect r = scene_.Ui().ScreenRect(*slider);
  TapAt({r.x + fraction * r.width, r.y + r.height / 2});
  Wait(PauseFrames);
  TapControl(table::BidConfirm);
  return true;
}

bool AutoPlayer::PlanCard() {
  const PlayerScript& human = *human_;
  if (engine_->ct != CardTurn::Player || !human.IsBidDone || !human.OnlyOnce) return false;
  if (engine_->RoundPlayed == 12) return false;  // the seat plays its last card itself
  std::vector<GameObject*> playable;
  for (const ObjectRef& card : human.CardsInDeck) {
    const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
    if (area && area->Enabled()) playable.push_back(card.Get());
  }
  if (playable.empty()) return false;
  GameObject& card = *playable[random_.Range(0, static_cast<int>(playable.size()))];
  const Camera& camera = scene_.MainCamera();
  const Vec3 at = card.Position();
  const Vec2 from = camera.WorldToScreen({at.x, at.y});
  const Vec2 to = camera.WorldToScreen({at.x, LiftTo});
  steps_.push_back({StepKind::Down, from, {}});
  steps_.push_back({StepKind::Move, {from.x, (from.y + to.y) / 2}, {}});
  steps_.push_back({StepKind::Move, to, {}});
  steps_.push_back({StepKind::Wait, {}, {}});
  steps_.push_back({StepKind::Up, {}, {}});
  Wait(PauseFrames);
  return true;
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

void AutoPlayer::TapAt(Vec2 pixel) {
  steps_.push_back({StepKind::Down, pixel, {}});
  steps_.push_back({StepKind::Up, {}, {}});
}

void AutoPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({StepKind::Wait, {}, {}});
}

}  // namespace tt
