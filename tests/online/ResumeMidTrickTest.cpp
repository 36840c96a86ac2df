// SPDX-License-Identifier: MIT
// The program stopped with a seat at a server's table: the next start takes
// the seat back with the ticket kept. After the seat played its card to the
// trick now on the table, the table shows the server's hand and the trick with
// that card in it, whichever place in the trick it had; after its bid, the
// seat is asked for no bid again and plays on its turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameScene.h"
#include "app/OnlineSeat.h"
#include "app/OnlineTicket.h"
#include "model/CardCode.h"
#include "online/ScriptedLink.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "round/TableModel.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"

namespace tt {
namespace {

using Json = nlohmann::json;

constexpr int Mine = 2;
constexpr const char* Token = "0123456789abcdef0123456789abcdef";

// Server seat 2's view of round 1 with every bid made and the trick on the
// table so far (seat, card); this seat holds the spades.
Json MidTrickView(int leader, const std::vector<std::pair<int, std::string>>& plays, Json bids = {2, 3, 4, 1}) {
  std::vector<std::string> hand{"AS", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};
  std::array<int, 4> sizes{13, 13, 13, 13};
  Json cards = Json::array();
  for (const auto& [seat, card] : plays) {
    cards.push_back({{"seat", seat}, {"card", card}});
    --sizes[static_cast<std::size_t>(seat)];
    if (seat == Mine) std::erase(hand, card);
  }
  const Json none = {{"leader", nullptr}, {"winner", nullptr}, {"cards", Json::array()}};
  const Json trick = plays.empty() ? none : Json{{"leader", leader}, {"winner", plays.back().first}, {"cards", cards}};
  const auto bidsMade = static_cast<int>(std::count_if(bids.begin(), bids.end(), [](const Json& b) { return b != 0; }));
  const bool bidding = bidsMade < 4;
  const int toAct = (leader + (bidding ? bidsMade : static_cast<int>(plays.size()))) % 4;
  return {{"seat", Mine},        {"phase", bidding ? "bidding" : "playing"}, {"round", 1},
          {"toAct", toAct},      {"roundLeader", leader}, {"tricksPlayed", 0},
          {"hand", hand},        {"handSizes", sizes},  {"trick", trick},
          {"lastTrick", none},   {"bids", bids},        {"won", {0, 0, 0, 0}},
          {"tally", {0, 0, 0}},  {"scores", Json::array()}, {"totals", {0, 0, 0, 0}},
          {"legal", nullptr},    {"winner", nullptr},   {"played", cards}};
}

// The scene started with server seat 2's ticket kept, over a scripted server
// that seats it again and sends the table as it stands.
struct ResumedScene {
  explicit ResumedScene(const Json& view) {
    store.SetString(prefs::UserName, "Ann");
    KeepTicket(store, {"K7QF2M", Mine, Token, false, true});
    OnlinePlay online{"ws://127.0.0.1:8845", [s = script] { return std::make_unique<online::ScriptedLink>(s); }, "", ""};
    h = std::make_unique<test::Harness>([online](Scene& scene) { BuildOnlineGameScene(scene, online); },
                                        test::HarnessOptions{.seed = 3, .prefs = &store});
    h->Frame();
    resumed = !script->sent.empty() && Json::parse(script->sent.front())["t"] == "resume";
    script->Push(Json{{"v", 1}, {"t", "seated"}, {"room", "K7QF2M"}, {"seat", Mine}, {"token", Token},
                      {"host", false}, {"quick", true}}
                     .dump());
    Json seats = Json::array();
    for (const char* name : {"Bo", "Cy", "Ann", "Di"}) {
      seats.push_back({{"name", name}, {"computer", false}, {"connected", true}, {"away", false}});
    }
    script->Push(Json{{"v", 1}, {"t", "seats"}, {"stage", "playing"}, {"seats", seats}}.dump());
    Update(Json::array(), view);
    h->Frame();
  }
  void Update(Json events, const Json& view) {
    script->Push(Json{{"v", 1}, {"t", "update"}, {"events", std::move(events)}, {"view", view}}.dump());
  }
  GameController& Engine() { return *h->GetScene().FindAny("SceneManager")->GetComponent<GameController>(); }
  PlayerScript& Human() { return *Engine().parts.human.Get()->Object().GetComponent<PlayerScript>(); }
  std::vector<Json> Sent(const std::string& kind) const {
    std::vector<Json> found;
    for (const std::string& text : script->sent) {
      if (Json message = Json::parse(text); message["t"] == kind) found.push_back(message);
    }
    return found;
  }

  std::shared_ptr<online::LinkScript> script = std::make_shared<online::LinkScript>();
  MemoryPreferenceStore store;
  std::unique_ptr<test::Harness> h;
  bool resumed = false;
};

struct Case {
  const char* place;
  int leader;
  std::vector<std::pair<int, std::string>> plays;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.place; }

class ResumeMidTrick : public ::testing::TestWithParam<Case> {};

TEST_P(ResumeMidTrick, TheTableShowsTheServersHandAndTheSeatsCardInTheTrick) {
  const Case& c = GetParam();
  const Json view = MidTrickView(c.leader, c.plays);
  ResumedScene t(view);
  ASSERT_TRUE(t.resumed);
  GameController& engine = t.Engine();
  const std::size_t onTable = c.plays.size();
  // Long before the server would move for a seat it thinks gone.
  const bool shown = t.h->Until([&] { return engine.Online() && engine.ActiveCards.size() == onTable; }, 20);
  ASSERT_TRUE(shown) << c.place << ": " << engine.ActiveCards.size() << " of " << onTable << " cards on the table";
  t.h->Seconds(2);

  model::HandCards hand;
  for (const auto& name : view["hand"]) hand.Insert(*model::CodeOf(name.get<std::string>()));
  EXPECT_EQ(engine.Model().hand(0), hand) << c.place;
  EXPECT_EQ(HandOf(t.Human().HandCards()), hand) << c.place << ": the cards in the hand on the screen";
  std::vector<model::CardCode> shownCards;
  for (const ObjectRef& card : engine.ActiveCards) shownCards.push_back(CodeOfCard(card));
  std::vector<model::CardCode> told;
  for (const auto& [seat, card] : c.plays) told.push_back(*model::CodeOf(card));
  EXPECT_EQ(shownCards, told) << c.place << ": the trick on the table, in the order played";
  // The seat's own card is the server's already: nothing is sent for it again.
  EXPECT_TRUE(t.Sent("play").empty()) << c.place;
  EXPECT_FALSE(t.h->log.Contains("differs from the table"));
}

INSTANTIATE_TEST_SUITE_P(
    OnlineTable, ResumeMidTrick,
    ::testing::Values(Case{"led", Mine, {{Mine, "JS"}}}, Case{"second", 1, {{1, "AH"}, {Mine, "2S"}}},
                    Case{"third", 0, {{0, "KH"}, {1, "QH"}, {Mine, "3S"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.place); });

// Taken back while the others still bid, after this seat's bid: no bid is
// asked of it again, and on its turn in the play its card is taken.
TEST(OnlineTable, ASeatTakenBackAfterItsBidPlaysOnItsTurn) {
  ResumedScene t(MidTrickView(1, {}, {0, 3, 4, 0}));
  ASSERT_TRUE(t.resumed);
  t.h->Seconds(6);
  t.Update({{{"kind", "bid"}, {"seat", 3}, {"bid", 1}}, {{"kind", "bid"}, {"seat", 0}, {"bid", 2}},
            {{"kind", "played"}, {"seat", 1}, {"card", "AH"}}},
           MidTrickView(1, {{1, "AH"}}));
  GameController& engine = t.Engine();
  ASSERT_TRUE(t.h->Until([&] { return engine.ct == CardTurn::Player && engine.ActiveCards.size() == 1; }, 20));
  EXPECT_TRUE(t.Sent("bid").empty());
  EXPECT_FALSE(engine.BidPanel && engine.BidPanel->ActiveSelf()) << "no bid is asked again";
  EXPECT_EQ(engine.Model().state().bids[0], 4);
  ASSERT_FALSE(t.Human().CardsInDeck.empty());
  t.Human().PlayByChoice(*t.Human().CardsInDeck.back());
  ASSERT_EQ(t.Sent("play").size(), 1u) << "the seat's card goes to the server";
  EXPECT_EQ(engine.ActiveCards.size(), 2u);
}

}  // namespace
}  // namespace tt
