// SPDX-License-Identifier: MIT
// Who leads a round, and how the turn goes round the table and when.
#include <gtest/gtest.h>

#include <set>

#include "platform/fakes/MemoryPreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "round/SmallTable.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Steps the clock by hand and checks two values that move at different times: TurnValue, the seat
// number from 1 to 4, changes at once, while ct, the seat that may act, follows after a wait. Seat
// numbers run one ahead of the CardTurn values, so seat 3 goes with CardTurn::Bot2. The first test
// draws the opener in the full table scene; the others set up a SmallTable's controller directly.
// The LastMatchPlayer key links one match to the next: it names the seat to avoid and then takes
// the seat drawn.
TEST(TurnTest, AMatchIsNeverOpenedByBot3NorByTheSeatThatOpenedTheLastOne) {
  struct Case {
    const char* what;
    bool stored;
    int value;
    int excluded;  // the seat number the draw must avoid; 0 for none
  };
  // The values 9 and -1 name no seat, so they count as a missing key: nobody is excluded.
  const Case cases[] = {{"fresh install", false, 0, 0}, {"Player last", true, 1, 1}, {"Bot1 last", true, 2, 2},
                        {"Bot2 last", true, 3, 3},      {"damaged: 9", true, 9, 0},  {"damaged: -1", true, -1, 0}};
  for (const Case& c : cases) {
    std::set<int> leaders;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      // Each seed needs a new store, because the scene writes its opener back and would exclude
      // that seat on the next pass.
      MemoryPreferenceStore store;
      if (c.stored) store.SetInt(prefs::LastMatchPlayer, c.value);
      test::Harness h(test::BuildTableScene, {.seed = seed, .prefs = &store});
      h.Frame();
      const GameController& engine = test::TableDriver(h).Engine();
      EXPECT_EQ(engine.LastMatchPlayer, c.excluded) << c.what;
      EXPECT_GE(engine.TurnValue, 1) << c.what;
      EXPECT_LE(engine.TurnValue, 3) << c.what;
      EXPECT_NE(engine.TurnValue, c.excluded) << c.what;
      EXPECT_EQ(store.GetInt(prefs::LastMatchPlayer), engine.TurnValue) << c.what;
      leaders.insert(engine.TurnValue);
    }
    EXPECT_EQ(leaders.size(), c.excluded == 0 ? 3u : 2u) << c.what << ": every other seat may open";
  }
}

TEST(TurnTest, FollowingRoundsAreLedByTheSeatAfterTheMatchOpener) {
  struct Case {
    int stored;
    int leader;
  };
  // Seat 3 hands the lead to seat 4, so Bot3 may lead a later round. The 7 names no seat and gives
  // seat 1.
  for (const Case& c : {Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{7, 1}}) {
    MemoryPreferenceStore store;
    store.SetInt(prefs::LastMatchPlayer, c.stored);
    test::SmallTable t({.prefs = &store});
    GameController& engine = t.Engine();
    // These start as the opposite of what CloneStart must leave, so an untouched field fails.
    engine.RoundPlayed = 13;
    engine.SetCompleted = engine.SetYourBids = engine.SetBid = false;
    engine.BidSet = true;
    engine.CloneStart();
    EXPECT_EQ(engine.TurnValue, c.leader) << "stored " << c.stored;
    EXPECT_EQ(engine.RoundPlayed, 0);
    EXPECT_TRUE(engine.SetCompleted && engine.FirstChance && engine.SetYourBids && engine.SetBid);
    EXPECT_FALSE(engine.BidSet);
    // One frame short of 4 s; the next Frame completes it.
    t.H().Seconds(4.0 - 1.0 / 60);
    EXPECT_EQ(engine.ct, CardTurn::None) << "the first hand-over comes 4 s after the round starts";
    t.H().Frame();
    EXPECT_EQ(engine.ct, static_cast<CardTurn>(c.leader - 1)) << "stored " << c.stored;
    EXPECT_EQ(store.GetInt(prefs::LastMatchPlayer), c.stored) << "the key is not rewritten";
  }
}

TEST(TurnTest, TheTurnPassesInSeatOrderOneSecondLater) {
  test::SmallTable t;
  GameController& engine = t.Engine();
  // A seat number is passed because the call without one does nothing while ct is None.
  engine.ChangeTurn(3);
  t.H().Seconds(1.0);
  ASSERT_EQ(engine.ct, CardTurn::Bot2);
  engine.ChangeTurn();
  EXPECT_EQ(engine.TurnValue, 4);
  EXPECT_EQ(t.H().log.Lines().back(), "4") << "the new seat number is logged";
  t.H().Seconds(1.0 - 1.0 / 60);
  EXPECT_EQ(engine.ct, CardTurn::Bot2) << "the seat that passed keeps the turn for the wait";
  t.H().Frame();
  EXPECT_EQ(engine.ct, CardTurn::Bot3);
  engine.ChangeTurn();
  EXPECT_EQ(engine.TurnValue, 1) << "after Bot3 comes the human";
  t.H().Seconds(1.0);
  EXPECT_EQ(engine.ct, CardTurn::Player);
}

TEST(TurnTest, NobodyPassesTheTurnWhileNobodyMayAct) {
  test::SmallTable t;
  GameController& engine = t.Engine();
  engine.TurnValue = 2;
  engine.ct = CardTurn::None;
  engine.ChangeTurn();
  t.H().Seconds(3.0);
  EXPECT_EQ(engine.TurnValue, 2);
  EXPECT_EQ(engine.ct, CardTurn::None);
  engine.ChangeTurn(6);
  t.H().Seconds(2.0);
  EXPECT_EQ(engine.ct, CardTurn::None) << "no seat has number 6";
}

}  // namespace
}  // namespace tt
