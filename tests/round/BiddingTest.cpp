// SPDX-License-Identifier: MIT
// The human's bid at the real table: when the panel shows, what the bid is,
// and when the human may play.
#include <gtest/gtest.h>

#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "round/GameController.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60;

// Runs until just before the given scene time.
void StopJustBefore(test::Harness& h, double at) {
  while (h.GetScene().Now() + kFrame < at - 1e-9) h.Frame();
}

// The scene time from the round's start until the bid panel shows.
double PanelDelay(test::Harness& h, double start) {
  EXPECT_TRUE(h.Until([&] { return h.Shown(names::BidPanel); }, 20));
  return h.GetScene().Now() - start;
}

TEST(BiddingTest, TheHumanOpeningTheRoundBidsFourSecondsAfterItStarts) {
  test::Harness h(test::BuildTableScene);
  h.random.Script({1});
  test::TableDriver table(h);
  h.Frame();
  const double start = h.GetScene().Now();
  StopJustBefore(h, start + 4);
  EXPECT_EQ(table.Engine().ct, CardTurn::None);
  // The hand-over ends the wait; the panel opens on the next frame step.
  EXPECT_NEAR(PanelDelay(h, start), 4 + kFrame, 1e-6);
  EXPECT_TRUE(h.Shown("TurnMarker"));
  for (const ObjectRef& card : table.Human().CardsInDeck) {
    EXPECT_EQ(card->LocalScale(), (Vec3{0.25f, 0.25f, 0})) << "the whole hand is shown playable";
  }
}

TEST(BiddingTest, TheHumanBidsOnceTheSeatsBeforeHaveBid) {
  struct Case {
    int leader;
    double panelAt;
  };
  for (const Case& c : {Case{2, 7}, Case{3, 6}}) {
    test::Harness h(test::BuildTableScene);
    h.random.Script({c.leader});
    test::TableDriver table(h);
    h.Frame();
    const double start = h.GetScene().Now();
    EXPECT_NEAR(PanelDelay(h, start), c.panelAt + kFrame, 1e-6) << "led by seat " << c.leader;
    for (int seat = c.leader; seat <= 4; ++seat) EXPECT_TRUE(table.Bot(seat).IsBetSet) << "seat " << seat;
    for (int seat = 2; seat < c.leader; ++seat) EXPECT_FALSE(table.Bot(seat).IsBetSet) << "seat " << seat;
  }
}

TEST(BiddingTest, NothingHappensUntilTheHumanConfirmsAndTheBidIsTheSliderWithoutItsFraction) {
  test::Harness h(test::BuildTableScene);
  h.random.Script({1});
  test::TableDriver table(h);
  ASSERT_TRUE(h.Until([&] { return h.Shown(names::BidPanel); }, 10));
  h.Seconds(20);
  EXPECT_EQ(table.Engine().ct, CardTurn::Player);
  EXPECT_TRUE(h.Shown("TurnMarker"));
  for (int seat = 2; seat <= 4; ++seat) EXPECT_FALSE(table.Bot(seat).IsBetSet) << "the computer seats wait";

  // A slider left standing between two whole numbers (the table's own moves
  // in whole tricks, but the engine does not count on it).
  auto* slider = h.Object(names::BidSlider).GetComponent<Slider>();
  slider->wholeNumbers = false;
  slider->SetValue(3.7f);
  table.ConfirmBid();
  const double confirmed = h.GetScene().Now();
  EXPECT_EQ(table.Human().BidMade, 3);
  EXPECT_EQ(h.TextOf("PlayerBid"), "3");
  EXPECT_TRUE(h.Shown("PlayerBidText"));
  EXPECT_FALSE(h.Shown("TurnMarker"));
  EXPECT_FALSE(h.Shown(names::BidPanel));

  // The turn is still the human's for a moment, but the hand takes no touch yet.
  ASSERT_EQ(table.Engine().ct, CardTurn::Player);
  EXPECT_FALSE(table.PlayAnEnabledCard());
  EXPECT_EQ(table.Human().CardsInDeck.size(), 13u);
  StopJustBefore(h, confirmed + 3 - kFrame);
  EXPECT_FALSE(table.Human().IsBidDone);
  h.Frames(3);
  EXPECT_TRUE(table.Human().IsBidDone) << "3 s after the confirmation";
  EXPECT_TRUE(table.Bot(2).IsBetSet) << "the turn went on";
}

}  // namespace
}  // namespace tt
