// SPDX-License-Identifier: MIT
// The last trick, shown by the table's button or the L key until the next
// touch or key: its four cards in playing order, who played each, who took it.
#include <gtest/gtest.h>

#include <string>

#include "app/ArtNames.h"
#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "menus/LastTrickView.h"
#include "model/CardCode.h"
#include "model/Match.h"
#include "names/SceneNames.h"
#include "platform/ui/Image.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Opens the last-trick panel by button and by key at known points of a seeded game and compares it
// with the trick the engine's model holds. SitDownAtTheTable brings the real menu to the table,
// TableDriver plays up to the wanted moment, and ExpectShows reads the panel's pictures and names.
// The names are indexed by the model's seat number, and the first is the one SitDownAtTheTable
// stores.
const char* const kSeatNames[] = {"Ann", "Bot1", "Bot2", "Bot3"};

void SitDownAtTheTable(test::Harness& h) {
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
  h.Seconds(1);  // the fade is over
}

// The trick must be full, as all four plays are read. Panel slot i holds the i-th card played, not
// the card of seat i, so the name under it is looked up through the play's seat.
void ExpectShows(test::Harness& h, const model::Trick& trick) {
  ASSERT_TRUE(h.Shown("LastTrickPanel"));
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    const model::Play& play = trick.plays[static_cast<std::size_t>(i)];
    EXPECT_EQ(h.Object("LastTrickCard" + n).GetComponent<Image>()->picture, art::Face(model::CardName(play.card)));
    EXPECT_EQ(h.TextOf("LastTrickPlayer" + n), kSeatNames[play.seat]);
  }
  EXPECT_EQ(h.TextOf("LastTrickTaken"), std::string(kSeatNames[trick.winner]) + " took it");
}

TEST(LastTrickTest, TheKeyOrTheButtonShowsTheTrickGatheredLastUntilTheNextTouchOrKey) {
  test::Harness h(BuildGameScene, {.seed = 7});
  SitDownAtTheTable(h);
  test::TableDriver table(h);
  const GameController& engine = table.Engine();
  h.Tap("LastTrickButton");
  ASSERT_TRUE(h.Shown("LastTrickPanel"));
  EXPECT_EQ(h.TextOf("LastTrickTaken"), LastTrickView::NoneYet) << "before the first trick of the round";
  EXPECT_FALSE(h.Shown("LastTrickCard0"));
  h.TapAt({5, 700});
  EXPECT_FALSE(h.Shown("LastTrickPanel")) << "the next touch puts it away";

  // Two tricks are done and no card of the third lies on the table, so the model's last trick is
  // the second one.
  ASSERT_TRUE(table.PlayUntil([&] { return engine.RoundPlayed == 2 && engine.ActiveCards.empty(); }, 3));
  // A copy, so the later checks compare with this trick whatever the engine does in the meantime.
  const model::Trick trick = engine.Model().lastTrick();
  ASSERT_TRUE(trick.Full());
  h.PressKey(Key::L);
  ExpectShows(h, trick);
  h.Frames(3);
  EXPECT_TRUE(h.Shown("LastTrickPanel")) << "it stays while nothing is touched";
  h.PressKey(Key::Right);
  EXPECT_FALSE(h.Shown("LastTrickPanel")) << "the next key puts it away";
  h.Tap("LastTrickButton");
  ExpectShows(h, trick);
  h.PressKey(Key::L);
  EXPECT_FALSE(h.Shown("LastTrickPanel")) << "L again puts it away";
}

TEST(LastTrickTest, EveryRoundStartsWithNoLastTrick) {
  test::Harness h(BuildGameScene, {.seed = 7});
  SitDownAtTheTable(h);
  test::TableDriver table(h);
  const GameController& engine = table.Engine();
  const ScoreBoard& board = *h.Object("GameManager").GetComponent<ScoreBoard>();
  ASSERT_TRUE(table.PlayUntil([&] { return board.MatchesPlayed == 1; }, 3));
  h.PressKey(Key::L);
  EXPECT_TRUE(h.Shown("LastTrickPanel")) << "the round's thirteenth trick, under the sheet";
  h.Seconds(0.5);
  // An ad may have come up after the round; it is closed before OK is tapped.
  if (h.ads.Showing()) h.ads.Close();
  h.Frame();
  h.Tap(names::ScoreOK);
  // The key is pressed only once the model is in round 2, since until then the last trick could
  // still be the one from round 1.
  ASSERT_TRUE(h.Until([&] { return engine.Model().state().round == 2; }, 10));
  h.PressKey(Key::L);
  EXPECT_EQ(h.TextOf("LastTrickTaken"), LastTrickView::NoneYet);
}

}  // namespace
}  // namespace tt
