// SPDX-License-Identifier: MIT
// Clients that break the protocol, move out of turn, flood the server or try
// another room's seat: each is refused or closed with its reason, and the
// people at the table go on as if nothing happened.
#include "server/ServerFixture.h"

namespace tt::testing {
namespace {

// A room of two people (seats 0 and 1) and two computer seats, dealt and
// waiting for seat 0... or for seat 1, whichever leads; first is the one to act.
struct TwoAtATable {
  explicit TwoAtATable(std::uint16_t port) : host(port), guest(port) {
    host.Send({{"t", "create"}, {"name", "Host"}});
    seated = *host.Until("seated");
    guest.Send({{"t", "join"}, {"room", seated["room"]}, {"name", "Guest"}});
    guest.Until("seated");
    host.Send({{"t", "start"}});
    // The computer seats move at once, so the turn is a person's by the time it settles.
    hostView = *host.Until("update", [](const Json& m) { return m["view"]["toAct"] == 0 || m["view"]["toAct"] == 1; });
    guestView = *guest.Until("update", [&](const Json& m) { return m["view"]["toAct"] == hostView["view"]["toAct"]; });
  }
  TestClient& ToAct() { return hostView["view"]["toAct"] == 0 ? host : guest; }
  TestClient& Other() { return hostView["view"]["toAct"] == 0 ? guest : host; }
  const Json& ViewToAct() { return hostView["view"]["toAct"] == 0 ? hostView : guestView; }

  TestClient host;
  TestClient guest;
  Json seated;
  Json hostView;
  Json guestView;
};

// The table still plays: the seat to act moves and both people see it.
void TablePlaysOn(TwoAtATable& table) {
  table.ToAct().Send(LegalMove(table.ViewToAct()["view"]));
  const auto moved = [](const Json& m) { return !EventsOf(m, "bid").empty() || !EventsOf(m, "played").empty(); };
  EXPECT_TRUE(table.host.Until("update", moved).has_value());
  EXPECT_TRUE(table.guest.Until("update", moved).has_value());
}

TEST(HostileClient, MovesOutOfTurnOrNotAllowedAreRefusedWithTheirReasonAndChangeNothing) {
  RunningServer server(FastSettings());
  TwoAtATable table(server.Port());
  const struct {
    bool byOther;
    Json move;
    std::string reason;
  } cases[] = {
      {true, {{"t", "bid"}, {"bid", 3}}, "It is not that seat's turn"},
      {false, {{"t", "play"}, {"card", "AS"}}, "The match is not waiting for that"},
      {false, {{"t", "bid"}, {"bid", 14}}, "A bid is from 1 to 13"},
      {false, {{"t", "start"}}, ""},
  };
  for (const auto& c : cases) {
    TestClient& mover = c.byOther ? table.Other() : table.ToAct();
    mover.Send(c.move);
    const Json refused = *mover.Until("refused");
    if (!c.reason.empty()) {
      EXPECT_EQ(refused["reason"], c.reason) << c.move.dump();
    }
  }
  // Nobody was sent anything for the refused moves.
  EXPECT_FALSE(table.Other().Receive(std::chrono::milliseconds(100)).has_value());
  TablePlaysOn(table);
}

TEST(HostileClient, ACardNotInTheHandIsRefused) {
  RunningServer server(FastSettings());
  TwoAtATable table(server.Port());
  // Bid round: every person bids until the first card is to be played by a person.
  Json view = table.ViewToAct();
  TestClient* mover = &table.ToAct();
  while (!view["view"]["legal"].contains("cards")) {
    mover->Send(LegalMove(view["view"]));
    for (TestClient* c : {&table.host, &table.guest}) {
      if (auto m = c->Until("update", [](const Json& u) { return MyTurn(u); }, std::chrono::milliseconds(300))) {
        view = *m;
        mover = c;
      }
    }
  }
  const std::vector<std::string> hand = view["view"]["hand"];
  std::string missing;
  for (const char* card : {"AS", "KS", "QS", "AH", "KH"}) {
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) missing = card;
  }
  mover->Send({{"t", "play"}, {"card", missing}});
  EXPECT_EQ((*mover->Until("refused"))["reason"], "That card is not in the hand");
  mover->Send(LegalMove(view["view"]));
  EXPECT_TRUE(mover->Until("update", [](const Json& m) { return !EventsOf(m, "played").empty(); }).has_value());
}

TEST(HostileClient, MalformedOversizedAndFloodingConnectionsAreClosedAndTheTableGoesOn) {
  server::Settings settings = FastSettings();
  settings.limits.messagesPerSecond = 5;
  settings.limits.messageBurst = 10;
  RunningServer server(settings);
  TwoAtATable table(server.Port());
  const struct {
    std::vector<std::string> texts;
    int closeCode;
    std::string reason;
  } cases[] = {
      {{"{not json"}, 1008, "not a JSON message"},
      {{R"({"t":"quick","name":"x"})"}, 1008, "no protocol version"},
      {{R"({"v":2,"t":"quick","name":"x"})"}, 1008, "this server speaks protocol version 1"},
      {{R"({"v":1,"t":"fly"})"}, 1008, "unknown message type"},
      {{R"({"v":1,"t":"play","card":"11Z"})"}, 1008, "a card is named as \"10H\""},
      {{std::string(2000, ' ')}, 1009, ""},
      {std::vector<std::string>(40, R"({"v":1,"t":"ready"})"), 1008, "Too many messages"},
  };
  for (const auto& c : cases) {
    TestClient hostile(server.Port());
    for (const std::string& text : c.texts) hostile.SendText(text);
    EXPECT_EQ(hostile.UntilClosed(), c.closeCode) << c.texts[0].substr(0, 40);
    if (!c.reason.empty()) {
      EXPECT_EQ(hostile.CloseReason(), c.reason);
    }
  }
  TablePlaysOn(table);
}

TEST(HostileClient, ASeatTokenOfAnotherRoomOrAnUnknownCodeIsRefused) {
  RunningServer server(FastSettings());
  TwoAtATable table(server.Port());
  TestClient other(server.Port());
  other.Send({{"t", "create"}, {"name", "Elsewhere"}});
  const Json elsewhere = *other.Until("seated");
  TestClient thief(server.Port());
  thief.Send({{"t", "resume"}, {"room", elsewhere["room"]}, {"token", table.seated["token"]}});
  EXPECT_EQ((*thief.Until("refused"))["reason"], "That seat is not yours");
  thief.Send({{"t", "join"}, {"room", "ZZZZZZ"}, {"name", "Guess"}});
  EXPECT_EQ((*thief.Until("refused"))["reason"], "There is no room ZZZZZZ");
  // The seat was not taken from its holder.
  TablePlaysOn(table);
}

TEST(HostileClient, GuessingCodesIsCutOffAfterAFewTries) {
  server::Settings settings = FastSettings();
  settings.limits.failedJoinsPerMinute = 3;
  RunningServer server(settings);
  TestClient guesser(server.Port());
  for (int i = 0; i < 3; ++i) {
    guesser.Send({{"t", "join"}, {"room", "ZZZZZ" + std::to_string(2 + i)}, {"name", "G"}});
    EXPECT_TRUE(guesser.Until("refused").has_value());
  }
  guesser.Send({{"t", "join"}, {"room", "ZZZZZ9"}, {"name", "G"}});
  EXPECT_EQ(guesser.UntilClosed(), 1008);
  // The same address has no more tries on a new connection either.
  TestClient again(server.Port());
  again.Send({{"t", "join"}, {"room", "ZZZZZ8"}, {"name", "G"}});
  EXPECT_EQ(again.UntilClosed(), 1008);
}

TEST(HostileClient, AnAddressHoldsOnlyItsShareOfConnections) {
  server::Settings settings = FastSettings();
  settings.limits.connectionsPerAddress = 3;
  RunningServer server(settings);
  std::vector<std::unique_ptr<TestClient>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<TestClient>(server.Port()));
  EXPECT_THROW(TestClient(server.Port()), boost::system::system_error);
  held.pop_back();
  // A slot freed is a slot to take.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  TestClient next(server.Port());
  next.Send({{"t", "quick"}, {"name", "N"}});
  EXPECT_TRUE(next.Until("seated").has_value());
}

}  // namespace
}  // namespace tt::testing
