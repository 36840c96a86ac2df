// SPDX-License-Identifier: MIT
// The scene hands its components typed handles to one another; a part the
// scene failed to build stops the load with the part's name.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/TableScene.h"
#include "app/TableSpine.h"
#include "support/Harness.h"

namespace tt {
namespace {

// The table as the game builds it, with the menu's side made bare.
TableSpine WholeSpine(Scene& scene) {
  // Only the five handles set below are added by hand. The engine, dealer, seats, fans, slider and
  // sound source that the cases drop have to come from BuildTable.
  TableSpine spine = BuildTable(scene);
  GameObject& manager = scene.CreateObject("GameManager");
  spine.board = &manager.AddComponent<ScoreBoard>();
  spine.menu = &manager.AddComponent<UIScript>();
  spine.backs = &manager.AddComponent<CardBackSelector>();
  spine.menuPage = &scene.CreateObject("MenuPage");
  spine.creditsPanel = &scene.CreateObject("CreditsPanel");
  return spine;
}

// Pairs a change that empties one handle with the words the error must end in. The text is
// compared letter for letter, article included.
struct Missing {
  std::string named;
  std::function<void(TableSpine&)> drop;
};

// Every case builds a fresh scene, so one dropped part can't affect the next case.
TEST(TableSpineTest, APartMissingStopsTheLoadNamingThePart) {
  // The bots and fans arrays count from zero while the object names count from one, so bots[1] is
  // Bot2 and fans[2] is Bot3.
  const std::vector<Missing> cases{
      {"the round engine GameController", [](TableSpine& s) { s.engine = {}; }},
      {"the dealer LoadCards", [](TableSpine& s) { s.dealer = {}; }},
      {"the human seat PlayerScript", [](TableSpine& s) { s.human = {}; }},
      {"the computer seat Bot2", [](TableSpine& s) { s.bots[1] = {}; }},
      {"the back fan of Bot3", [](TableSpine& s) { s.fans[2] = {}; }},
      {"the bid slider", [](TableSpine& s) { s.bidSlider = {}; }},
      {"the interface sound source", [](TableSpine& s) { s.interfaceSource = {}; }},
      {"the score board ScoreBoard", [](TableSpine& s) { s.board = {}; }},
      {"the menu component UIScript", [](TableSpine& s) { s.menu = {}; }},
      {"the back selector CardBackSelector", [](TableSpine& s) { s.backs = {}; }},
      {"the menu page", [](TableSpine& s) { s.menuPage = {}; }},
  };
  for (const Missing& missing : cases) {
    std::string message;
    test::Harness h([&](Scene& scene) {
      TableSpine spine = WholeSpine(scene);
      // The whole spine must pass first; otherwise the later throw could come from a part other
      // than the dropped one.
      EXPECT_NO_THROW(CheckWired(spine));
      missing.drop(spine);
      // The error is caught inside the builder, so it doesn't escape through the harness. If
      // nothing is thrown, message stays empty and the comparison below fails.
      try {
        CheckWired(spine);
      } catch (const std::logic_error& e) {
        message = e.what();
      }
    });
    EXPECT_EQ(message, "the scene was built without " + missing.named);
  }
}

// Compares addresses, so a handle to another object of the same type fails too.
TEST(TableSpineTest, EveryComponentOfTheGameSceneIsHandedItsParts) {
  test::Harness h(BuildGameScene);
  const auto& engine = *h.AnyObject("SceneManager").GetComponent<GameController>();
  const auto& human = *h.AnyObject("Player").GetComponent<PlayerScript>();
  const auto& board = *h.AnyObject("GameManager").GetComponent<ScoreBoard>();
  const auto& menu = *h.AnyObject("GameManager").GetComponent<UIScript>();
  // The engine knows the human only as a HumanSeat, so the address is converted to that base
  // before comparing.
  EXPECT_EQ(engine.parts.human.Get(), static_cast<const HumanSeat*>(&human));
  EXPECT_EQ(engine.parts.bots[2].Get(), h.AnyObject("Bot3").GetComponent<BotAI>());
  EXPECT_EQ(human.parts.engine.Get(), &engine);
  EXPECT_EQ(h.AnyObject("Bot1").GetComponent<BotAI>()->parts.human.Get(), &human);
  EXPECT_EQ(board.parts.menu.Get(), &menu);
  EXPECT_EQ(board.parts.dealer.Get(), h.AnyObject("SceneManager").GetComponent<LoadCards>());
  EXPECT_EQ(menu.parts.interfaceSource.Get(), h.AnyObject("Bot1").GetComponent<SoundSource>());
  EXPECT_EQ(menu.parts.menuPage.Get(), &h.AnyObject("MenuPage"));
}

}  // namespace
}  // namespace tt
