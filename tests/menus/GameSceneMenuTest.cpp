// SPDX-License-Identifier: MIT
// The menu's work in the whole scene: leaving a match, the back key at the
// table, the seats' names, the card backs on the next table and the adverts of
// a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ArtNames.h"
#include "app/GameScene.h"
#include "app/MenuPanels.h"
#include "menus/UIScript.h"
#include "motion/CardsAnim.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Drives the whole scene through the test harness: a case builds it, taps controls by name, lets
// simulated time run, then reads what is shown, which advert calls were made or what a component
// holds. StartMatch is the common way to the table. It stores a player name when there is none,
// because a press on Play without one opens the name panel, and then waits until the table is up
// and the menu page gone. Its half second at the end matters to callers that tap at once, since
// the fade still lies over the table.
void StartMatch(test::Harness& h, std::string_view button = "SinglePlayer") {
  if (!h.Prefs().HasKey(prefs::UserName)) h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap(button);
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
  h.Seconds(0.5);  // the fade clears off the table
}

GameController& Engine(test::Harness& h) { return *h.Object("SceneManager").GetComponent<GameController>(); }

// The comparisons are strict, so rects that merely share an edge do not overlap: one from 0 to 10
// and one starting at 10 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The limits are inclusive: a label that ends exactly at the screen's width or height still counts
// as on the screen.
bool OnScreen(const Rect& r, ScreenSize screen) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(screen.width) &&
         r.y + r.height <= static_cast<float>(screen.height);
}

TEST(GameSceneMenuTest, LeaveDialogPausesTheRoundAndCancelResumesIt) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  // Puts the round a few seconds in, so that the dialog has a running engine to stop.
  h.Seconds(3);
  h.Tap("BackButton");
  EXPECT_TRUE(h.Shown("BackWarning"));
  EXPECT_FALSE(Engine(h).Enabled());
  // One point of the table is asked about twice: in scene units for the cards, and turned into
  // screen units for the interface. The first must find nothing and the second must find the
  // dialog.
  const Vec2 hand = h.ToScreen({0, -4});
  EXPECT_EQ(h.GetScene().TouchRayTest({0, -4}), nullptr) << "the dialog keeps touches off the cards";
  EXPECT_EQ(Ui(h.GetScene()).HitTest(hand)->Name(), "BackWarning");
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
  h.Frame();
  EXPECT_EQ(h.TextOf("AdvertText"), "Five rounds. Three sharp opponents. One table.\nCome back for a match soon!");
  h.ads.Close();
  // The two waits bracket the half second: at 0.4 the table is still there, and by 0.55 the menu
  // has taken its place.
  h.Seconds(0.4);
  EXPECT_TRUE(h.Shown("SceneManager"));
  h.Seconds(0.15);
  EXPECT_TRUE(h.Shown("MenuPage"));
  // AnyObject is needed here because the object looked up is expected to be inactive.
  EXPECT_FALSE(h.AnyObject("SceneManager").ActiveInHierarchy());
}

TEST(GameSceneMenuTest, BackAtTheMenuOneMusicLoopPlays) {
  test::Harness h(BuildGameScene);
  h.Frame();
  EXPECT_EQ(h.Backend().PlayingOn("GameManager"), 1u);
  // Two rounds of leaving, so that a loop left over from either scene change would raise the count
  // above one.
  for (int match = 0; match < 2; ++match) {
    StartMatch(h);
    h.Tap("BackButton");
    h.Tap("LeaveConfirm");
    h.ads.Close();
    ASSERT_TRUE(h.Until([&] { return h.Shown("MenuPage"); }, 5));
    h.Frame();
    EXPECT_EQ(h.Backend().PlayingOn("GameManager"), 1u) << "the loop of the scene before stopped with it";
  }
}

TEST(GameSceneMenuTest, BackKeyAtTheTableDoesNothing) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  // The count is taken once the match is on, so adverts asked for on the way to the table do not
  // disturb the comparison.
  const std::size_t calls = h.ads.Calls().size();
  h.PressBack();
  h.Frame();
  EXPECT_FALSE(h.Shown("Warning"));
  EXPECT_FALSE(h.Shown("BackWarning"));
  EXPECT_EQ(h.ads.Calls().size(), calls);
}

// A shown panel takes the touches on it: a click on the credits over the Play
// button starts nothing. Neither the credits nor the records hide the title.
TEST(GameSceneMenuTest, TheCreditsTakeTheirTouchesAndLeaveTheTitleInView) {
  test::Harness h(BuildGameScene);
  // With a name stored, a press that got through to Play would start a match and not stop at the
  // name panel, so the checks below would notice it.
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Frame();
  // Looks the object up through AnyObject, so that the records panel, which this test does not
  // open, can be measured as well.
  const auto rect = [&](std::string_view name) { return Ui(h.GetScene()).ScreenRect(h.AnyObject(name)); };
  h.Tap("CreditsButton");
  ASSERT_TRUE(h.Shown("CreditsPanel"));
  EXPECT_TRUE(Overlap(rect("CreditsPanel"), rect("SinglePlayer"))) << "the case at hand";
  h.TapAt(rect("SinglePlayer").Centre());
  // Gives a match started by mistake time to show itself before the checks that nothing began.
  h.Seconds(1);
  EXPECT_FALSE(h.Object("GameManager").GetComponent<ScoreBoard>()->TransitionRunning());
  EXPECT_FALSE(h.Shown("SceneManager"));
  EXPECT_TRUE(h.Shown("MenuPage"));
  EXPECT_FALSE(Overlap(rect("CreditsPanel"), rect("MenuTitle")));
  EXPECT_FALSE(Overlap(rect("RecordPanel"), rect("MenuTitle")));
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
  // With a single name in the list, the outcome does not depend on how names are picked: the three
  // computer seats must all be Rosa.
  h.Object("GameManager").GetComponent<UIScript>()->PlayerNames = {"Rosa"};
  StartMatch(h, "MultiPlayer");
  EXPECT_EQ(h.TextOf("PlayerName"), "Ann");
  for (const char* bot : {"Bot1Name", "Bot2Name", "Bot3Name"}) EXPECT_EQ(h.TextOf(bot), "Rosa");
  // The sheet and the table's totals name the seats as their labels do.
  for (const char* seat : {"1", "2", "3", "4"}) {
    // Wrapping "1" in a string makes this a comparison of text; two plain character pointers would
    // be compared by address.
    const std::string expected = seat == std::string("1") ? "Ann" : "Rosa";
    EXPECT_EQ(h.AnyObject(std::string("Heading") + seat).GetComponent<Text>()->text, expected) << seat;
    EXPECT_EQ(h.TextOf(std::string("ScreenScoreName") + seat), expected) << seat;
  }
}

TEST(GameSceneMenuTest, ChosenCardBackShowsOnTheNextTableAfterARestart) {
  // Declared outside both harnesses so that it outlives the first one. Closing the inner block
  // ends the first game, and the second starts from what that one stored.
  MemoryPreferenceStore store;
  {
    test::Harness h(BuildGameScene, {.prefs = &store});
    h.Tap("CardBacksButton");
    h.Tap("Design2Tile");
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
  // Without the count, a table showing no card backs would pass the loop above with nothing
  // checked.
  EXPECT_EQ(backs, 9);
}

// Every seat's name, bid and tricks stay in view and clear of the table's
// controls and of the bidding panel, from 4:3 to 21:9.
TEST(GameSceneMenuTest, SeatLabelsStayClearOfTheControlsOnEveryScreenShape) {
  // In order 4:3, 16:9 and 21:9, each with a fresh scene.
  for (ScreenSize screen : {ScreenSize{1440, 1080}, ScreenSize{1280, 720}, ScreenSize{2520, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    test::Harness h(BuildGameScene, {.screen = screen});
    StartMatch(h);
    const auto rect = [&](std::string_view name) { return Ui(h.GetScene()).ScreenRect(h.AnyObject(name)); };
    // The name is compared with the bidding panel while that panel is up, so this must come before
    // the bid is made.
    ASSERT_TRUE(h.Until([&] { return h.Shown("BidPanel"); }, 20));
    EXPECT_FALSE(Overlap(rect("PlayerName"), rect("BidPanel")));
    test::TableDriver(h).MakeBid(3);
    const std::vector<std::string> seats{"Player", "Bot1", "Bot2", "Bot3"};
    // The labels are measured only when each of the four seats shows its bid, as before that there
    // would be no bid text to place.
    ASSERT_TRUE(h.Until([&] {
      return std::all_of(seats.begin(), seats.end(), [&](const std::string& s) { return h.Shown(s + "BidText"); });
    }));
    h.Seconds(3);  // the seats have slid to their places
    for (const std::string& seat : seats) {
      // Four seats with three labels each, held against three controls, make 36 overlap checks for
      // a screen.
      for (const std::string& label : {seat + "Bid", seat + "Wins", seat + "Name"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(OnScreen(rect(label), screen));
        for (const char* control : {"ScoreStripPanel", "ScoreSheetButton", "BackButton"}) {
          EXPECT_FALSE(Overlap(rect(label), rect(control))) << control;
        }
      }
    }
  }
}

// "Bot1" is made with the menu, before the first frame: it too must see the
// window it opens in, or the first table's seats disagree on their places.
TEST(GameSceneMenuTest, TheFirstTableTakesItsSeatDistancesFromTheRealScreen) {
  for (ScreenSize screen : {ScreenSize{2560, 1440}, ScreenSize{1280, 720}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    test::Harness h(BuildGameScene, {.screen = screen});
    StartMatch(h);
    // The expected distances follow the window's size: 2560x1440 gives 9.5 and 4.5, while 1280x720
    // gives 8 and 5. The two screens thus differ in both values, and a seat that had read another
    // size would stand out.
    const float x = screen.width < 2100 ? 8.0f : 9.5f;
    const float y = screen.height < 1080 ? 5.0f : 4.5f;
    for (const char* seat : {"Bot1", "Bot2", "Bot3"}) {
      const BotAI& bot = *h.Object(seat).GetComponent<BotAI>();
      EXPECT_EQ(bot.XPositionToSet, x) << seat;
      EXPECT_EQ(bot.YPositionToSet, y) << seat;
      EXPECT_EQ(h.Object(seat).GetComponent<CardsAnim>()->Xpos, x) << seat;
    }
  }
}

TEST(GameSceneMenuTest, RoundEndShowsALoadedAdvertOverTheScoreSheet) {
  test::Harness h(BuildGameScene);
  StartMatch(h);
  test::TableDriver table(h);
  ASSERT_TRUE(table.PlayUntil([&] { return h.Shown("ScoreCardPanel"); }, 3));
  EXPECT_EQ(h.ads.Calls().back(), "Show:1");
  h.Frame();
  EXPECT_TRUE(h.Shown("HouseAdvert"));
  EXPECT_EQ(h.TextOf("AdvertText"),
            "Five rounds. Three sharp opponents. One table.\nRound 1 of 5 is scored: the next deal waits.")
      << "the advert's words suit the middle of a match";
  // Tap throws when something else lies over the control, which is how the test knows that the
  // sheet cannot be pressed yet.
  EXPECT_THROW(h.Tap("OKbutton"), std::runtime_error) << "the advert covers the sheet";
  h.ads.Close();
  // The closed advert needs a frame to leave the screen before the same button can be tapped.
  h.Frame();
  h.Tap("OKbutton");
  EXPECT_FALSE(h.Shown("ScoreCardPanel"));
}

}  // namespace
}  // namespace tt
