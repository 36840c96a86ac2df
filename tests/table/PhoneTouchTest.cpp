// SPDX-License-Identifier: MIT
// A finger on a phone (844x390 points at three pixels a point) at the real
// scene: the touches that used to do nothing, or the wrong thing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

constexpr float kScale = 3;

class PhoneTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<test::Harness>(BuildGameScene, test::HarnessOptions{.screen = {2532, 1170, kScale}});
    h->Prefs().SetString(prefs::UserName, "Ann");
    h->Frame();
  }
  void ToTheBid() {
    h->Tap("SinglePlayer");
    ASSERT_TRUE(h->Until([&] { return h->Shown("BidPanel"); }, 30));
    h->Seconds(0.5);
  }
  Rect RectOf(std::string_view name) { return Ui(h->GetScene()).ScreenRect(h->Object(name)); }
  Slider& BidSlider() { return *h->Object("BidSlider").GetComponent<Slider>(); }

  // Puts a finger down at the point and draws it along the track to its end.
  void DragFrom(Vec2 at) {
    const Rect track = RectOf("BidSlider");
    h->TouchDown(at);
    h->Frame();
    h->TouchMove({track.x + track.width, at.y});
    h->Frame();
    h->TouchUp();
    h->Frame();
  }

  std::unique_ptr<test::Harness> h;
};

TEST_F(PhoneTouch, TheWholeKnobAndABandAroundTheTrackGrabTheSlider) {
  ToTheBid();
  const Rect track = RectOf("BidSlider");
  ASSERT_EQ(BidSlider().Value(), 1);
  const float knob = track.height * 0.6f;
  struct Grab {
    const char* where;
    Vec2 at;
  };
  const float middle = track.y + track.height / 2;
  for (const Grab g : {Grab{"the knob's left half at the lowest bid", {track.x - knob / 4, middle}},
                       Grab{"8 points over the track", {track.x + 10, track.y - 8 * kScale}},
                       Grab{"11 points under it", {track.x + 10, track.y + track.height + 11 * kScale}}}) {
    SCOPED_TRACE(g.where);
    BidSlider().SetValue(1);
    DragFrom(g.at);
    EXPECT_EQ(BidSlider().Value(), BidSlider().maxValue) << "the slider did not follow the finger";
  }
}

// A card the finger took hold of in the seconds after the bid, before the
// hand takes cards, is played by the drag that follows once it does.
TEST(PhoneDrag, ATouchPutDownBeforeTheHandTakesCardsPlaysOnceItDoes) {
  bool tried = false;
  for (std::uint64_t seed = 1; seed <= 12 && !tried; ++seed) {
    test::Harness h(BuildGameScene, {.screen = {2532, 1170, kScale}, .seed = seed});
    h.Prefs().SetString(prefs::UserName, "Ann");
    h.Tap("SinglePlayer");
    ASSERT_TRUE(h.Until([&] { return h.Shown("BidPanel"); }, 30));
    test::TableDriver table(h);
    // The player leads the round: every card may be played once the hand takes one.
    if (table.Bot(2).IsBetSet || table.Bot(3).IsBetSet || table.Bot(4).IsBetSet) continue;
    tried = true;
    table.MakeBid(3);
    const PlayerScript& human = table.Human();
    ASSERT_FALSE(human.IsBidDone);
    GameObject& card = *human.CardsInDeck[4].Get();
    const Vec3 at = card.Position();
    h.TouchDown(h.ToScreen({at.x, at.y}));
    h.Frame();
    ASSERT_TRUE(h.Until([&] { return table.Engine().ct == CardTurn::Player && human.IsBidDone; }, 10));
    for (float y = at.y; y < -1.5f; y += 0.25f) {
      h.TouchMove(h.ToScreen({at.x, y}));
      h.Frame();
    }
    h.TouchUp();
    h.Frame();
    EXPECT_EQ(human.CardsInDeck.size(), 12u) << "the drag was ignored";
    EXPECT_EQ(human.CardPlayed.Get(), &card);
  }
  EXPECT_TRUE(tried) << "no seed lets the player lead";
}

}  // namespace
}  // namespace tt
