// SPDX-License-Identifier: MIT
// The level of the computer seats at the table and the coach: the setting as
// it is stored, read when damaged, shown and counted in the records, and a
// whole match against Hard played by doing every hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AutoPlayer.h"
#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/ui/Text.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/Coach.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Follows the computer seats' level from its stored number to what the player sees, then holds the
// coach's hints against real play. The first three tests set stored values or switch the level,
// and read back labels, log lines and the records text. The last two let an AutoPlayer act before
// a frame runs and watch the seat's PlayerScript and Coach from outside. Each test builds its own
// store and scene, so none depends on another having run.
TEST(OpponentsAndCoachTest, TheSettingGoesRoundTheLevelsIsStoredAndIsShownInSettingsAndOnTheTable) {
  test::Harness h(BuildGameScene);
  const auto text = [&h](std::string_view name) { return h.AnyObject(name).GetComponent<Text>()->text; };
  EXPECT_EQ(text("OpponentsButtonLabel"), "Opponents: Normal") << "a fresh store plays at Normal";
  EXPECT_EQ(text("TableLevel"), "Opponents: Normal");
  UIScript& ui = *h.Object(names::GameManager).GetComponent<UIScript>();
  // From Normal (1) the presses give 2, then wrap to 0, then return to 1. Each turn builds on the
  // one before, so the order of the pairs matters. Only the first names its type; the bare braces
  // take theirs from it.
  for (const auto& [stored, shown] : {std::pair{2, "Opponents: Hard"}, {0, "Opponents: Easy"}, {1, "Opponents: Normal"}}) {
    ui.OpponentsSwitch();
    EXPECT_EQ(h.prefs.GetInt(prefs::Opponents), stored);
    EXPECT_EQ(text("OpponentsButtonLabel"), shown);
    EXPECT_EQ(text("TableLevel"), shown);
  }
}

TEST(OpponentsAndCoachTest, ADamagedOrUnknownLevelReadsAsNormalWithOneLine) {
  const auto text = [](MemoryPreferenceStore& store) { store.SetString(prefs::Opponents, "hard"); };
  const auto outside = [](MemoryPreferenceStore& store) { store.SetInt(prefs::Opponents, 7); };
  const auto below = [](MemoryPreferenceStore& store) { store.SetInt(prefs::Opponents, -1); };
  // The unary plus turns each lambda into a plain function pointer. Without it the three have
  // different types and cannot share one list.
  for (const auto& damage : {+text, +outside, +below}) {
    MemoryPreferenceStore store;
    damage(store);
    EXPECT_EQ(prefs::StoredOpponents(store), 1);
    RecordingLog log;
    // Runs on the same store after the level was read, so the line also shows that reading left
    // the damaged value in place.
    prefs::ReportIgnoredValues(store, log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Stored Opponents ignored"), std::string::npos) << log.Lines()[0];
  }
}

TEST(OpponentsAndCoachTest, TheRecordsViewKeepsItsFourLinesAndAddsOnePerLevelPlayed) {
  test::Harness h(BuildGameScene);
  h.prefs.SetInt(prefs::MatchesWon, 1);
  h.prefs.SetInt(prefs::MatchesLose, 4);
  h.prefs.SetInt(prefs::EasyMatchesPlayed, 3);
  h.prefs.SetInt(prefs::EasyMatchesWon, 1);
  // No wins are stored for Hard, which reads as 0 of 2, and nothing is stored for Normal, which
  // gets no line.
  h.prefs.SetInt(prefs::HardMatchesPlayed, 2);
  h.Tap("RecordsButton");
  EXPECT_EQ(h.TextOf("RecordText"),
            "Matches Won : 1\nMatches Lose : 4\nRounds Won  : 0\nRounds Lose  : 0\nEasy: 1 of 3 won\nHard: 0 of 2 won");
}

// The H key on the player's turn: the card Hard would play stands out of the
// hand, the others stay, and the table says why.
TEST(OpponentsAndCoachTest, TheHKeyLiftsTheCardHardWouldPlayAndSaysWhy) {
  MemoryPreferenceStore store;
  store.SetString(prefs::UserName, "Ann");
  test::Harness h(BuildGameScene, {.seed = 4, .prefs = &store});
  AutoPlayer player(h.GetScene(), h.Backend(), 4);
  // The seat may not exist yet, so each pointer is tested before the next is followed. RoundPlayed
  // stops short of 12 because the thirteenth card goes by itself and leaves nothing to hint at.
  const auto myTurnToPlay = [&] {
    GameObject* seat = h.GetScene().Find("Player");
    const auto* human = seat ? seat->GetComponent<PlayerScript>() : nullptr;
    const auto* engine = human ? human->parts.engine.Get() : nullptr;
    return engine && engine->ct == CardTurn::Player && human->IsBidDone && human->OnlyOnce && engine->RoundPlayed < 12;
  };
  // The turn is tested before BeforeFrame, so the AutoPlayer bids but gets no chance to play the
  // card this test asks about. From here on time passes without it.
  for (int frame = 0; frame < 60 * 120 && !myTurnToPlay(); ++frame) {
    player.BeforeFrame();
    h.Frame();
  }
  ASSERT_TRUE(myTurnToPlay());
  h.Seconds(1);
  h.Backend().TypeText("h");
  h.Seconds(0.5);
  const PlayerScript& human = *h.Object("Player").GetComponent<PlayerScript>();
  const Coach& coach = *h.Object("Player").GetComponent<Coach>();
  ASSERT_TRUE(coach.HintedCard);
  for (const ObjectRef& card : human.CardsInDeck) {
    if (card == coach.HintedCard) {
      // The lifted card stands at -3.7 and the others stay below -3.9, a gap of at least 0.2
      // units.
      EXPECT_FLOAT_EQ(card->Position().y, -3.7f);
    } else {
      EXPECT_LT(card->Position().y, -3.9f) << card->Name();
    }
  }
  EXPECT_TRUE(h.Shown(human.Hint->Name()));
  EXPECT_FALSE(h.TextOf(human.Hint->Name()).empty());
  EXPECT_EQ(coach.HintsGiven, 1);
}

// Every bid is the one the coach marked and every card the one it lifted (the
// round's last card goes by itself); the final sheet counts the hints, and
// the match is counted under Hard.
TEST(OpponentsAndCoachTest, AWholeMatchAgainstHardPlayedByDoingEveryHint) {
  MemoryPreferenceStore store;
  store.SetInt(prefs::Opponents, 2);
  store.SetString(prefs::UserName, "Ann");
  test::Harness h(BuildGameScene, {.seed = 3, .prefs = &store});
  AutoPlayer player(h.GetScene(), h.Backend(), 3);
  player.followHints = true;
  player.closeAdvert = [&h] {
    if (!h.ads.Showing()) return false;
    h.ads.Close();
    return true;
  };
  const ScoreBoard& board = *h.Object(names::GameManager).GetComponent<ScoreBoard>();
  const PlayerScript* human = nullptr;
  const Coach* coach = nullptr;
  std::vector<ObjectRef> hand;
  ObjectRef hinted;
  int cardsPlayed = 0;
  int bidsMade = 0;
  bool bidSeen = false;
  for (int frame = 0; frame < 60 * 60 * 20 && board.MatchesPlayed < 5; ++frame) {
    player.BeforeFrame();
    h.Frame();
    // The seat appears only once the table is up. Its two components are looked up once and kept
    // as plain pointers, so the seat must live through the whole match.
    if (!human) {
      if (GameObject* seat = h.GetScene().Find("Player")) {
        human = seat->GetComponent<PlayerScript>();
        coach = seat->GetComponent<Coach>();
      }
      continue;
    }
    // A play shows as a hand one card smaller than in the last frame, such as 13 then 12. Going
    // from 1 to 0 is left out, as the last card needs no hint.
    if (human->CardsInDeck.size() + 1 == hand.size() && !hand.empty() && human->CardsInDeck.size() > 0) {
      const auto gone = std::find_if(hand.begin(), hand.end(), [&](const ObjectRef& card) {
        return std::find(human->CardsInDeck.begin(), human->CardsInDeck.end(), card) == human->CardsInDeck.end();
      });
      ASSERT_NE(gone, hand.end());
      // Compared with the hint saved at the end of the last frame, because the coach may have
      // changed it once the card was gone.
      EXPECT_EQ(*gone, hinted) << "card " << cardsPlayed;
      ++cardsPlayed;
    }
    const bool bid = human->BidMade != 0;
    // BidMade stays set over many frames, so only its change from zero counts as a bid.
    if (bid && !bidSeen) {
      EXPECT_EQ(human->BidMade, coach->HintedBid);
      ++bidsMade;
    }
    bidSeen = bid;
    // Saved after the checks above. Saved earlier, the hand would equal itself and no play would
    // ever be noticed.
    hand = human->CardsInDeck;
    hinted = coach->HintedCard;
  }
  ASSERT_EQ(board.MatchesPlayed, 5) << "cards " << cardsPlayed << " bids " << bidsMade << " hints " << coach->HintsGiven
                                    << " hand " << human->CardsInDeck.size();
  EXPECT_EQ(bidsMade, 5);
  EXPECT_EQ(cardsPlayed, 5 * 12);
  // One hint for the bid and twelve for cards make 13 a round, so five rounds give the 65 named on
  // the final sheet.
  EXPECT_EQ(coach->HintsGiven, 5 * 13);
  EXPECT_EQ(board.HintsUsed, 5 * 13);
  EXPECT_NE(h.TextOf(names::MatchResult).find("with 65 hints"), std::string::npos) << h.TextOf(names::MatchResult);
  EXPECT_EQ(store.GetInt(prefs::HardMatchesPlayed), 1);
}

}  // namespace
}  // namespace tt
