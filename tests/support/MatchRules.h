// SPDX-License-Identifier: MIT
#pragma once
// The rules of the game, written again from the rule book rather than taken
// from the game's code, and the checks of a whole match's record by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "match/Json.h"

namespace tt::test {

namespace rules {

inline const std::vector<std::string> SeatNames{"Player", "Bot1", "Bot2", "Bot3"};
inline const std::string RankOrder = "AKQJ198765432";

inline char Suit(const std::string& card) { return card.back(); }
// 0 for an ace, up to 12 for a two: lower is higher.
inline int Rank(const std::string& card) { return static_cast<int>(RankOrder.find(card.front())); }

using Plays = std::vector<std::pair<std::string, std::string>>;

// The highest spade, else the highest card of the suit led.
inline std::size_t WinningPlay(const Plays& plays) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < plays.size(); ++i) {
    const std::string& card = plays[i].second;
    const std::string& top = plays[best].second;
    if (Suit(card) == Suit(top) ? Rank(card) < Rank(top) : Suit(card) == 'S') best = i;
  }
  return best;
}

// Why card may not follow the plays so far from this hand, or "" when it may.
inline std::string WhyNot(const std::set<std::string>& hand, const Plays& table, const std::string& card) {
  if (!hand.count(card)) return "not in the hand";
  if (table.empty()) return "";  // the leader plays any card
  const char led = Suit(table.front().second);
  const std::string& winning = table[WinningPlay(table)].second;
  std::vector<std::string> ledCards, spades;
  for (const std::string& c : hand) {
    if (Suit(c) == led) ledCards.push_back(c);
    if (Suit(c) == 'S') spades.push_back(c);
  }
  if (!ledCards.empty()) {
    if (Suit(card) != led) return "did not follow suit";
    // Beat the winning card when a card of the led suit can, unless the trick is trumped.
    if (Suit(winning) != led) return "";
    const bool canBeat =
        std::any_of(ledCards.begin(), ledCards.end(), [&](const std::string& c) { return Rank(c) < Rank(winning); });
    if (canBeat && Rank(card) >= Rank(winning)) return "did not beat " + winning + " though it could";
    return "";
  }
  if (!spades.empty() && Suit(card) != 'S') return "held a spade but did not play one";
  return "";
}

// A round's score in tenths: the bid plus a tenth a trick over it, or minus the bid.
inline int ScoreTenths(int bid, int won) { return won < bid ? -10 * bid : 10 * bid + (won - bid); }

// As the sheet writes tenths: "4.2", "-4", "0".
inline std::string TenthsText(int tenths) {
  const int whole = std::abs(tenths) / 10, tenth = std::abs(tenths) % 10;
  return (tenths < 0 ? "-" : "") + std::to_string(whole) + (tenth ? "." + std::to_string(tenth) : "");
}

// The player when at least every other total, else the first of the best computer seats.
inline std::size_t Leader(const std::array<int, 4>& totals) {
  std::size_t best = 0;
  for (std::size_t seat = 1; seat < 4; ++seat) {
    if (totals[seat] > totals[best]) best = seat;
  }
  return best;
}

}  // namespace rules

inline void CheckTricks(const Json& round, std::map<std::string, int>& won) {
  std::map<std::string, std::set<std::string>> hands;
  for (const std::string& seat : rules::SeatNames) {
    ASSERT_EQ(round["hands"][seat].size(), 13u);
    for (const Json& card : round["hands"][seat].items) hands[seat].insert(card.text);
  }
  std::set<std::string> dealt;
  for (const auto& [seat, hand] : hands) dealt.insert(hand.begin(), hand.end());
  EXPECT_EQ(dealt.size(), 52u) << "every card dealt once";
  const Json& tricks = round["tricks"];
  ASSERT_EQ(tricks.size(), 13u);
  std::string leader = round["leader"].text;
  for (std::size_t t = 0; t < tricks.size(); ++t) {
    const Json& trick = tricks[t];
    EXPECT_EQ(trick["leader"].text, leader);
    ASSERT_EQ(trick["plays"].size(), 4u);
    rules::Plays table;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string& seat = trick["plays"][i][0].text;
      const std::string& card = trick["plays"][i][1].text;
      const auto turn = std::find(rules::SeatNames.begin(), rules::SeatNames.end(), leader) - rules::SeatNames.begin();
      EXPECT_EQ(seat, rules::SeatNames[(static_cast<std::size_t>(turn) + i) % 4]) << "the turn goes round";
      EXPECT_EQ(rules::WhyNot(hands[seat], table, card), "")
          << seat << " played " << card << " in trick " << t + 1;
      hands[seat].erase(card);
      table.emplace_back(seat, card);
    }
    leader = table[rules::WinningPlay(table)].first;
    EXPECT_EQ(trick["winner"].text, leader) << "trick " << t + 1;
    ++won[leader];
  }
  for (const auto& [seat, hand] : hands) EXPECT_TRUE(hand.empty()) << seat << " played its whole hand";
}

// Every check a reader of the record can make without the game's code. A
// match at a server's table is recorded turned so that the device's seat is
// "Player": the server's first leader is counted in its own seats' order.
inline void CheckMatch(const Json& match, std::array<int, 4>& storeBefore) {
  const Json& rounds = match["rounds"];
  ASSERT_EQ(rounds.size(), 5u);
  std::array<int, 4> totals{};
  int roundsWon = 0;
  const bool online =
      std::any_of(match.fields.begin(), match.fields.end(), [](const auto& field) { return field.first == "online"; });
  const int firstLeader = online ? match["online"]["firstLeader"].Int() : match["store"]["LastMatchPlayer"].Int();
  const int turn = online ? match["online"]["seat"].Int() : 0;
  ASSERT_GE(firstLeader, 1);
  ASSERT_LE(firstLeader, 3);
  for (std::size_t r = 0; r < 5; ++r) {
    const Json& round = rounds[r];
    SCOPED_TRACE("round " + std::to_string(r + 1));
    const int leader = r == 0 ? firstLeader - 1 : firstLeader;
    EXPECT_EQ(round["leader"].text, rules::SeatNames[static_cast<std::size_t>((leader - turn + 4) % 4)]);
    std::map<std::string, int> won;
    CheckTricks(round, won);
    for (std::size_t seat = 0; seat < 4; ++seat) {
      const std::string& name = rules::SeatNames[seat];
      EXPECT_EQ(round["won"][name].Int(), won[name]) << name;
      const int score = rules::ScoreTenths(round["bids"][name].Int(), won[name]);
      EXPECT_EQ(round["cells"][name].text, rules::TenthsText(score)) << name;
      totals[seat] += score;
      EXPECT_EQ(round["totals"][name].text, rules::TenthsText(totals[seat])) << name;
    }
    // Every round counts by the running totals, the fifth as well.
    if (rules::Leader(totals) == 0) ++roundsWon;
  }
  const std::size_t winner = rules::Leader(totals);
  EXPECT_EQ(match["winner"].text, rules::SeatNames[winner]);
  const bool humanWins = winner == 0;
  const Json& store = match["store"];
  EXPECT_EQ(store["RoundsWon"].Int(), storeBefore[0] + roundsWon);
  EXPECT_EQ(store["RoundsLose"].Int(), storeBefore[1] + 5 - roundsWon);
  EXPECT_EQ(store["MatchesWon"].Int(), storeBefore[2] + (humanWins ? 1 : 0));
  EXPECT_EQ(store["MatchesLose"].Int(), storeBefore[3] + (humanWins ? 0 : 1));
  storeBefore = {store["RoundsWon"].Int(), store["RoundsLose"].Int(), store["MatchesWon"].Int(),
                 store["MatchesLose"].Int()};
}

}  // namespace tt::test
