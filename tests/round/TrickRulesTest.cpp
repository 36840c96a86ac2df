// SPDX-License-Identifier: MIT
// Which card wins a trick, and which cards of the human's hand may be played
// when the turn comes to the human, on real card objects at a small table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "round/GameController.h"
#include "round/SmallTable.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"

namespace tt {
namespace {

using test::Names;
using test::Played;
using test::SmallTable;

// Checks the engine's trick winner and the marking of the human's hand by setting up cards by name
// and reading the resulting objects. Every case gets a new SmallTable, so no cards or turn state
// carry over. The winner is read straight after the cards are laid, while the hand tests must also
// hand the turn over and let scene time pass before the marks can be read.
TEST(TrickRulesTest, TheHighestSpadeOrElseTheHighestCardOfTheLedSuitWins) {
  struct Case {
    const char* what;
    Played table;
    std::string winner;
  };
  // Plays are listed in table order, so the first entry sets the led suit; the seat numbers only
  // say whose card it is.
  const Case cases[] = {
      {"hearts led, no spade: a higher club does not count", {{2, "5H"}, {3, "AC"}, {4, "QH"}, {1, "9H"}}, "QH"},
      {"a spade third beats a higher heart fourth", {{1, "5H"}, {2, "KH"}, {3, "2S"}, {4, "AH"}}, "2S"},
      {"two spades: the higher wins, played first", {{3, "4D"}, {4, "QS"}, {1, "3S"}, {2, "AD"}}, "QS"},
      {"two spades: the higher wins, played last", {{3, "4D"}, {4, "3S"}, {1, "JS"}, {2, "KD"}}, "JS"},
      {"spades led", {{1, "4S"}, {2, "10S"}, {3, "AH"}, {4, "9S"}}, "10S"},
  };
  for (const Case& c : cases) {
    SmallTable t;
    // Table has the engine work out the biggest card again after each card, so BigCard is built up
    // play by play: with 4D, 3S, JS, KD it must end on JS, and the later KD must not displace it.
    t.Table(c.table);
    ASSERT_TRUE(t.Engine().BigCard) << c.what;
    EXPECT_EQ(t.Engine().BigCard->Name(), c.winner) << c.what;
  }
}

TEST(TrickRulesTest, TheHumanMayPlayOnlyTheCardsTheRulesAllow) {
  struct Case {
    const char* what;
    Names hand;  // in hand order
    Played table;
    Names playable;
    int roundPlayed = 0;
  };
  // Each hand keeps cards of one suit side by side, and playable lists what must be marked, not
  // what is dealt.
  const Case cases[] = {
      {"must beat the queen with the king", {"3S", "KH", "5H", "7C"}, {{4, "QH"}}, {"KH"}},
      {"holding only lower hearts, any heart", {"3S", "JH", "5H", "7C"}, {{4, "QH"}}, {"JH", "5H"}},
      {"the ace and the king both beat", {"AH", "KH", "5H", "2D"}, {{4, "QH"}}, {"AH", "KH"}},
      {"trumped: any heart", {"3S", "KH", "5H", "7C"}, {{3, "QH"}, {4, "2S"}}, {"KH", "5H"}},
      {"no hearts: any spade, also a low one", {"KS", "3S", "7C", "2D"}, {{3, "QH"}, {4, "QS"}}, {"KS", "3S"}},
      {"neither hearts nor spades: anything", {"AC", "7C", "2D"}, {{4, "QH"}}, {"AC", "7C", "2D"}},
      {"spades led: beat with a spade", {"AS", "2S", "KH"}, {{4, "QS"}}, {"AS"}},
      {"diamonds led", {"AS", "KH", "9D", "4D"}, {{4, "10D"}}, {"9D", "4D"}},
      {"leading: everything", {"AS", "KH", "9D"}, {}, {"AS", "KH", "9D"}},
      {"the last trick marks nothing", {"3H"}, {{2, "QH"}}, {}, 12},
  };
  for (const Case& c : cases) {
    SmallTable t;
    t.Deal(c.hand);
    t.Table(c.table);
    t.Engine().RoundPlayed = c.roundPlayed;
    // The turn starts with another seat so that ChangeTurn(1) is a real hand-over; it takes scene
    // time, hence the second that passes before ct is checked.
    t.Engine().ct = CardTurn::Bot3;
    t.Engine().ChangeTurn(1);
    t.H().Seconds(1.0);
    ASSERT_EQ(t.Engine().ct, CardTurn::Player) << c.what;
    for (const ObjectRef& card : t.Human().CardsInDeck) {
      const bool playable = std::find(c.playable.begin(), c.playable.end(), card->Name()) != c.playable.end();
      // With RoundPlayed at 12 the hand is left unmarked: the 3H keeps its dealt scale of 0.2 yet
      // stays enabled and undimmed.
      const bool marked = c.roundPlayed != 12;
      const float scale = playable ? 0.25f : 0.2f;
      EXPECT_EQ(card->LocalScale(), (Vec3{scale, scale, 0})) << c.what << ": " << card->Name();
      // Against the QH, the KH must grow to 0.25 and stay enabled, while the 5H stays at 0.2,
      // disabled and dimmed.
      const bool enabled = playable || !marked;
      EXPECT_EQ(card->GetComponent<TouchArea>()->Enabled(), enabled) << c.what << ": " << card->Name();
      EXPECT_EQ(card->GetComponent<Sprite>()->dimmed, !enabled) << c.what << ": " << card->Name();
    }
  }
}

TEST(TrickRulesTest, TheRangeIsLogged) {
  SmallTable t;
  t.Deal({"3S", "KH", "5H", "7C"});
  t.Table({{4, "QH"}});
  t.Engine().ct = CardTurn::Bot3;
  t.Engine().ChangeTurn(1);
  t.H().Seconds(1.0);
  // Positions count from 0 and include both ends: KH is 1 and 5H is 2, so the 5H is still in the
  // range although it cannot beat the queen.
  EXPECT_TRUE(t.H().log.Contains("S= 1 && E= 2")) << "the hearts, before the beating rule narrows them";
  const ObjectRef spade = t.Human().CardsInDeck[0];
  EXPECT_TRUE(spade->GetComponent<Sprite>()->dimmed);
}

}  // namespace
}  // namespace tt
