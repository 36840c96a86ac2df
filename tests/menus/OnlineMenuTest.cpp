// The menu with a game server set, in the whole scene against a scripted
// server: the connection check that asks the server, the quick match seated
// during its clip, and the friends' room made, shared, joined and started.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/OnlineMenu.h"
#include "menus/FriendsRoom.h"
#include "menus/OnlineMatch.h"
#include "online/OnlineSession.h"
#include "online/ScriptedLink.h"
#include "platform/Text.h"
#include "prefs/PrefKeys.h"
#include "support/Harness.h"

namespace tt {
namespace {

using Json = nlohmann::json;

constexpr const char* Server = "ws://127.0.0.1:8845";
constexpr const char* Token = "0123456789abcdef0123456789abcdef";
constexpr const char* ConnectionWords = "No internet connection. Connect and try again.";

struct Seat {
  std::string name;
  bool computer = false;
};

std::string SeatedText(const std::string& room, int seat, bool host, bool quick) {
  return Json{{"v", 1},      {"t", "seated"}, {"room", room},  {"seat", seat},
              {"token", Token}, {"host", host},  {"quick", quick}}
      .dump();
}

std::string SeatsText(const std::string& stage, const std::vector<Seat>& seats) {
  Json list = Json::array();
  for (const Seat& s : seats) {
    list.push_back({{"name", s.name}, {"computer", s.computer}, {"connected", !s.computer && !s.name.empty()}, {"away", false}});
  }
  return Json{{"v", 1}, {"t", "seats"}, {"stage", stage}, {"seats", list}}.dump();
}

// The scene's session over a scripted link: the test plays the server.
struct OnlineScene {
  explicit OnlineScene(std::string room = "", test::HarnessOptions options = {})
      : h(std::make_unique<test::Harness>(
            [this, room](Scene& scene) { BuildOnlineGameScene(scene, {&session, Server, room, ""}); }, options)) {
    h->Prefs().SetString(prefs::UserName, "Ann");
    h->Frame();
  }

  // What the game sent, by kind ("quick", "join"...), in order.
  std::vector<Json> Sent(const std::string& kind) const {
    std::vector<Json> found;
    for (const std::string& text : script->sent) {
      Json message = Json::parse(text);
      if (message["t"] == kind) found.push_back(message);
    }
    return found;
  }
  bool ErrorShows() const { return h->AnyObject("ErrorText").GetComponent<Text>()->Enabled(); }
  bool AtTheTable() const { return h->Shown("SceneManager") && !h->Shown("MenuPage"); }

  std::shared_ptr<online::LinkScript> script = std::make_shared<online::LinkScript>();
  online::OnlineSession session{std::make_unique<online::ScriptedLink>(script)};
  std::unique_ptr<test::Harness> h;
};

TEST(OnlineMenuTest, NoServerAnsweringShowsTheErrorAndKeepsThePlayerInTheMenu) {
  const struct {
    const char* name;
    bool refused;
  } cases[] = {{"the network refuses the link", true}, {"the server stays silent", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineScene s;
    s.script->openAtOnce = false;
    s.h->Prefs().SetString(prefs::UserName, "");
    s.h->Tap("MultiPlayer");
    ASSERT_EQ(s.script->opened, std::vector<std::string>{std::string(Server) + "/play"});
    s.h->Seconds(1);
    EXPECT_FALSE(s.ErrorShows()) << "the server still has time to answer";
    if (c.refused) s.script->Drop("Connection refused");
    s.h->Seconds(c.refused ? 0.1 : OnlineMatch::AnswerSeconds);
    EXPECT_TRUE(s.ErrorShows());
    EXPECT_EQ(s.h->TextOf("ErrorText"), ConnectionWords);
    s.h->Seconds(6);
    EXPECT_TRUE(s.h->Shown("MenuPage"));
    EXPECT_FALSE(s.h->Shown("UsernamePanel")) << "no name is asked for a match that cannot start";
    EXPECT_FALSE(s.h->Shown("SceneManager"));
    EXPECT_TRUE(s.Sent("quick").empty());
  }
}

TEST(OnlineMenuTest, QuickMatchSeatedDuringTheClipOpensTheTableWithTheServersNames) {
  OnlineScene s;
  s.h->Prefs().SetInt(prefs::Opponents, 2);
  s.h->Tap("MultiPlayer");
  const std::vector<Json> quick = s.Sent("quick");
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_EQ(quick[0]["name"], "Ann");
  EXPECT_EQ(quick[0]["level"], "hard");
  s.h->Seconds(2);
  s.script->Push(SeatedText("QUICK1", 2, false, true));
  s.script->Push(SeatsText("playing", {{"Bo"}, {"Eve", true}, {"Ann"}, {"Cy"}}));
  s.h->Seconds(2);
  EXPECT_FALSE(s.AtTheTable()) << "the loading clip runs its 5.3 seconds";
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 2));
  // Turned so that this device's seat is at the bottom.
  EXPECT_EQ(s.h->TextOf("PlayerName"), "Ann");
  EXPECT_EQ(s.h->TextOf("Bot1Name"), "Cy");
  EXPECT_EQ(s.h->TextOf("Bot2Name"), "Bo");
  EXPECT_EQ(s.h->TextOf("Bot3Name"), "Eve");
}

TEST(OnlineMenuTest, QuickMatchWithoutASeatSaysSoAndStaysInTheMenu) {
  OnlineScene s;
  s.h->Tap("MultiPlayer");
  s.h->Seconds(5);
  EXPECT_FALSE(s.ErrorShows());
  s.h->Seconds(1);
  EXPECT_TRUE(s.ErrorShows());
  EXPECT_EQ(s.h->TextOf("ErrorText"), OnlineMatch::NoSeatWords);
  s.h->Seconds(1);
  EXPECT_TRUE(s.h->Shown("MenuPage"));
  EXPECT_FALSE(s.h->Shown("SceneManager"));
  EXPECT_EQ(s.script->state, online::LinkState::Closed) << "the server is not left holding a seat for nobody";
  // A late seat opens no table; the next press asks again, with the connection's own words.
  s.script->Push(SeatedText("QUICK1", 0, false, true));
  s.h->Seconds(1);
  EXPECT_FALSE(s.h->Shown("SceneManager"));
  s.script->openAtOnce = false;
  s.h->Tap("MultiPlayer");
  s.script->Drop("Connection refused");
  s.h->Seconds(0.1);
  EXPECT_EQ(s.h->TextOf("ErrorText"), ConnectionWords);
}

TEST(OnlineMenuTest, MadeRoomShowsItsCodeAndInviteSharesItAndTheMakersStartOpensTheTable) {
  OnlineScene s;
  s.h->Tap("PlayWithFriends");
  ASSERT_TRUE(s.h->Shown("FriendsPanel"));
  s.h->Tap("MakeRoomButton");
  ASSERT_EQ(s.Sent("create").size(), 1u);
  EXPECT_EQ(s.Sent("create")[0]["name"], "Ann");
  s.script->Push(SeatedText("K7QF2M", 0, true, false));
  s.script->Push(SeatsText("lobby", {{"Ann"}, {""}, {""}, {""}}));
  s.h->Frames(2);
  ASSERT_TRUE(s.h->Shown("FriendsRoomPage"));
  EXPECT_EQ(s.h->TextOf("RoomCode"), "K7QF2M");
  const std::string link = "http://127.0.0.1:8845/?room=K7QF2M";
  EXPECT_EQ(s.h->TextOf("InviteLink"), link);
  EXPECT_EQ(s.h->TextOf("RoomSeat1"), "Ann (you)");
  EXPECT_EQ(s.h->TextOf("RoomSeat2"), "Free seat");
  s.h->Tap("ShareInviteButton");
  ASSERT_EQ(s.h->share.Shares().size(), 1u);
  EXPECT_EQ(s.h->share.Shares()[0].text, link);

  s.script->Push(SeatsText("lobby", {{"Ann"}, {"Bo"}, {""}, {""}}));
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("RoomSeat2"), "Bo");
  s.h->Tap("StartRoomButton");
  EXPECT_EQ(s.Sent("start").size(), 1u);
  EXPECT_FALSE(s.AtTheTable()) << "the table waits for the server's word";
  s.script->Push(SeatsText("playing", {{"Ann"}, {"Bo"}, {"Rosa", true}, {"Eve", true}}));
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("RoomSeat3"), "Rosa (computer)");
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 1)) << "no players to look for: the short fade";
  EXPECT_EQ(s.h->TextOf("PlayerName"), "Ann");
  EXPECT_EQ(s.h->TextOf("Bot1Name"), "Bo");
  EXPECT_EQ(s.h->TextOf("Bot2Name"), "Rosa");
  EXPECT_EQ(s.h->TextOf("Bot3Name"), "Eve");
}

TEST(OnlineMenuTest, JoinTakesOnlyACodesLettersAndShowsTheServersRefusal) {
  OnlineScene s;
  s.h->Tap("PlayWithFriends");
  s.h->Type("k7q");
  EXPECT_EQ(s.h->TextOf("RoomCodeFieldText"), "K7Q");
  s.h->Tap("JoinRoomButton");
  EXPECT_EQ(s.h->TextOf("FriendsMessage"), FriendsRoom::BadCodeWords);
  EXPECT_TRUE(s.Sent("join").empty());
  // Neither 0, O, 1, I nor a space is any code's; Enter presses Join.
  s.h->Tap("RoomCodeField");
  s.h->Type(" 0O1I-f2mZZ");
  EXPECT_EQ(s.h->TextOf("RoomCodeFieldText"), "K7QF2M");
  s.h->PressEnter();
  ASSERT_EQ(s.Sent("join").size(), 1u);
  EXPECT_EQ(s.Sent("join")[0]["room"], "K7QF2M");
  EXPECT_EQ(s.script->opened.back(), std::string(Server) + "/play?room=K7QF2M");
  s.script->Push(R"({"v":1,"t":"refused","move":"join","reason":"No room has that code"})");
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("FriendsMessage"), "No room has that code");
  EXPECT_TRUE(s.h->Shown("FriendsChoice"));
}

TEST(OnlineMenuTest, AGuestWaitsForTheMakerAndBackLeavesTheRoom) {
  OnlineScene s;
  s.h->Tap("PlayWithFriends");
  s.h->Type("K7QF2M");
  s.h->Tap("JoinRoomButton");
  s.script->Push(SeatedText("K7QF2M", 1, false, false));
  s.script->Push(SeatsText("lobby", {{"Bo"}, {"Ann"}, {""}, {""}}));
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("RoomSeat2"), "Ann (you)");
  EXPECT_FALSE(s.h->Shown("StartRoomButton"));
  EXPECT_EQ(s.h->TextOf("FriendsMessage"), "The room's maker starts the match");
  s.h->PressBack();
  EXPECT_FALSE(s.h->Shown("FriendsPanel"));
  EXPECT_FALSE(s.h->Shown("Warning")) << "the back key left the room, it did not ask to exit";
  EXPECT_EQ(s.script->state, online::LinkState::Closed);
  EXPECT_FALSE(s.session.Ticket());
}

TEST(OnlineMenuTest, AGuestsTableOpensWhenTheMakerStarts) {
  OnlineScene s;
  s.h->Tap("PlayWithFriends");
  s.h->Type("K7QF2M");
  s.h->Tap("JoinRoomButton");
  s.script->Push(SeatedText("K7QF2M", 1, false, false));
  s.script->Push(SeatsText("lobby", {{"Bo"}, {"Ann"}, {""}, {""}}));
  s.h->Seconds(3);
  EXPECT_FALSE(s.AtTheTable());
  s.script->Push(SeatsText("playing", {{"Bo"}, {"Ann"}, {"Rosa", true}, {"Eve", true}}));
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 1));
  EXPECT_EQ(s.h->TextOf("PlayerName"), "Ann");
  EXPECT_EQ(s.h->TextOf("Bot1Name"), "Rosa");
  EXPECT_EQ(s.h->TextOf("Bot2Name"), "Eve");
  EXPECT_EQ(s.h->TextOf("Bot3Name"), "Bo");
}

TEST(OnlineMenuTest, ARoomCodeGivenAtStartOpensItsJoin) {
  OnlineScene s("K7QF2M");
  s.h->Frames(2);
  ASSERT_TRUE(s.h->Shown("FriendsPanel"));
  EXPECT_EQ(s.h->TextOf("RoomCodeFieldText"), "K7QF2M");
  s.h->Tap("JoinRoomButton");
  ASSERT_EQ(s.Sent("join").size(), 1u);
}

TEST(OnlineMenuTest, WithoutAServerThereIsNoFriendsButton) {
  test::Harness h(BuildGameScene);
  h.Frame();
  EXPECT_TRUE(h.Shown("MultiPlayer"));
  EXPECT_FALSE(h.GetScene().FindAny(names::PlayWithFriends));
}

}  // namespace
}  // namespace tt
