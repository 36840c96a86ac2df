// SPDX-License-Identifier: MIT
#pragma once
// Plays the human seat through the screen, as a person would: a play button,
// the name panel, the bid slider and its confirm button, dragging a playable
// card above the play line, OK on the score sheet. It chooses among the legal
// options with its own generator, so the game's shared one is left alone: a
// uniformly random legal move on the human seat's view of the match, which
// it then makes through the screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/ScriptedInput.h"
#include "platform/devices/SeededRandom.h"
#include "platform/geometry/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "policies/RandomPolicy.h"

namespace tt {

class GameController;
class PlayerScript;
class ScoreBoard;

class AutoPlayer {
 public:
  AutoPlayer(Scene& scene, ScriptedInput& input, std::uint64_t seed);

  // The name typed on a fresh store.
  std::string name = "Player";
  // The house advert is closed with its close button, as a person would; this
  // dismisses an advert of another service that covers the screen, true when it did.
  std::function<bool()> closeAdvert;
  // Before the first card it plays from a hand with cards ruled out, the
  // player reaches for one of those once, so the table says why it may not
  // be played (for the pictures of a match; it changes nothing of the play).
  bool reachForARuledOutCard = false;
  // Asks the coach on every turn (the H key) and does what it says: confirms
  // the bid it marks and plays the card it lifts.
  bool followHints = false;
  // Plays by the keys alone, never touching the screen: Tab to a control and
  // Enter, the digits and Enter for a bid, Left and Right to a card and Up.
  // It makes the same choices as by touch.
  bool byKeys = false;
  // On its first turn after a trick was gathered, the player presses L once to
  // look at the last trick (for the pictures of a match; it changes nothing).
  bool lookAtTheLastTrick = false;

  // The player's generator, for a run stopped and resumed by a new process.
  std::string RandomState() const { return random_.State(); }
  bool RestoreRandom(std::string_view state) { return random_.Restore(state); }

  // Goes on with the gesture under way, or starts the next one the screen asks for.
  void BeforeFrame();

 private:
  // FocusTo tabs until the named control has the key focus ("": until the
  // keys are the game's); ChooseCard steps along the hand to the card.
  enum class StepKind { Down, Move, Up, Type, Wait, Key, Enter, FocusTo, ChooseCard };
  struct Step {
    Step(StepKind k, Vec2 a = {}, std::string t = {}, Key pressed = Key::Tab, ObjectRef c = {})
        : kind(k), at(a), text(std::move(t)), key(pressed), card(std::move(c)) {}
    StepKind kind;
    Vec2 at;
    std::string text;
    Key key;
    ObjectRef card;
  };

  // What the screen is read through; no board: the scene is not up yet.
  struct Found {
    ScoreBoard* board = nullptr;
    GameController* engine = nullptr;
    PlayerScript* human = nullptr;
  };

  void Plan();
  Found Resolve();
  bool PlanFromMenu(const ScoreBoard& board);
  bool PlanFromSheet(const ScoreBoard& board);
  bool PlanBid(const GameController& engine);
  bool PlanCard(const GameController& engine, const PlayerScript& human);
  bool PlanChosenCard(const GameController& engine, const PlayerScript& human);
  bool PlanReach(const PlayerScript& human);
  bool PlanHintedCard(const PlayerScript& human);
  void Drag(const GameObject& card, float toY);
  void TapControl(std::string_view name);
  // Taps the control, or by keys moves the focus to it and presses Enter.
  void PressControl(std::string_view name);
  void PlanBidByKeys(int bid);
  void PlanCardByKeys(const GameObject& card);
  // Runs a step that takes as many frames as it needs; false once it is done.
  bool Repeats(const Step& step);
  bool FocusTo(const std::string& name);
  bool StepTowards(const ObjectRef& card);
  void TapAt(Vec2 pixel);
  void Wait(int frames);
  bool ShownControl(std::string_view name, GameObject*& found) const;

  Scene& scene_;
  ScriptedInput& input_;
  SeededRandom random_;
  policies::RandomPolicy policy_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  Ref<ScoreBoard> board_;
  Ref<GameController> engine_;
  Ref<PlayerScript> human_;
  ObjectRef advertClose_;
  // Keys pressed for the step under way, to give up on one that cannot arrive.
  int keysForStep_ = 0;
};

}  // namespace tt
