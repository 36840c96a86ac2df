// The menu's work in the whole scene: leaving a match, the back key at the
// table, the seats' names, the card backs on the next table and the adverts of
// a match.
#include <gtest/gtest.h>

#include "app/ArtNames.h"
#include "app/GameScene.h"
#include "app/MenuPanels.h"
#include "menus/UIScript.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Sprite.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

void StartMatch(test::Harness& h, std::string_view button = "SinglePlayer") {
  if (!h.Prefs().HasKey(prefs::UserName)) h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap(button);
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
  h.Seconds(0.5);  // the fade clears off the table
}

GameController& Engine(test::Harness& h) { return *h.Object("SceneManager").GetComponent<GameController>(); }

TEST(GameSceneMenuTest, LeaveDialogPausesTheRoundAndCancelResumesIt) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  h.Seconds(3);
  h.Tap("BackButton");
  EXPECT_TRUE(h.Shown("BackWarning"));
  EXPECT_FALSE(Engine(h).Enabled());
  const Vec2 hand = h.ToScreen({0, -4});
  EXPECT_EQ(h.GetScene().TouchRayTest({0, -4}), nullptr) << "the dialog keeps touches off the cards";
  EXPECT_EQ(h.GetScene().Ui().HitTest(hand)->Name(), "BackWarning");
  h.Tap("LeaveCancel");
  EXPECT_FALSE(h.Shown("BackWarning"));
  EXPECT_TRUE(Engine(h).Enabled());
}

TEST(GameSceneMenuTest, LeaveConfirmedShowsAnAdvertAndTheMenuHalfASecondLater) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  h.Tap("BackButton");
  h.Tap("LeaveConfirm");
  EXPECT_EQ(h.ads.Calls().back(), "Show:1");
  h.ads.Close();
  h.Seconds(0.4);
  EXPECT_TRUE(h.Shown("SceneManager"));
  h.Seconds(0.15);
  EXPECT_TRUE(h.Shown("MenuPage"));
  EXPECT_FALSE(h.AnyObject("SceneManager").ActiveInHierarchy());
}

TEST(GameSceneMenuTest, BackKeyAtTheTableDoesNothing) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  const std::size_t calls = h.ads.Calls().size();
  h.PressBack();
  h.Frame();
  EXPECT_FALSE(h.Shown("Warning"));
  EXPECT_FALSE(h.Shown("BackWarning"));
  EXPECT_EQ(h.ads.Calls().size(), calls);
}

TEST(GameSceneMenuTest, SeatsCarryTheirNamesInBothModes) {
  {
    test::Harness h(BuildGameScene);
    StartMatch(h);
    EXPECT_EQ(h.TextOf("PlayerName"), "Ann");
    EXPECT_EQ(h.TextOf("Bot1Name"), "Bot1");
    EXPECT_EQ(h.TextOf("Bot2Name"), "Bot2");
    EXPECT_EQ(h.TextOf("Bot3Name"), "Bot3");
  }
  test::Harness h(BuildGameScene);
  h.Object("GameManager").GetComponent<UIScript>()->PlayerNames = {"Rosa"};
  StartMatch(h, "MultiPlayer");
  EXPECT_EQ(h.TextOf("PlayerName"), "Ann");
  for (const char* bot : {"Bot1Name", "Bot2Name", "Bot3Name"}) EXPECT_EQ(h.TextOf(bot), "Rosa");
}

TEST(GameSceneMenuTest, ChosenCardBackShowsOnTheNextTableAfterARestart) {
  MemoryPreferenceStore store;
  {
    test::Harness h(BuildGameScene, {.prefs = &store});
    h.Tap("CardBacksButton");
    h.Tap("Design2");
    h.Tap("ShopClose");
  }
  test::Harness h(BuildGameScene, {.prefs = &store});
  StartMatch(h);
  int backs = 0;
  for (GameObject* o : h.GetScene().Objects()) {
    if (o->Name() != "CardBack" || !o->ActiveInHierarchy()) continue;
    EXPECT_EQ(o->GetComponent<Sprite>()->picture, art::Back(2));
    ++backs;
  }
  EXPECT_EQ(backs, 9);
}

TEST(GameSceneMenuTest, RoundEndShowsALoadedAdvertOverTheScoreSheet) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  test::TableDriver table(h);
  ASSERT_TRUE(table.PlayUntil([&] { return h.Shown("ScoreCardPanel"); }, 3));
  EXPECT_EQ(h.ads.Calls().back(), "Show:1");
  h.Frame();
  EXPECT_TRUE(h.Shown("HouseAdvert"));
  EXPECT_THROW(h.Tap("OKbutton"), std::runtime_error) << "the advert covers the sheet";
  h.ads.Close();
  h.Frame();
  h.Tap("OKbutton");
  EXPECT_FALSE(h.Shown("ScoreCardPanel"));
}

}  // namespace
}  // namespace tt
