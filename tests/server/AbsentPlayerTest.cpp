// SPDX-License-Identifier: MIT
// A person who lets the time run out, or whose connection drops, has his
// moves made for him and the table is told so; his seat stays his, and the
// same token takes it back with the hand as it stands. A server that stops
// and starts again goes on with the room where it was saved.
#include <set>

#include "platform/TempDirectory.h"
#include "server/ServerFixture.h"

namespace tt::testing {
namespace {

struct Pair {
  Pair(std::uint16_t port) : host(std::make_unique<TestClient>(port)), guest(std::make_unique<TestClient>(port)) {
    host->Send({{"t", "create"}, {"name", "Host"}});
    hostSeat = *host->Until("seated");
    guest->Send({{"t", "join"}, {"room", hostSeat["room"]}, {"name", "Guest"}});
    guestSeat = *guest->Until("seated");
    host->Send({{"t", "start"}});
  }
  std::unique_ptr<TestClient> host;
  std::unique_ptr<TestClient> guest;
  Json hostSeat;
  Json guestSeat;
};

bool AutoMoveOf(const Json& m, int seat, const std::string& why) {
  for (const std::string kind : {"bid", "played"}) {
    for (const Json& e : EventsOf(m, kind)) {
      if (e["seat"] == seat && e.value("auto", "") == why) return true;
    }
  }
  return false;
}

// The client plays each of its turns until a message passes the test.
bool PlayUntil(TestClient& client, const std::function<bool(const Json&)>& test) {
  while (std::optional<Json> m = client.Receive()) {
    if (test(*m)) return true;
    if (MyTurn(*m)) client.Send(LegalMove((*m)["view"]));
  }
  return false;
}

bool InLog(const TestClient& client, const std::function<bool(const Json&)>& test) {
  const std::vector<Json> log = client.Log();
  return std::any_of(log.begin(), log.end(), test);
}

TEST(AbsentPlayer, TimeRunsOutThenAwayThenBackOnHisOwnWord) {
  server::Settings settings = FastSettings();
  settings.pacing.turnMs = 200;
  // Paced, so that the match does not run out while the two are away.
  settings.pacing.computerMs = 50;
  RunningServer server(settings);
  Pair pair(server.Port());
  // Neither person moves: each has his first move made at the end of his time.
  for (int seat : {0, 1}) {
    const auto timedOut = [&](const Json& m) { return AutoMoveOf(m, seat, "timeout"); };
    EXPECT_TRUE(InLog(*pair.host, timedOut) || pair.host->Until("update", timedOut).has_value());
  }
  const auto away = [](const Json& m) {
    return m["t"] == "seats" && m["seats"][0]["away"].get<bool>() && m["seats"][0]["connected"].get<bool>();
  };
  EXPECT_TRUE(InLog(*pair.host, away) || pair.host->Until("seats", away).has_value());
  EXPECT_TRUE(pair.host->Until("update", [](const Json& m) { return AutoMoveOf(m, 0, "away"); }).has_value());
  // A word from him and his turns are his again, with his time shown.
  pair.host->Send({{"t", "ready"}});
  const Json mine =
      *pair.host->Until("update", [](const Json& m) { return MyTurn(m) && m["view"].contains("timeLeftMs"); });
  EXPECT_GT(mine["view"]["timeLeftMs"].get<int>(), 0);
  pair.host->Send(LegalMove(mine["view"]));
  EXPECT_TRUE(pair.host->Until("update", [](const Json& m) {
    for (const std::string kind : {"bid", "played"}) {
      for (const Json& e : EventsOf(m, kind)) {
        if (e["seat"] == 0 && !e.contains("auto")) return true;
      }
    }
    return false;
  }).has_value());
}

TEST(AbsentPlayer, ADroppedPersonIsPlayedForAndTakesTheSeatBackWithItsHand) {
  RunningServer server(FastSettings());
  Pair pair(server.Port());
  const int guestSeat = pair.guestSeat["seat"];
  const Json before = *pair.guest->Until("update");
  std::vector<std::string> hand = before["view"]["hand"];
  pair.guest->Drop();
  // Whatever the guest's seat plays while he is gone is marked so.
  EXPECT_TRUE(PlayUntil(*pair.host, [&](const Json& m) { return AutoMoveOf(m, guestSeat, "disconnected"); }));
  EXPECT_TRUE(InLog(*pair.host, [&](const Json& m) {
    return m["t"] == "seats" && !m["seats"][guestSeat]["connected"].get<bool>();
  }));
  TestClient back(server.Port());
  back.Send({{"t", "resume"}, {"room", pair.guestSeat["room"]}, {"token", pair.guestSeat["token"]}});
  const Json seated = *back.Until("seated");
  EXPECT_EQ(seated["seat"], guestSeat);
  const Json view = *back.Until("update");
  // His hand as dealt, less what was played for him.
  for (const Json& m : pair.host->Log()) {
    for (const Json& e : EventsOf(m, "played")) {
      if (e["seat"] == guestSeat) hand.erase(std::remove(hand.begin(), hand.end(), e["card"]), hand.end());
    }
  }
  std::set<std::string> expected(hand.begin(), hand.end());
  std::vector<std::string> got = view["view"]["hand"];
  // The host may not have been told of the very latest play yet: the view
  // holds the cards left, all of them from the hand he had.
  for (const std::string& card : got) EXPECT_TRUE(std::count(before["view"]["hand"].begin(), before["view"]["hand"].end(), card));
  EXPECT_LE(got.size(), expected.size());
  EXPECT_GE(got.size() + 1, expected.size());
}

// Plays until the table waits on a person who has not played to the trick
// and at least two tricks are gathered, and returns that person's last view.
Json PlayToASafePoint(Pair& pair) {
  std::optional<Json> last[2];
  TestClient* clients[2] = {pair.host.get(), pair.guest.get()};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    for (int i = 0; i < 2; ++i) {
      std::optional<Json> m = clients[i]->Until("update", nullptr, std::chrono::milliseconds(50));
      if (!m) continue;
      last[i] = m;
      if (!MyTurn(*m)) continue;
      const Json& view = (*m)["view"];
      const bool untouched = std::none_of(view["trick"]["cards"].begin(), view["trick"]["cards"].end(),
                                          [](const Json& p) { return p["seat"].get<int>() < 2; });
      if (view["tricksPlayed"].get<int>() >= 2 && view["phase"] == "playing" && untouched) return *m;
      clients[i]->Send(LegalMove(view));
    }
  }
  ADD_FAILURE() << "no safe point reached";
  return {};
}

TEST(AbsentPlayer, ARestartedServerResumesTheRoomAndTheTokenGetsTheSameHand) {
  TempDirectory dir;
  server::Settings settings = FastSettings();
  settings.database = dir / "rooms.sqlite";
  auto server = std::make_unique<RunningServer>(settings);
  auto pair = std::make_unique<Pair>(server->Port());
  const Json waiting = PlayToASafePoint(*pair);
  const int seat = waiting["view"]["seat"];
  const Json seated = seat == 0 ? pair->hostSeat : pair->guestSeat;
  server->Stop();
  pair.reset();

  RunningServer restarted(settings);
  TestClient back(restarted.Port());
  back.Send({{"t", "resume"}, {"room", seated["room"]}, {"token", seated["token"]}});
  EXPECT_EQ((*back.Until("seated"))["seat"], seat);
  const Json view = *back.Until("update");
  EXPECT_EQ(view["view"]["hand"], waiting["view"]["hand"]);
  EXPECT_EQ(view["view"]["tricksPlayed"], waiting["view"]["tricksPlayed"]);
  EXPECT_EQ(view["view"]["bids"], waiting["view"]["bids"]);
  // The tricks of the round so far, for the table to be laid again; the
  // trick on the table went on after the last safe point, and is played again.
  const std::size_t gathered = 4 * view["view"]["tricksPlayed"].get<std::size_t>();
  ASSERT_GE(view["view"]["played"].size(), gathered);
  ASSERT_GE(waiting["view"]["played"].size(), gathered);
  for (std::size_t i = 0; i < gathered; ++i) EXPECT_EQ(view["view"]["played"][i], waiting["view"]["played"][i]);
  // And the match goes on from there.
  back.Send(LegalMove(view["view"]));
  EXPECT_TRUE(back.Until("update", [&](const Json& m) {
    for (const Json& e : EventsOf(m, "played")) {
      if (e["seat"] == seat) return true;
    }
    return false;
  }).has_value());
}

TEST(AbsentPlayer, AQuickMatchBeingFilledWhenTheServerStoppedStartsWhenItIsBack) {
  TempDirectory dir;
  server::Settings settings = FastSettings();
  settings.database = dir / "rooms.sqlite";
  settings.pacing.quickWaitMs = 60000;
  Json seated;
  {
    RunningServer server(settings);
    TestClient ann(server.Port());
    ann.Send({{"t", "quick"}, {"name", "Ann"}});
    seated = *ann.Until("seated");
  }
  RunningServer restarted(settings);
  TestClient back(restarted.Port());
  back.Send({{"t", "resume"}, {"room", seated["room"]}, {"token", seated["token"]}});
  EXPECT_TRUE(back.Until("seats", [](const Json& m) { return m["stage"] == "playing"; }).has_value());
  EXPECT_TRUE(back.Until("update").has_value());
}

}  // namespace
}  // namespace tt::testing
