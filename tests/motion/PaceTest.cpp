// SPDX-License-Identifier: MIT
// The fast pace: every pause of play at half its time and every glide at twice
// its step, the same play otherwise.
#include <gtest/gtest.h>

#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "round/SmallTable.h"
#include "seats/MiniTable.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Runs the engine, a card's glide and the fan of the backs with a preference store whose pace is
// already 1 when the harness receives it. Pauses are checked from both sides, shortly before they
// should end and shortly after, so one that is too short fails as well as one that is too long.
// The glide is also run at pace 0 for comparison.
struct FastStore : MemoryPreferenceStore {
  FastStore() { SetInt(prefs::Pace, 1); }
};

TEST(PaceTest, AtTheFastPaceTheTurnPassesInHalfASecondAndARoundsFirstInTwo) {
  FastStore store;
  test::SmallTable t({.prefs = &store});
  GameController& engine = t.Engine();
  engine.ChangeTurn(3);
  // One frame short of half a second at 60 frames a second; the single frame that follows must
  // bring the turn.
  t.H().Seconds(0.5 - 1.0 / 60);
  EXPECT_EQ(engine.ct, CardTurn::None);
  t.H().Frame();
  EXPECT_EQ(engine.ct, CardTurn::Bot2) << "half of the normal second";
  // The state is written by hand so that CloneStart's longer pause can be timed without playing a
  // round.
  engine.RoundPlayed = 13;
  engine.SetCompleted = engine.SetYourBids = engine.SetBid = false;
  engine.BidSet = true;
  engine.CloneStart();
  t.H().Seconds(2.0 - 1.0 / 60);
  EXPECT_NE(engine.ct, static_cast<CardTurn>(engine.TurnValue - 1));
  t.H().Frame();
  EXPECT_EQ(engine.ct, static_cast<CardTurn>(engine.TurnValue - 1)) << "half of the normal four seconds";
}

TEST(PaceTest, AtTheFastPaceACardGlidesTwiceAsFarEachStep) {
  for (int pace : {0, 1}) {
    // A new store for each pace, filled before the harness is built and declared ahead of it, so
    // that it outlives the harness holding its address.
    MemoryPreferenceStore store;
    store.SetInt(prefs::Pace, pace);
    test::Harness h(
        [](Scene& s) {
          GameObject& seat = s.CreateObject("Player");
          GameObject& card = s.CreateObject("card", &seat);
          card.SetPosition({0, -4, 0});
          card.AddComponent<Animate>().FinalPos = {3, -4};
        },
        {.prefs = &store});
    GameObject& card = h.Object("card");
    int steps = 0;
    // The limit of 10 steps makes a card that never arrives fail the count below instead of
    // looping for ever.
    while (card.Position().x < 3 && steps < 10) {
      h.Frame();
      ++steps;
    }
    EXPECT_EQ(steps, pace == 1 ? 3 : 5) << "pace " << pace << ": 3 units at 1.2 or at 0.6 a step";
  }
}

TEST(PaceTest, AtTheFastPaceTheBacksFanOutForOneSecondAndGatherInAboutOneMore) {
  FastStore store;
  test::MiniTableOptions options;
  options.hands = test::SortedDeal();
  options.engineRuns = false;
  test::Harness h([options](Scene& s) { test::BuildMiniTable(s, options); }, {.prefs = &store});
  h.Frame();
  h.AnyObject("Table").SetActive(true);
  h.Seconds(2.5);
  CardsAnim& backs = *h.Object("Bot1").GetComponent<CardsAnim>();
  const double turn = h.Now();
  backs.AnimateNow = true;
  h.Seconds(0.95);
  EXPECT_TRUE(backs.AnimateNow);
  EXPECT_LT(Distance(backs.Back1->Position(), {-8.2f, 0.4f, 0}), 0.01f) << "the fan is reached in the shorter time";
  h.Seconds(turn + 1.05 - h.Now());
  // At the normal pace the fan is still open 1.95 seconds after its start, so being closed at 1.05
  // shows the shorter time.
  EXPECT_FALSE(backs.AnimateNow);
  EXPECT_TRUE(backs.DoIt);
  h.Seconds(turn + 2.1 - h.Now());
  EXPECT_FALSE(backs.DoIt);
  EXPECT_LT(Distance(backs.Back1->Position(), {-8, 0, 0}), 0.001f);
}

}  // namespace
}  // namespace tt
