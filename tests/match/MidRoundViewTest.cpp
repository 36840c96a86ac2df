// SPDX-License-Identifier: MIT
// The score sheet opened and closed during the first round at many different
// moments: no seat's turn is skipped or repeated, and nothing moves while it is open.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/AutoPlayer.h"
#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "app/TableWatcher.h"
#include "names/SceneNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"

namespace tt {
namespace {

// What must stand still while the sheet is open: the cards on the table, those in the human's hand
// and the turn counter.
struct Table {
  std::size_t onTable;
  std::size_t inHand;
  int turnValue;
};

// One table played by the auto-player and watched by the recorder. The harness is declared first
// because the other two are built from its scene, and members are initialised in order of
// declaration.
class MidRoundView {
 public:
  explicit MidRoundView(std::uint64_t seed)
      : h(BuildGameScene, {60, {1920, 1080}, seed}), player(h.GetScene(), h.Backend(), seed), recorder(h.GetScene()) {
    // The hook reports whether it closed an advert. It captures this, so the object must stay
    // where it was built.
    player.closeAdvert = [this] {
      if (!h.ads.Showing()) return false;
      h.ads.Close();
      return true;
    };
  }

  // The order is fixed: the player acts before the frame, and the recorder looks at the table the
  // frame left behind.
  void Step() {
    player.BeforeFrame();
    h.Frame();
    recorder.AfterFrame();
  }
  // The time limit is in game seconds. The condition is tested before the clock, so one met by the
  // last frame still counts, and one that already holds runs no frame.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = h.Now() + maxSeconds;
    while (!done()) {
      if (h.Now() >= until) return false;
      Step();
    }
    return true;
  }
  void Run(double seconds) {
    const double until = h.Now() + seconds;
    while (h.Now() < until) Step();
  }
  ScoreBoard& Board() { return *h.Object("GameManager").GetComponent<ScoreBoard>(); }
  GameController& Engine() { return *h.Object("SceneManager").GetComponent<GameController>(); }
  Table Snapshot() {
    return {Engine().ActiveCards.size(), h.Object("Player").GetComponent<PlayerScript>()->CardsInDeck.size(),
            Engine().TurnValue};
  }
  // Presses the button object directly instead of tapping its place on the screen.
  void Press(std::string_view control) { h.Object(control).GetComponent<Button>()->Press(); }

  test::Harness h;
  AutoPlayer player;
  TableWatcher recorder;
};

// The first round ends with every seat's bid and 13 tricks of four cards, one per seat.
void ExpectAWholeFirstRound(MidRoundView& v) {
  // MatchesPlayed goes up by one per round, so 1 means the first round is over.
  ASSERT_TRUE(v.RunUntil([&] { return v.Board().MatchesPlayed == 1; }, 300));
  // Gives the recorder one more frame after the count changes, before its record is taken.
  v.Step();
  MatchRecord record = v.recorder.TakeMatch();
  ASSERT_FALSE(record.rounds.empty());
  const RoundRecord& round = record.rounds.front();
  for (int bid : round.bids) EXPECT_GE(bid, 1);
  ASSERT_EQ(round.tricks.size(), 13u);
  for (const TrickRecord& trick : round.tricks) {
    std::set<std::string> seats;
    for (const auto& play : trick.plays) seats.insert(play.first);
    EXPECT_EQ(trick.plays.size(), 4u);
    EXPECT_EQ(seats.size(), 4u);
  }
}

TEST(MidRoundViewTest, OpeningAndClosingAtAnyMomentKeepsTheRoundWhole) {
  int opened = 0;
  for (int moment = 0; moment < 14; ++moment) {
    // Spreads the requests from 0.3 to 92.6 seconds while the seeds cycle through 1 to 4: moment 5
    // asks at 35.8 seconds on seed 2.
    const double openAt = 0.3 + 7.1 * moment;  // game seconds after the table shows
    SCOPED_TRACE("sheet asked for at " + std::to_string(openAt) + " s");
    MidRoundView v(static_cast<std::uint64_t>(moment % 4 + 1));
    ASSERT_TRUE(v.RunUntil([&] { return v.h.Shown("SceneManager"); }, 10));
    v.Run(openAt);
    if (v.Board().MatchesPlayed != 0) continue;  // this seed's round was already over
    v.Press(names::ScoreSheetButton);
    // Pressing only asks for the sheet. The round may end before it opens, so either outcome is
    // accepted and the result is not checked.
    v.RunUntil([&] { return v.Board().JustShowingScores || v.Board().MatchesPlayed != 0; }, 60);
    if (v.Board().JustShowingScores) {
      ++opened;
      EXPECT_EQ(v.Engine().ct, CardTurn::None);
      const Table before = v.Snapshot();
      // The auto-player keeps running for these six seconds, so a turn that was still live would
      // show up in the second snapshot.
      v.Run(6);
      const Table after = v.Snapshot();
      EXPECT_EQ(after.onTable, before.onTable) << "nothing is played while the sheet is open";
      EXPECT_EQ(after.inHand, before.inHand);
      EXPECT_EQ(after.turnValue, before.turnValue);
      EXPECT_TRUE(v.h.Shown("ScoreCardPanel"));
      v.Press(names::ScoreOK);
      EXPECT_FALSE(v.h.Shown("ScoreCardPanel"));
    }
    // Checked even when the sheet never opened: a request that came to nothing must not disturb
    // the round either.
    ExpectAWholeFirstRound(v);
  }
  // Moments skipped above do not count, so this keeps the test from passing with hardly any sheet
  // opened.
  EXPECT_GE(opened, 10) << "most requests open the sheet within the round";
}

TEST(MidRoundViewTest, AskedForDuringThePlayersBidItWaitsForTheFirstCard) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MidRoundView v(seed);
    ASSERT_TRUE(v.RunUntil([&] { return v.h.Shown("BidPanel"); }, 60));
    // Asked for while the bid panel is up; the auto-player makes the bid during the wait that
    // follows.
    v.Press(names::ScoreSheetButton);
    ASSERT_TRUE(v.RunUntil([&] { return v.Board().JustShowingScores; }, 60));
    EXPECT_TRUE(v.Engine().BidSet) << "the bid was made before the sheet opened";
    EXPECT_FALSE(v.h.Shown("BidPanel"));
    v.Press(names::ScoreOK);
    ExpectAWholeFirstRound(v);
  }
}

TEST(MidRoundViewTest, LaterRoundsAndTheTotalsOnTheTable) {
  MidRoundView v(3);
  ASSERT_TRUE(v.RunUntil([&] { return v.Board().MatchesPlayed == 1; }, 400));
  const std::string total = v.Board().Scores.at(0)->Child(0).GetComponent<Text>()->text;
  EXPECT_EQ(v.h.AnyObject("ScreenScore1").GetComponent<Text>()->text, "0") << "the table's totals wait for OK";
  // The test presses nothing here: the sheet has to go while the auto-player drives the frames,
  // and only then may the total reach the table.
  ASSERT_TRUE(v.RunUntil([&] { return !v.h.Shown("ScoreCardPanel"); }, 10));
  EXPECT_EQ(v.h.TextOf("ScreenScore1"), total);
  v.Run(8);
  const Table before = v.Snapshot();
  EXPECT_FALSE(v.h.Shown(names::ScoreSheetButton)) << "the button leaves the table after the first round";
  // Called directly because the button is hidden by now. The request must be dropped, not kept for
  // later, hence the check on ViewPending.
  v.Board().ShowScoreBoard();
  v.Step();
  EXPECT_FALSE(v.h.Shown("ScoreCardPanel")) << "the view is for the first round only";
  EXPECT_FALSE(v.Board().ViewPending());
  EXPECT_EQ(v.Snapshot().turnValue, before.turnValue);
}

}  // namespace
}  // namespace tt
