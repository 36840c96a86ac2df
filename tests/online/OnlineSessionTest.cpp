// SPDX-License-Identifier: MIT
// The session against a scripted server: what it sends, how it reads the
// server's messages into the model's shapes, how it refuses a broken server,
// and how it takes its seat back after the link drops.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/OnlineSession.h"
#include "online/ScriptedLink.h"

namespace tt::online {
namespace {

using Json = nlohmann::json;

// Both the server's seated message and the tickets given to Resume carry this one value, so a
// resume found in the script can be compared with it.
const char* Token = "0123456789abcdef0123456789abcdef";

// The session takes its ticket from this message. The default seat 2 is the seat ViewJson speaks
// for, so a test that pushes both gets a ticket and a view that agree.
std::string SeatedText(int seat = 2) {
  return Json{{"v", 1}, {"t", "seated"}, {"room", "K7QF2M"}, {"seat", seat}, {"token", Token}, {"host", false}, {"quick", true}}
      .dump();
}

// The parts have to agree with each other, since the broken cases below start from this view and
// must fail only for what they change. Seat 1 led KH: that card stands in both trick and played,
// and seat 1 holds 2 cards where the others hold 3. Seat 2 is to act, and of its three cards only
// 10H is legal.
Json ViewJson() {
  return Json{{"seat", 2},
              {"phase", "playing"},
              {"round", 1},
              {"toAct", 2},
              {"roundLeader", 1},
              {"tricksPlayed", 0},
              {"hand", {"AS", "10H", "2D"}},
              {"handSizes", {3, 2, 3, 3}},
              {"trick", {{"leader", 1}, {"winner", 1}, {"cards", {{{"seat", 1}, {"card", "KH"}}}}}},
              {"lastTrick", {{"leader", nullptr}, {"winner", nullptr}, {"cards", Json::array()}}},
              {"bids", {2, 3, 1, 4}},
              {"won", {0, 0, 0, 0}},
              {"tally", {0, 0, 0}},
              {"scores", Json::array()},
              {"totals", {0, 0, 0, 0}},
              {"legal", {{"cards", {"10H"}}}},
              {"winner", nullptr},
              {"played", {{{"seat", 1}, {"card", "KH"}}}},
              {"timeLeftMs", 29000}};
}

std::string UpdateText(const Json& view = ViewJson()) {
  // The auto field marks the king as played for seat 1 rather than by it, which is what MadeFor(1)
  // reports as Timeout.
  Json events = Json::array({{{"kind", "played"}, {"seat", 1}, {"card", "KH"}, {"auto", "timeout"}}});
  return Json{{"v", 1}, {"t", "update"}, {"events", events}, {"view", view}}.dump();
}

// The link and the test share one LinkScript: the test pushes server messages into it and reads
// back what was opened and sent. The session's clock is the field now, so time passes only when a
// test adds to it. Members are built in declaration order, so script and now must stay above
// session, and the lambda holds this, so a Fixture must not be copied or moved.
struct Fixture {
  Fixture() : script(std::make_shared<LinkScript>()), session(std::make_unique<ScriptedLink>(script), [this] { return now; }) {}
  std::shared_ptr<LinkScript> script;
  std::int64_t now = 1000;
  OnlineSession session;
};

// Parsing the text keeps the comparisons free of key order, and at() throws when fewer messages
// were sent, so a missing one fails the test instead of reading past the end.
Json SentAt(const LinkScript& script, std::size_t i) { return Json::parse(script.sent.at(i)); }

TEST(OnlineSession, QuickMatchSeatsAndReadsTheTableIntoTheModel) {
  Fixture f;
  f.session.Connect("ws://127.0.0.1:8845/");
  f.session.Quick("Ann", LevelName(2));
  // Quick uses the link Connect opened, so there is one address, and the slash ending the given
  // URL is not doubled before play.
  ASSERT_EQ(f.script->opened, std::vector<std::string>{"ws://127.0.0.1:8845/play"});
  EXPECT_EQ(SentAt(*f.script, 0), (Json{{"v", 1}, {"t", "quick"}, {"name", "Ann"}, {"level", "hard"}}));

  f.script->Push(SeatedText());
  f.script->Push(Json{{"v", 1},
                      {"t", "seats"},
                      {"stage", "playing"},
                      {"seats",
                       {{{"name", "Bo"}, {"computer", false}, {"connected", true}, {"away", false}},
                        {{"name", "Eve"}, {"computer", true}, {"connected", false}, {"away", false}},
                        {{"name", "Ann"}, {"computer", false}, {"connected", true}, {"away", false}},
                        {{"name", "Cy"}, {"computer", false}, {"connected", false}, {"away", true}}}}}
                     .dump());
  f.script->Push(UpdateText());
  // One Poll works through all three queued messages: the seat, the seats list and the update.
  f.session.Poll();

  ASSERT_TRUE(f.session.Ticket());
  EXPECT_EQ(f.session.Ticket()->room, "K7QF2M");
  EXPECT_EQ(f.session.Ticket()->seat, 2);
  EXPECT_EQ(f.session.Stage(), RoomStage::Playing);
  EXPECT_EQ(f.session.Seats()[1].name, "Eve");
  EXPECT_TRUE(f.session.Seats()[1].computer);
  EXPECT_TRUE(f.session.Seats()[3].away);
  EXPECT_EQ(f.session.MadeFor(1), AutoMove::Timeout);

  const std::optional<OnlineUpdate> update = f.session.TakeUpdate();
  ASSERT_TRUE(update);
  // An update is handed over once; the second call comes back empty until another one arrives.
  EXPECT_FALSE(f.session.TakeUpdate());
  ASSERT_EQ(update->events.size(), 1u);
  EXPECT_EQ(update->events[0].event.kind, model::EventKind::CardPlayed);
  EXPECT_EQ(update->events[0].event.card, *model::CodeOf("KH"));
  const model::SeatView& view = update->view;
  EXPECT_TRUE(view.MyTurn());
  EXPECT_EQ(view.phase, model::Phase::Playing);
  EXPECT_EQ(view.hand.size, 3);
  EXPECT_TRUE(view.hand.Contains(*model::CodeOf("10H")));
  EXPECT_EQ(view.trick.count, 1);
  // The one played card is indexed both ways: playedBy goes from card to seat, playOrder from
  // position to card.
  EXPECT_EQ(view.playedBy[*model::CodeOf("KH")], 1);
  EXPECT_EQ(view.playOrder[0], *model::CodeOf("KH"));
  EXPECT_EQ(view.bids[3], 4);
  ASSERT_EQ(view.legal.count, 1);
  EXPECT_EQ(view.legal.cards[0], *model::CodeOf("10H"));
  EXPECT_EQ(update->timeLeftMs, 29000);

  // Index 0 in the script is the quick message, so these three land at 1 to 3 in the order called.
  // The bid goes out although the view's phase is playing: the session does not hold a move back
  // for the phase.
  f.session.Play(*model::CodeOf("10H"));
  f.session.Bid(3);
  f.session.Ready();
  EXPECT_EQ(SentAt(*f.script, 1), (Json{{"v", 1}, {"t", "play"}, {"card", "10H"}}));
  EXPECT_EQ(SentAt(*f.script, 2), (Json{{"v", 1}, {"t", "bid"}, {"bid", 3}}));
  EXPECT_EQ(SentAt(*f.script, 3), (Json{{"v", 1}, {"t", "ready"}}));

  // A move of his own again, and the mark is gone.
  f.script->Push(Json{{"v", 1}, {"t", "update"}, {"events", {{{"kind", "played"}, {"seat", 1}, {"card", "QH"}}}}, {"view", ViewJson()}}.dump());
  f.session.Poll();
  EXPECT_EQ(f.session.MadeFor(1), AutoMove::None);
}

TEST(OnlineSession, AJoinAndAResumeGoToTheirRoomsAddress) {
  Fixture f;
  f.session.Connect("ws://h:1");
  f.session.Join("ABC123", "Bo");
  // Of the ticket, the room goes into both the address and the message, the token into the message
  // alone, and the seat number into neither.
  f.session.Resume({"ZZZ999", 1, Token, false, false});
  // Connect opens the plain address and sends nothing; Join and Resume each open a new link for
  // their room, which is why the first message sent is already the join.
  EXPECT_EQ(f.script->opened, (std::vector<std::string>{"ws://h:1/play", "ws://h:1/play?room=ABC123", "ws://h:1/play?room=ZZZ999"}));
  EXPECT_EQ(SentAt(*f.script, 0), (Json{{"v", 1}, {"t", "join"}, {"room", "ABC123"}, {"name", "Bo"}}));
  EXPECT_EQ(SentAt(*f.script, 1), (Json{{"v", 1}, {"t", "resume"}, {"room", "ZZZ999"}, {"token", Token}}));
}

TEST(OnlineSession, ARefusalIsTakenOnceAndChangesNothing) {
  Fixture f;
  f.session.Connect("ws://h:1");
  f.script->Push(SeatedText());
  f.script->Push(UpdateText());
  f.script->Push(R"({"v":1,"t":"refused","move":"play","reason":"Play a heart that beats the king"})");
  f.session.Poll();
  EXPECT_EQ(f.session.TakeRefusal(), "Play a heart that beats the king");
  // Taking the reason clears it, so an empty string means there is no refusal waiting.
  EXPECT_EQ(f.session.TakeRefusal(), "");
  EXPECT_TRUE(f.session.Ticket());
  EXPECT_EQ(f.session.Link(), LinkState::Open);
  EXPECT_EQ(f.session.Error(), "");
}

// Each is one way a server could break the protocol; none may reach the table.
TEST(OnlineSession, AMessageOutsideTheProtocolClosesTheLinkWithAReason) {
  // Swaps a single key of the good view and wraps it in a good update, so the view is the only
  // part at fault.
  auto with = [](const char* key, Json value) {
    Json view = ViewJson();
    view[key] = std::move(value);
    return UpdateText(view);
  };
  // The first eight break the message itself: its JSON, version, type or required fields. The rest
  // break the view, for example a hand of 14 cards, a seat to act of 9 at a table of four, KH
  // played by two seats, or five entries in one trick.
  const std::vector<std::string> broken{
      "not json at all",
      "[1,2]",
      R"({"v":2,"t":"seated","room":"K7QF2M","seat":0,"token":"x","host":true,"quick":true})",
      R"({"v":1,"t":"hello"})",
      R"({"v":1,"t":"seated","room":"K7QF2M","seat":4,"token":"x","host":true,"quick":true})",
      R"({"v":1,"t":"seats","stage":"playing","seats":[]})",
      R"({"v":1,"t":"refused","move":"play"})",
      R"({"v":1,"t":"update","events":[{"kind":"played","seat":1}],"view":{}})",
      with("hand", {"AS", "AS"}),
      with("hand", {"1X"}),
      with("hand", Json::array({"AS", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S", "AH"})),
      with("handSizes", {3, 2, 3}),
      with("handSizes", {3, 2, 5, 3}),
      with("toAct", 9),
      with("round", 6),
      with("bids", {1, 2, 3, 99}),
      with("phase", "dancing"),
      with("legal", {{"bids", {5, 2}}}),
      with("legal", {{"cards", Json::array()}}),
      with("played", {{{"seat", 1}, {"card", "KH"}}, {{"seat", 2}, {"card", "KH"}}}),
      with("trick", {{"leader", 1}, {"winner", 1}, {"cards", {{{"seat", 1}, {"card", "KH"}}, 1, 2, 3, 4}}}),
      with("timeLeftMs", "soon"),
  };
  for (const std::string& text : broken) {
    Fixture f;
    f.session.Connect("ws://h:1");
    // The session holds a ticket before the bad message comes, so the missing second attempt below
    // is not for want of a seat to resume.
    f.script->Push(SeatedText());
    f.script->Push(text);
    f.session.Poll();
    EXPECT_EQ(f.session.Error(), "The server sent a message this game cannot read") << text;
    EXPECT_EQ(f.session.Link(), LinkState::Closed) << text;
    EXPECT_FALSE(f.session.TakeUpdate()) << text;
    // Broken is broken: it does not try again by itself.
    f.now += 60000;
    // The clock now stands 60000 past the close, far beyond the 500 after which a merely dropped
    // link is opened again.
    f.session.Poll();
    f.session.Poll();
    EXPECT_EQ(f.script->opened.size(), 1u) << text;
  }
}

TEST(OnlineSession, ADroppedLinkTakesTheSeatBackWithItsTicketBackingOff) {
  Fixture f;
  f.session.Connect("ws://h:1");
  f.session.Quick("Ann", "normal");
  f.script->Push(SeatedText());
  f.session.Poll();
  f.script->Drop("The connection to the server was lost");

  // This Poll notices the drop and starts the wait from now = 1000. At 1499 nothing is opened; at
  // 1500 the second link is.
  f.session.Poll();
  EXPECT_EQ(f.session.Error(), "The connection to the server was lost");
  f.now += 499;
  f.session.Poll();
  EXPECT_EQ(f.script->opened.size(), 1u);
  f.now += 1;
  f.session.Poll();
  ASSERT_EQ(f.script->opened.size(), 2u);
  EXPECT_EQ(f.script->opened[1], "ws://h:1/play?room=K7QF2M");
  EXPECT_EQ(Json::parse(f.script->Last()), (Json{{"v", 1}, {"t", "resume"}, {"room", "K7QF2M"}, {"token", Token}}));

  // Still no server: the next try waits twice as long.
  f.script->Drop("No game server answers at h:1");
  // The second drop is noticed at 1500 and the wait is 1000, so 2499 is still too early and 2500
  // opens the third link.
  f.session.Poll();
  f.now += 999;
  f.session.Poll();
  EXPECT_EQ(f.script->opened.size(), 2u);
  f.now += 1;
  f.session.Poll();
  EXPECT_EQ(f.script->opened.size(), 3u);

  // A move made meanwhile takes the seat back at once, and goes after the resume.
  f.script->Drop("lost");
  f.session.Poll();
  // The clock has not moved since the drop was noticed, so the fourth link can only come from the
  // bid itself. The resume has to be sent first, as the new link has no seat until the server has
  // its token.
  f.session.Bid(3);
  ASSERT_EQ(f.script->opened.size(), 4u);
  ASSERT_GE(f.script->sent.size(), 2u);
  EXPECT_EQ(Json::parse(f.script->sent[f.script->sent.size() - 2])["t"], "resume");
  EXPECT_EQ(Json::parse(f.script->Last()), (Json{{"v", 1}, {"t", "bid"}, {"bid", 3}}));

  // The server takes it back: the wait starts short again.
  f.script->Push(SeatedText());
  // Being seated clears the error and the count of failed tries: the next drop is followed by a
  // new link after 500, not after a wait doubled yet again.
  f.session.Poll();
  EXPECT_EQ(f.session.Error(), "");
  f.script->Drop("lost");
  f.session.Poll();
  f.now += 500;
  f.session.Poll();
  EXPECT_EQ(f.script->opened.size(), 5u);
}

TEST(OnlineSession, ARefusedTicketIsDroppedForGood) {
  Fixture f;
  f.session.Connect("ws://h:1");
  f.session.Resume({"K7QF2M", 2, Token, false, true});
  f.script->Push(R"({"v":1,"t":"refused","move":"resume","reason":"That seat is not yours"})");
  f.session.Poll();
  // The refused move is resume, not play, so this refusal costs the ticket and its reason shows up
  // as the session's error.
  EXPECT_TRUE(f.session.TicketRefused());
  EXPECT_FALSE(f.session.Ticket());
  EXPECT_EQ(f.session.Error(), "That seat is not yours");
  f.script->Drop("lost");
  f.now += 60000;
  f.session.Poll();
  f.session.Poll();
  // The two links are those of Connect and Resume; with the ticket gone there is no seat to ask
  // for, so no third follows.
  EXPECT_EQ(f.script->opened.size(), 2u);
}

TEST(OnlineSession, TheServersErrorEndsTheLinkWithoutTryingAgain) {
  Fixture f;
  f.session.Connect("ws://h:1");
  f.script->Push(SeatedText());
  f.script->Push(R"({"v":1,"t":"error","reason":"Too many messages"})");
  f.session.Poll();
  EXPECT_EQ(f.session.Error(), "Too many messages");
  // Unlike a drop, an error message from the server is final: the session was seated, yet 60000
  // later the link from Connect is still the only one opened.
  EXPECT_EQ(f.session.Link(), LinkState::Closed);
  f.now += 60000;
  f.session.Poll();
  f.session.Poll();
  EXPECT_EQ(f.script->opened.size(), 1u);
}

}  // namespace
}  // namespace tt::online
