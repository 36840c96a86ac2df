// SPDX-License-Identifier: MIT
// The table in sentences: a whole round said in order, checked against what
// the match's record holds, and nothing said while the Speak setting is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/TableWatcher.h"
#include "menus/Announcer.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Checks the spoken lines of a seeded round against sentences built separately from the match
// record. A TableWatcher records while TableDriver plays, then ExpectedRound turns the recorded
// bids and tricks into the lines that should have been said, in order. The player's prompts and
// the score line are taken out of that comparison and checked or skipped on their own. The order
// of the seats here is also the order of the bids and cells in the record.
const char* const kSeats[] = {"Player", "Bot1", "Bot2", "Bot3"};

// The verb is given in its plain form: "bid" makes "You bid" but "Bot1 bids".
std::string Who(const std::string& seat, const std::string& verb) {
  return seat == "Player" ? "You " + verb : seat + " " + verb + "s";
}

int SeatIndex(const std::string& seat) {
  for (int i = 0; i < 4; ++i) {
    if (seat == kSeats[i]) return i;
  }
  return -1;
}

// The sentences of one round as its record tells it, the player's own turns left out.
std::vector<std::string> ExpectedRound(const RoundRecord& round, const std::string& firstBidder) {
  std::vector<std::string> said{"Round 1: the cards are dealt. " + Who(firstBidder, "bid") + " first."};
  for (int i = 0; i < 4; ++i) {
    // Bidding goes round from the first bidder, while the bids are stored by seat. With Bot2 first
    // the seats are 2, 3, 0, 1, so the sentence order and the index into the bids differ.
    const std::string seat = kSeats[(SeatIndex(firstBidder) + i) % 4];
    said.push_back(Who(seat, "bid") + " " + std::to_string(round.bids[static_cast<std::size_t>(SeatIndex(seat))]) + ".");
  }
  for (const TrickRecord& trick : round.tricks) {
    for (const auto& [seat, card] : trick.plays) said.push_back(Who(seat, "play") + " " + Announcer::CardWords(card) + ".");
    said.push_back(Who(trick.winner, "take") + " the trick.");
  }
  return said;
}

// A failed ASSERT_TRUE in here leaves only this helper; the calling test goes on.
void OpenTheTable(test::Harness& h) {
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
}

TEST(AnnouncementsTest, ARoundIsSaidInOrderAsTheRecordHasIt) {
  test::Harness h(BuildGameScene, {.seed = 7});
  h.Prefs().SetString(prefs::Speech, "true");
  TableWatcher recorder(h.GetScene());
  OpenTheTable(h);
  test::TableDriver table(h);
  const ScoreBoard& board = *h.Object("GameManager").GetComponent<ScoreBoard>();
  ASSERT_TRUE(table.PlayUntil(
      [&] {
        // The recorder is fed from the stop condition, which PlayUntil calls once per pass, so it
        // sees the table between actions and not after every frame of a drag.
        recorder.AfterFrame();
        return board.MatchesPlayed == 1;
      },
      3));
  h.Seconds(1);
  recorder.AfterFrame();
  const std::vector<std::string>& all = h.speech.Said();
  std::vector<std::string> said;
  int turns = 0;
  // ExpectedRound leaves out the player's prompts and the scores, so they are dropped here; the
  // turn prompts are counted on the way.
  for (const std::string& line : all) {
    if (line.rfind("Your turn. You may play the ", 0) == 0) {
      ++turns;
      continue;
    }
    if (line == "Your bid." || line.rfind("Round 1 scored:", 0) == 0) continue;
    said.push_back(line);
  }
  const MatchRecord match = recorder.TakeMatch();
  ASSERT_FALSE(match.rounds.empty());
  const RoundRecord& round = match.rounds.front();
  // The round's first seat bids first and leads the first trick.
  EXPECT_EQ(said, ExpectedRound(round, round.tricks.at(0).leader));
  // The driver drags a card while RoundPlayed is 0 to 11, which makes twelve turns.
  EXPECT_GE(turns, 12) << "the player's turns, with the cards that may be played";
  std::string scores = "Round 1 scored:";
  for (std::size_t seat = 0; seat < 4; ++seat) {
    const std::string cell = round.cells[seat];
    // A leading minus sign is spoken as a word: cells "3.2" and "-4" give "You 3.2, Bot1 minus 4".
    scores += (seat ? ", " : " ") + std::string(seat == 0 ? "You" : kSeats[seat]) + " " +
              (cell[0] == '-' ? "minus " + cell.substr(1) : cell);
  }
  EXPECT_NE(std::find(all.begin(), all.end(), scores + "."), all.end()) << scores;
}

TEST(AnnouncementsTest, NothingIsSaidWhileSpeakIsOff) {
  test::Harness h(BuildGameScene, {.seed = 7});
  OpenTheTable(h);
  test::TableDriver table(h);
  // By the end of the first trick the deal, the bids and the plays have all given cause to speak.
  ASSERT_TRUE(table.PlayUntil([&] { return table.Engine().RoundPlayed == 1; }, 3));
  EXPECT_TRUE(h.speech.Said().empty());
}

TEST(AnnouncementsTest, CardsAndScoresAreSaidInWords) {
  EXPECT_EQ(Announcer::CardWords("QH"), "the queen of hearts");
  EXPECT_EQ(Announcer::CardWords("10S"), "the 10 of spades");
  EXPECT_EQ(Announcer::CardWords("AD"), "the ace of diamonds");
  // Scores are whole numbers of tenths, and a zero after the point is dropped: 32 is "3.2", -40 is
  // "minus 4".
  EXPECT_EQ(Announcer::TenthsWords(32), "3.2");
  EXPECT_EQ(Announcer::TenthsWords(-40), "minus 4");
  EXPECT_EQ(Announcer::TenthsWords(0), "0");
}

}  // namespace
}  // namespace tt
