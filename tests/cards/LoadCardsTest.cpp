// SPDX-License-Identifier: MIT
// The deal: 13 cards to each seat, three backs to each computer seat, and a
// draw that lets any card reach any seat.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "app/ArtNames.h"
#include "app/TableScene.h"
#include "cards/CardNames.h"
#include "cards/LoadCards.h"
#include "names/SeatNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Checks the deal in two ways. The first test builds the full table scene, runs one frame and
// inspects what each seat holds. The second uses DealBench to deal thousands of times without the
// table, tallies which seat each card lands in and compares the shares with an even split. Both
// use fixed seeds, so a failure can be repeated.
TEST(LoadCardsTest, ADealGivesThirteenCardsToEachSeatAndBacksToTheComputerSeats) {
  test::Harness h(test::BuildTableScene, {.seed = 7});
  h.Frame();
  test::TableDriver table(h);
  EXPECT_TRUE(table.Dealer().TempCards.empty());
  EXPECT_TRUE(table.Dealer().TempPlayers.empty());
  int cards = 0;
  int backs = 0;
  for (const std::string_view name : seats::BySeatNumber) {
    const GameObject& seat = h.Object(name);
    const bool computer = name != seats::Player;
    // 13 cards plus 3 backs make 16. A wrong count stops the test here, because the loop below
    // tells cards from backs by index.
    ASSERT_EQ(seat.ChildCount(), computer ? 16 : 13) << name;
    for (int i = 0; i < seat.ChildCount(); ++i) {
      const GameObject& child = seat.Child(i);
      EXPECT_EQ(child.Position(), (Vec3{0, 0, 0})) << child.Name();
      const bool isBack = i >= 13;
      EXPECT_EQ(child.Name() == table::CardBack, isBack) << name << " child " << i;
      if (!isBack) {
        ++cards;
        continue;
      }
      ++backs;
      const auto* sprite = child.GetComponent<Sprite>();
      ASSERT_NE(sprite, nullptr);
      // The backs are children 13, 14 and 15, so they draw at 5, 6 and 7.
      EXPECT_EQ(sprite->drawingOrder, 5 + (i - 13));
      EXPECT_EQ(sprite->picture, art::Back(2)) << "the chosen back design";
    }
  }
  EXPECT_EQ(cards, 52);
  // Three computer seats with three backs each.
  EXPECT_EQ(backs, 9);
}

// Four bare seats and 52 bare templates: enough for thousands of deals.
struct DealBench {
  std::array<ObjectRef, 4> seats;
  Ref<LoadCards> dealer;

  void Build(Scene& s) {
    GameObject& dealerObject = s.CreateObject("Dealer");
    auto& deal = dealerObject.AddComponent<LoadCards>();
    // Disabled, so that dealing is left to the test's own LoadCardsInScene calls.
    deal.SetEnabled(false);
    dealer = &deal;
    for (std::size_t i = 0; i < seats.size(); ++i) {
      GameObject& seat = s.CreateObject(std::string(seats::BySeatNumber[i]));
      seats[i] = &seat;
      // Same order as the seats array, so a tally index also names the seat.
      deal.players.push_back(&seat);
    }
    GameObject& back = s.CreateTemplate("Back");
    back.AddComponent<Sprite>();
    deal.CardBack = &back;
    for (const std::string& name : cards::StandardCardsOrder()) deal.cards.push_back(&s.CreateTemplate(name));
  }
};

TEST(LoadCardsTest, EveryCardReachesEverySeatAboutAQuarterOfTheTime) {
  DealBench bench;
  test::Harness h([&](Scene& s) { bench.Build(s); }, {.seed = 2024});
  constexpr int kDeals = 2000;
  std::map<std::string, std::array<int, 4>> reached;
  for (int deal = 0; deal < kDeals; ++deal) {
    bench.dealer->LoadCardsInScene();
    for (std::size_t seat = 0; seat < bench.seats.size(); ++seat) {
      for (GameObject* child : bench.seats[seat]->Children()) {
        if (child->Name() == "Back") continue;
        // The first sight of a card creates its four counts at zero, so a seat it never reaches
        // keeps 0 and fails the lower bound.
        ++reached[child->Name()][seat];
      }
      for (GameObject* child : bench.seats[seat]->Children()) child->Destroy();
    }
    // The frame comes between clearing the seats and the next deal; a card still under its seat
    // would be counted twice.
    h.Frame();
  }
  ASSERT_EQ(reached.size(), 52u);
  for (const auto& [card, counts] : reached) {
    for (std::size_t seat = 0; seat < counts.size(); ++seat) {
      // An even draw gives about 500 of 2000 deals, or 0.25. The bounds allow 380 to 620, roughly
      // six standard deviations either way, which leaves room for chance across 208 checks.
      const double share = static_cast<double>(counts[seat]) / kDeals;
      EXPECT_GT(share, 0.19) << card << " to " << seats::BySeatNumber[seat];
      EXPECT_LT(share, 0.31) << card << " to " << seats::BySeatNumber[seat];
    }
  }
}

}  // namespace
}  // namespace tt
