// SPDX-License-Identifier: MIT
// Four people at one table through the server, a whole match: every move
// they make is one the server offered them, the tricks and scores come out as
// the rules say, and nobody is ever sent a card of another hand before it is
// played.
#include <map>
#include <set>

#include "cards/Rules.h"
#include "model/CardCode.h"
#include "names/SeatNames.h"
#include "server/ServerFixture.h"
#include "support/NothingHidden.h"

namespace tt::testing {
namespace {

using model::CardCode;

// Four clients in a room made by the first and joined by its code.
struct Table {
  explicit Table(std::uint16_t port) {
    for (int i = 0; i < 4; ++i) clients.push_back(std::make_unique<TestClient>(port));
    clients[0]->Send({{"t", "create"}, {"name", "Ann"}});
    const Json seated = *clients[0]->Until("seated");
    room = seated["room"];
    for (int i = 1; i < 4; ++i) {
      clients[i]->Send({{"t", "join"}, {"room", room}, {"name", "P" + std::to_string(i)}});
      seats.push_back(-1);
    }
    seats.insert(seats.begin(), 0);
    for (int i = 1; i < 4; ++i) seats[i] = (*clients[i]->Until("seated"))["seat"];
  }
  std::vector<std::unique_ptr<TestClient>> clients;
  std::vector<int> seats;
  std::string room;
};

// One client's side of the match: moves when its view says so, closes each
// score sheet, and checks every trick and round it sees against the rules.
struct Player {
  TestClient* client = nullptr;
  bool over = false;
  std::optional<Json> last;
  bool waiting = false;
  std::vector<CardCode> trick;
  std::array<int, 4> bids{};
  std::array<int, 4> won{};
  std::array<int, 4> totals{};

  void Take(const Json& m) {
    if (m["t"] == "refused") ADD_FAILURE() << "a legal move was refused: " << m.dump();
    if (m["t"] != "update") return;
    for (const Json& e : m["events"]) Event(e);
    last = m;
    waiting = false;
    if (!EventsOf(m, "roundScored").empty()) client->Send({{"t", "ready"}});
  }

  void Event(const Json& e) {
    const std::string kind = e["kind"];
    if (kind == "bid") bids[e["seat"].get<int>()] = e["bid"];
    if (kind == "played") trick.push_back(Code(e["card"]));
    if (kind == "trickFull") {
      cards::Hand played;
      for (CardCode c : trick) played.push_back(model::CardOf(c));
      const std::size_t winning = cards::WinningIndex(played);
      EXPECT_EQ(model::CardName(trick[winning]), e["card"].get<std::string>());
      trick.clear();
    }
    if (kind == "trickWon") ++won[e["seat"].get<int>()];
    if (kind == "roundScored") {
      for (int s = 0; s < 4; ++s) totals[s] += cards::Tenths(cards::RoundScore(bids[s], won[s]));
      bids = {};
      won = {};
    }
    if (kind == "matchOver") over = true;
  }

  void Step() {
    while (std::optional<Json> m = client->Receive(std::chrono::milliseconds(2))) Take(*m);
    if (!over && !waiting && last && MyTurn(*last)) {
      client->Send(LegalMove((*last)["view"]));
      waiting = true;
    }
  }
};

TEST(OnlineMatch, FourPeoplePlayAWholeMatchAndNobodySeesAHiddenCard) {
  RunningServer server(FastSettings());
  Table table(server.Port());
  table.clients[0]->Send({{"t", "start"}});
  std::vector<Player> players;
  for (auto& c : table.clients) {
    players.emplace_back();
    players.back().client = c.get();
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end &&
         !std::all_of(players.begin(), players.end(), [](const Player& p) { return p.over; })) {
    for (Player& p : players) p.Step();
  }
  for (const Player& p : players) {
    ASSERT_TRUE(p.over);
    const Json& view = (*p.last)["view"];
    EXPECT_EQ(view["phase"], "matchOver");
    EXPECT_EQ(view["totals"].get<std::vector<int>>(), std::vector<int>(p.totals.begin(), p.totals.end()));
    EXPECT_EQ(view["scores"].size(), 5u);
  }
  std::vector<std::vector<Json>> logs;
  for (auto& c : table.clients) {
    logs.push_back(c->Log());
    int played = 0;
    for (const Json& m : logs.back()) played += static_cast<int>(EventsOf(m, "played").size());
    EXPECT_EQ(played, 5 * 52);
  }
  CheckNothingHidden(logs);
}

TEST(OnlineMatch, QuickMatchSeatsThePeopleWaitingAndFillsTheRestWithComputerSeats) {
  RunningServer server(FastSettings());
  TestClient ann(server.Port());
  TestClient bo(server.Port());
  ann.SendText(R"({"v":1,"t":"quick","name":"An\u0001n\u0085"})");
  bo.Send({{"t", "quick"}, {"name", "Bo"}});
  const Json a = *ann.Until("seated");
  const Json b = *bo.Until("seated");
  EXPECT_EQ(a["room"], b["room"]);
  EXPECT_TRUE(a["quick"].get<bool>());
  const Json seats = *ann.Until("seats", [](const Json& m) { return m["stage"] == "playing"; });
  int computers = 0;
  for (const Json& seat : seats["seats"]) {
    if (seat["computer"].get<bool>()) {
      ++computers;
      const auto& names = seats::SecondModeNames;
      EXPECT_TRUE(std::count(names.begin(), names.end(), seat["name"])) << seat.dump();
    }
  }
  EXPECT_EQ(computers, 2);
  // The name as the name field keeps it: printable characters only.
  EXPECT_EQ(seats["seats"][a["seat"].get<int>()]["name"], "Ann");
  EXPECT_TRUE(ann.Until("update").has_value());
}

// A front proxy routes by the room in the address: the game answers at /play
// whatever the query, and nowhere else.
TEST(OnlineMatch, TheGameIsAtPlayWithAnyQueryAndTheRoomInItIsForTheProxyOnly) {
  RunningServer server(FastSettings());
  TestClient maker(server.Port(), "/play?room=K7QF2M");
  maker.Send({{"t", "create"}, {"name", "Ann"}});
  const std::string room = (*maker.Until("seated"))["room"];
  TestClient friend_(server.Port(), "/play?room=" + room + "&from=invite");
  friend_.Send({{"t", "join"}, {"room", room}, {"name", "Bo"}});
  EXPECT_EQ((*friend_.Until("seated"))["room"], room);
  for (const std::string& target : {"/players?room=" + room, "/play/" + room, "/?room=" + room}) {
    EXPECT_THROW(TestClient(server.Port(), target), boost::system::system_error) << target;
  }
}

}  // namespace
}  // namespace tt::testing
