// The program stopped with a seat at a server's table after that seat had
// played its card to the trick now on the table: the next start takes the
// seat back with the ticket kept, and the table shows the server's hand and
// the trick with the seat's card in it, whichever place in the trick it had.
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
#include "platform/MemoryPreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "round/TableModel.h"
#include "support/Harness.h"

namespace tt {
namespace {

using Json = nlohmann::json;

constexpr int Mine = 2;
constexpr const char* Token = "0123456789abcdef0123456789abcdef";

// Server seat 2's view of round 1 with every bid made and the trick on the
// table so far (seat, card); this seat holds the spades.
Json MidTrickView(int leader, const std::vector<std::pair<int, std::string>>& plays) {
  std::vector<std::string> hand{"AS", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};
  std::array<int, 4> sizes{13, 13, 13, 13};
  Json cards = Json::array();
  for (const auto& [seat, card] : plays) {
    cards.push_back({{"seat", seat}, {"card", card}});
    --sizes[static_cast<std::size_t>(seat)];
    if (seat == Mine) std::erase(hand, card);
  }
  const Json none = {{"leader", nullptr}, {"winner", nullptr}, {"cards", Json::array()}};
  const Json trick = {{"leader", leader}, {"winner", plays.back().first}, {"cards", cards}};
  const int toAct = (leader + static_cast<int>(plays.size())) % 4;
  return {{"seat", Mine},        {"phase", "playing"},  {"round", 1},
          {"toAct", toAct},      {"roundLeader", leader}, {"tricksPlayed", 0},
          {"hand", hand},        {"handSizes", sizes},  {"trick", trick},
          {"lastTrick", none},   {"bids", {2, 3, 4, 1}}, {"won", {0, 0, 0, 0}},
          {"tally", {0, 0, 0}},  {"scores", Json::array()}, {"totals", {0, 0, 0, 0}},
          {"legal", nullptr},    {"winner", nullptr},   {"played", cards}};
}

struct Case {
  const char* place;
  int leader;
  std::vector<std::pair<int, std::string>> plays;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.place; }

class ResumeMidTrick : public ::testing::TestWithParam<Case> {};

TEST_P(ResumeMidTrick, TheTableShowsTheServersHandAndTheSeatsCardInTheTrick) {
  const Case& c = GetParam();
  auto script = std::make_shared<online::LinkScript>();
  MemoryPreferenceStore store;
  store.SetString(prefs::UserName, "Ann");
  KeepTicket(store, {"K7QF2M", Mine, Token, false, true});
  OnlinePlay online{"ws://127.0.0.1:8845", [script] { return std::make_unique<online::ScriptedLink>(script); }, "", ""};
  test::Harness h([online](Scene& scene) { BuildOnlineGameScene(scene, online); }, {.seed = 3, .prefs = &store});
  h.Frame();
  ASSERT_FALSE(script->sent.empty());
  ASSERT_EQ(Json::parse(script->sent.front())["t"], "resume");

  script->Push(Json{{"v", 1}, {"t", "seated"}, {"room", "K7QF2M"}, {"seat", Mine}, {"token", Token}, {"host", false},
                    {"quick", true}}
                   .dump());
  Json seats = Json::array();
  for (const char* name : {"Bo", "Cy", "Ann", "Di"}) {
    seats.push_back({{"name", name}, {"computer", false}, {"connected", true}, {"away", false}});
  }
  script->Push(Json{{"v", 1}, {"t", "seats"}, {"stage", "playing"}, {"seats", seats}}.dump());
  const Json view = MidTrickView(c.leader, c.plays);
  script->Push(Json{{"v", 1}, {"t", "update"}, {"events", Json::array()}, {"view", view}}.dump());

  GameObject* table = h.GetScene().FindAny("SceneManager");
  ASSERT_TRUE(table);
  GameController& engine = *table->GetComponent<GameController>();
  const std::size_t onTable = c.plays.size();
  // Long before the server would move for a seat it thinks gone.
  const bool shown = h.Until([&] { return engine.Online() && engine.ActiveCards.size() == onTable; }, 20);
  ASSERT_TRUE(shown) << c.place << ": " << engine.ActiveCards.size() << " of " << onTable << " cards on the table";
  h.Seconds(2);

  model::HandCards hand;
  for (const auto& name : view["hand"]) hand.Insert(*model::CodeOf(name.get<std::string>()));
  EXPECT_EQ(engine.Model().hand(0), hand) << c.place;
  EXPECT_EQ(HandOf(engine.parts.human.Get()->HandCards()), hand) << c.place << ": the cards in the hand on the screen";
  std::vector<model::CardCode> shownCards;
  for (const ObjectRef& card : engine.ActiveCards) shownCards.push_back(CodeOfCard(card));
  std::vector<model::CardCode> told;
  for (const auto& [seat, card] : c.plays) told.push_back(*model::CodeOf(card));
  EXPECT_EQ(shownCards, told) << c.place << ": the trick on the table, in the order played";
  // The seat's own card is the server's already: nothing is sent for it again.
  for (const std::string& text : script->sent) EXPECT_NE(Json::parse(text)["t"], "play") << text;
  EXPECT_FALSE(h.log.Contains("differs from the table"));
}

INSTANTIATE_TEST_SUITE_P(
    OnlineTable, ResumeMidTrick,
    ::testing::Values(Case{"led", Mine, {{Mine, "JS"}}}, Case{"second", 1, {{1, "AH"}, {Mine, "2S"}}},
                    Case{"third", 0, {{0, "KH"}, {1, "QH"}, {Mine, "3S"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.place); });

}  // namespace
}  // namespace tt
