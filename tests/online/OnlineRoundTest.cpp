// SPDX-License-Identifier: MIT
// The round engine's reading of the server: the table turned so that this
// seat is "Player", stand-ins for the hidden hands, the others' moves in the
// order the server made them, this seat's own moves not applied twice, and
// the moves made while the link was down read off the view that comes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/ScriptedLink.h"
#include "round/OnlineRound.h"

namespace tt {
namespace {

using Json = nlohmann::json;
using online::LinkScript;

const std::vector<std::string> Hand{"AS", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};

// Seat 2's view of round 1, led by seat 3, after the bids given and the plays (seat, card).
Json View(std::vector<int> bids, std::vector<std::pair<int, std::string>> plays = {}) {
  Json trick = {{"leader", plays.empty() ? Json(nullptr) : Json(3)}, {"winner", nullptr}, {"cards", Json::array()}};
  std::vector<std::string> hand = Hand;
  std::array<int, 4> sizes{13, 13, 13, 13};
  Json played = Json::array();
  for (const auto& [seat, card] : plays) {
    trick["cards"].push_back({{"seat", seat}, {"card", card}});
    played.push_back({{"seat", seat}, {"card", card}});
    --sizes[static_cast<std::size_t>(seat)];
    if (seat == 2) std::erase(hand, card);
  }
  if (!plays.empty()) trick["winner"] = plays.front().first;
  const bool bidding = std::count(bids.begin(), bids.end(), 0) > 0;
  return {{"seat", 2},           {"phase", bidding ? "bidding" : "playing"},
          {"round", 1},          {"toAct", 3},
          {"roundLeader", 3},    {"tricksPlayed", 0},
          {"hand", hand},        {"handSizes", sizes},
          {"trick", trick},      {"lastTrick", {{"leader", nullptr}, {"winner", nullptr}, {"cards", Json::array()}}},
          {"bids", bids},        {"won", {0, 0, 0, 0}},
          {"tally", {0, 0, 0}},  {"scores", Json::array()},
          {"totals", {0, 0, 0, 0}}, {"legal", nullptr},
          {"winner", nullptr},   {"played", played}};
}

std::string Update(Json events, Json view) {
  return Json{{"v", 1}, {"t", "update"}, {"events", std::move(events)}, {"view", std::move(view)}}.dump();
}

struct Table {
  Table() : script(std::make_shared<LinkScript>()), session(std::make_unique<online::ScriptedLink>(script)), round(session) {
    session.Connect("ws://h:1");
    script->Push(R"({"v":1,"t":"seated","room":"K7QF2M","seat":2,"token":"0123456789abcdef0123456789abcdef","host":false,"quick":true})");
    script->Push(Update({{{"kind", "dealt"}, {"seat", 3}}}, View({0, 0, 0, 0})));
    round.Poll();
  }
  std::shared_ptr<LinkScript> script;
  online::OnlineSession session;
  OnlineRound round;
};

model::CardCode C(const std::string& name) { return *model::CodeOf(name); }

TEST(OnlineRound, TheDealIsTurnedSoThatThisSeatIsPlayerWithStandInsForTheRest) {
  Table t;
  const std::optional<model::MatchState> s = t.round.TakeRound();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->hands[0].size, 13);
  EXPECT_TRUE(s->hands[0].Contains(C("AS")));
  std::set<model::CardCode> all;
  for (const model::HandCards& hand : s->hands) {
    EXPECT_EQ(hand.size, 13);
    all.insert(hand.begin(), hand.end());
  }
  EXPECT_EQ(all.size(), 52u);
  // Server seat 3 is the next one round from seat 2: local seat 1, "Bot1".
  EXPECT_EQ(s->roundLeader, 1);
  EXPECT_EQ(s->toAct, 1);
  EXPECT_EQ(s->phase, model::Phase::Bidding);
  EXPECT_FALSE(t.round.TakeRound());
}

TEST(OnlineRound, TheOthersMovesComeInTheServersOrderAndOwnMovesAreNotAppliedTwice) {
  Table t;
  ASSERT_TRUE(t.round.TakeRound());
  t.script->Push(Update({{{"kind", "bid"}, {"seat", 3}, {"bid", 4}}}, View({0, 0, 0, 4})));
  t.round.Poll();
  EXPECT_FALSE(t.round.NextMove(0));
  ASSERT_EQ(t.round.NextMove(1), model::Move::MakeBid(4));
  t.round.TakeMove();
  // This seat's bid, sent, and the server's word of it.
  t.round.Send(model::Move::MakeBid(2));
  EXPECT_EQ(Json::parse(t.script->Last()), (Json{{"v", 1}, {"t", "bid"}, {"bid", 2}}));
  t.script->Push(Update({{{"kind", "bid"}, {"seat", 0}, {"bid", 3}}, {{"kind", "bid"}, {"seat", 1}, {"bid", 1}},
                         {{"kind", "bid"}, {"seat", 2}, {"bid", 2}}},
                        View({3, 1, 2, 4})));
  t.round.Poll();
  ASSERT_EQ(t.round.NextMove(2), model::Move::MakeBid(3));
  t.round.TakeMove();
  ASSERT_EQ(t.round.NextMove(3), model::Move::MakeBid(1));
  t.round.TakeMove();
  EXPECT_FALSE(t.round.NextMove(0)) << "the own bid is not told back";
}

TEST(OnlineRound, MovesMadeWhileTheLinkWasDownAreReadOffTheViewThatComesBack) {
  Table t;
  ASSERT_TRUE(t.round.TakeRound());
  // The link drops; meanwhile every seat bids (this one by the server) and two cards are played.
  t.script->Push(Update(Json::array(), View({3, 1, 2, 4}, {{3, "AH"}, {0, "KH"}})));
  t.round.Poll();
  const std::vector<std::pair<int, model::Move>> expected{
      {1, model::Move::MakeBid(4)}, {2, model::Move::MakeBid(3)}, {3, model::Move::MakeBid(1)},
      {0, model::Move::MakeBid(2)}, {1, model::Move::PlayCard(C("AH"))}, {2, model::Move::PlayCard(C("KH"))}};
  for (const auto& [seat, move] : expected) {
    ASSERT_EQ(t.round.NextMove(seat), move) << seat;
    t.round.TakeMove();
  }
  EXPECT_FALSE(t.round.NextMove(3));
}

}  // namespace
}  // namespace tt
