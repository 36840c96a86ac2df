// SPDX-License-Identifier: MIT
// Round scores, the sheet's texts, the lifetime record and the match result,
// on the real menu and sheet with four seats whose bids and tricks are set.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "cards/Rules.h"
#include "names/SceneNames.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "scores/ScoreBoard.h"
#include "scores/ScoreText.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"

namespace tt {
namespace {

using Seats = std::array<int, 4>;

// The real scene with the table switched on; the tests set the seats' bids and
// tricks long before the round itself gets to them.
void SheetScene(Scene& scene) {
  BuildGameScene(scene);
  SwitchOnTable(scene);
}

// Sets every seat's bid and tricks as the round would have left them.
void SetSeats(test::Harness& h, Seats bids, Seats won) {
  auto& human = *h.AnyObject("Player").GetComponent<PlayerScript>();
  human.BidMade = bids[0];
  human.WinCount = won[0];
  for (int bot = 1; bot <= 3; ++bot) {
    auto& ai = *h.AnyObject("Bot" + std::to_string(bot)).GetComponent<BotAI>();
    ai.BidMade = bids[bot];
    ai.WinCount = won[bot];
  }
}

class SheetTest : public ::testing::Test {
 protected:
  explicit SheetTest(PreferenceStore* prefs = nullptr) : h(SheetScene, {.prefs = prefs}) { h.Frame(); }

  ScoreBoard& Board() { return *h.Object("GameManager").GetComponent<ScoreBoard>(); }

  void ScoreRound(Seats bids, Seats won) {
    SetSeats(h, bids, won);
    Board().UpdateRecord();
    h.Frame();
  }

  std::vector<std::string> Row(int row) {
    std::vector<std::string> texts;
    GameObject& r = *Board().Scores.at(row);
    for (int seat = 0; seat < 4; ++seat) texts.push_back(r.Child(seat).GetComponent<Text>()->text);
    return texts;
  }

  int Stored(std::string_view key) { return h.Prefs().GetInt(key); }

  int MarkerShown() {
    int shown = -1;
    for (int seat = 0; seat < 4; ++seat) {
      if (Board().Scores.at(0)->Child(seat).Child(0).ActiveSelf()) {
        EXPECT_EQ(shown, -1) << "only one winner marker";
        shown = seat;
      }
    }
    return shown;
  }

  test::Harness h;
};

TEST(RoundScoreTest, ScoresAndTheirTexts) {
  struct Case {
    int bid, won;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{4, 4, "4"},  {4, 6, "4.2"}, {4, 3, "-4"}, {1, 13, "2.2"},
                                         {3, 3, "3"},  {3, 13, "4"},  {5, 0, "-5"}, {2, 3, "2.1"},
                                         {13, 13, "13"}, {0, 0, "0"}}) {
    EXPECT_EQ(scoring::CellText(cards::RoundScore(c.bid, c.won)), c.text) << c.bid << " bid, " << c.won << " won";
  }
}

TEST(RoundScoreTest, TotalsAreWholeTenths) {
  struct Case {
    int tenths;
    const char* text;
  };
  const int fourPointTwoAndFourPointOne = cards::Tenths(4.2f) + cards::Tenths(4.1f);
  for (const Case& c : std::vector<Case>{{fourPointTwoAndFourPointOne, "8.3"}, {2, "0.2"}, {-2, "-0.2"},
                                         {-40, "-4"}, {0, "0"}, {123, "12.3"}, {-128, "-12.8"}}) {
    EXPECT_EQ(scoring::TotalText(c.tenths), c.text) << c.tenths;
  }
}

TEST_F(SheetTest, RoundCellsAndTotalsAppearRowByRow) {
  EXPECT_FALSE(h.Shown("ScoreCardPanel"));
  ScoreRound({4, 4, 2, 3}, {6, 1, 2, 4});
  EXPECT_TRUE(h.Shown("ScoreCardPanel"));
  EXPECT_TRUE(h.Shown("Round1"));
  EXPECT_FALSE(h.AnyObject("Round2").ActiveSelf());
  EXPECT_EQ(Row(1), (std::vector<std::string>{"4.2", "-4", "2", "3.1"}));
  EXPECT_EQ(Row(0), (std::vector<std::string>{"4.2", "-4", "2", "3.1"}));
  ScoreRound({4, 1, 2, 3}, {5, 13, 1, 3});
  EXPECT_EQ(Row(2), (std::vector<std::string>{"4.1", "2.2", "-2", "3"}));
  EXPECT_EQ(Row(0), (std::vector<std::string>{"8.3", "-1.8", "0", "6.1"}));
  EXPECT_EQ(h.AnyObject("ScreenScore1").GetComponent<Text>()->text, "0") << "the table's totals wait for OK";
  EXPECT_FALSE(h.Shown(names::MatchResult)) << "the match is not over";
}

TEST_F(SheetTest, RecordCountsEveryRoundByTheRunningTotals) {
  ScoreRound({3, 3, 1, 1}, {3, 3, 1, 1});  // tied for the lead: won
  EXPECT_EQ(Stored(prefs::RoundsWon), 1);
  ScoreRound({1, 4, 1, 1}, {0, 4, 1, 1});  // behind Bot1: lost
  EXPECT_EQ(Stored(prefs::RoundsLose), 1);
  ScoreRound({5, 1, 1, 1}, {5, 0, 1, 1});  // in front again on the totals
  ScoreRound({1, 1, 1, 1}, {0, 0, 0, 0});  // every seat short, the player still ahead
  EXPECT_EQ(Stored(prefs::RoundsWon), 3);
  EXPECT_EQ(MarkerShown(), -1);
  ScoreRound({1, 1, 1, 1}, {1, 1, 1, 1});  // the fifth round counts by the same rule
  EXPECT_EQ(Stored(prefs::RoundsWon), 4);
  EXPECT_EQ(Stored(prefs::RoundsLose), 1);
  EXPECT_EQ(Stored(prefs::MatchesWon), 1);
  EXPECT_EQ(Stored(prefs::MatchesLose), 0);
  EXPECT_EQ(MarkerShown(), 0);
}

TEST_F(SheetTest, MatchWinnerTiesGoToThePlayerThenTheLowerSeat) {
  struct Case {
    Seats bids, won;
    int marker;
    int matchesWon, matchesLose;
    const char* result;
  };
  const std::vector<Case> cases{
      {{2, 2, 2, 2}, {2, 2, 2, 2}, 0, 1, 0, "You won the match"},  // all equal: the player
      {{1, 3, 1, 3}, {1, 3, 1, 3}, 1, 0, 1, "Bot1 won; you came 3rd"},  // Bot1 and Bot3 tied above
      {{1, 1, 3, 3}, {1, 1, 3, 3}, 2, 0, 1, "Bot2 won; you came 3rd"},  // Bot2 and Bot3 tied above
      {{1, 1, 1, 3}, {1, 1, 1, 3}, 3, 0, 1, "Bot3 won; you came 2nd"},
  };
  for (const Case& c : cases) {
    test::Harness fresh(SheetScene);
    fresh.Frame();
    auto& board = *fresh.Object("GameManager").GetComponent<ScoreBoard>();
    for (int round = 0; round < 5; ++round) {
      SetSeats(fresh, c.bids, c.won);
      board.UpdateRecord();
    }
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(board.Scores.at(0)->Child(seat).Child(0).ActiveSelf(), seat == c.marker) << c.marker;
    }
    EXPECT_EQ(fresh.TextOf(names::MatchResult), c.result);
    // The winner's star is a star, not a sliver.
    const Rect star = Ui(fresh.GetScene()).ScreenRect(board.Scores.at(0)->Child(c.marker).Child(0));
    EXPECT_GE(star.height, 40) << c.marker;
    EXPECT_EQ(star.width, star.height) << c.marker;
    EXPECT_EQ(fresh.Prefs().GetInt(prefs::MatchesWon), c.matchesWon) << c.marker;
    EXPECT_EQ(fresh.Prefs().GetInt(prefs::MatchesLose), c.matchesLose) << c.marker;
  }
}

// Bid 1 in every round with these tricks, both seats end on 5.4 on the sheet,
// but as 32-bit float sums the first comes to 5.39999962, the second to 5.4000001.
TEST(TieTest, TotalsThatReadTheSameAreATieWhateverTheFloatSumsSay) {
  const std::array<int, 5> lower{1, 1, 2, 1, 4}, higher{1, 4, 1, 1, 2};
  struct Case {
    std::array<const std::array<int, 5>*, 4> tricks;
    int marker;
    int roundsWon;
  };
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::vector<Case> cases{
      {{&lower, &higher, &none, &none}, 0, 2},  // the player and Bot1 tied: the player
      {{&none, &lower, &higher, &none}, 1, 0},  // Bot1 and Bot2 tied: Bot1
      {{&none, &none, &lower, &higher}, 2, 0},
  };
  for (const Case& c : cases) {
    test::Harness fresh(SheetScene);
    fresh.Frame();
    auto& board = *fresh.Object("GameManager").GetComponent<ScoreBoard>();
    for (std::size_t round = 0; round < 5; ++round) {
      const Seats won{(*c.tricks[0])[round], (*c.tricks[1])[round], (*c.tricks[2])[round], (*c.tricks[3])[round]};
      SetSeats(fresh, {1, 1, 1, 1}, won);
      board.UpdateRecord();
    }
    EXPECT_EQ(board.Scores.at(0)->Child(c.marker).GetComponent<Text>()->text, "5.4");
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(board.Scores.at(0)->Child(seat).Child(0).ActiveSelf(), seat == c.marker) << c.marker;
    }
    EXPECT_EQ(fresh.Prefs().GetInt(prefs::RoundsWon), c.roundsWon) << c.marker;
  }
}

// A store from an older install: "RoundsWon" is there, so the scene creates no
// other counter, and the missing ones start from nothing.
struct StoreWithRoundsWonOnly {
  StoreWithRoundsWonOnly() { store.SetInt(prefs::RoundsWon, 7); }
  MemoryPreferenceStore store;
};

class PartialStoreSheetTest : private StoreWithRoundsWonOnly, public SheetTest {
 protected:
  PartialStoreSheetTest() : SheetTest(&store) {}
};

TEST_F(PartialStoreSheetTest, AStoreMissingSomeCountersStartsThemAtOne) {
  EXPECT_FALSE(h.Prefs().HasKey(prefs::RoundsLose));
  for (int round = 0; round < 5; ++round) ScoreRound({1, 2, 2, 2}, {0, 2, 2, 2});
  EXPECT_EQ(Stored(prefs::RoundsWon), 7);
  EXPECT_EQ(Stored(prefs::RoundsLose), 5);
  EXPECT_EQ(Stored(prefs::MatchesLose), 1);
  EXPECT_FALSE(h.Prefs().HasKey(prefs::MatchesWon));
}

TEST_F(SheetTest, OkAfterTheFifthRoundReloadsToTheMenu) {
  for (int round = 0; round < 5; ++round) ScoreRound({2, 2, 2, 2}, {3, 2, 2, 2});
  h.Tap(names::ScoreOK);
  h.Frame();
  EXPECT_TRUE(h.Shown("MenuPage"));
  EXPECT_FALSE(h.Shown("ScoreCardPanel"));
  EXPECT_EQ(h.Object("GameManager").GetComponent<ScoreBoard>()->MatchesPlayed, 0);
  EXPECT_EQ(Stored(prefs::MatchesWon), 1);
  EXPECT_EQ(h.Backend().ClipsOn("Bot1").back(), "click2") << "OK is heard as the second click";
}

}  // namespace
}  // namespace tt
