// SPDX-License-Identifier: MIT
// The menu with a game server set, in the whole scene against a scripted
// server: the connection check that asks the server, the quick match seated
// during its clip, and the friends' room made, shared, joined and started.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/OnlineMenu.h"
#include "app/OnlineSeat.h"
#include "menus/FriendsRoom.h"
#include "menus/OnlineLobby.h"
#include "names/SceneNames.h"
#include "online/OnlineSession.h"
#include "online/ScriptedLink.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "support/Harness.h"

namespace tt {
namespace {

using Json = nlohmann::json;

// The base that other addresses are built from: the game adds "/play" for its link, and the
// invitation uses the same host and port under http.
constexpr const char* Server = "ws://127.0.0.1:8845";
// Sent with each seated message; no test reads it back.
constexpr const char* Token = "0123456789abcdef0123456789abcdef";
// Expected both when the link is refused and when the server never answers. A server that answers
// but gives no seat has other words.
constexpr const char* ConnectionWords = "No internet connection. Connect and try again.";

// A computer seat's name on the table, with its badge.
std::string Computer(const std::string& name) { return name + " \u2699"; }

// The default lets a test write {"Bo"} for a person, {"Eve", true} for a computer and {""} for a
// free seat.
struct Seat {
  std::string name;
  bool computer = false;
};

// The host flag marks the room's maker, who alone is offered the start button, and quick tells a
// quick match from a friends' room.
std::string SeatedText(const std::string& room, int seat, bool host, bool quick) {
  return Json{{"v", 1},      {"t", "seated"}, {"room", room},  {"seat", seat},
              {"token", Token}, {"host", host},  {"quick", quick}}
      .dump();
}

std::string SeatsText(const std::string& stage, const std::vector<Seat>& seats) {
  Json list = Json::array();
  for (const Seat& s : seats) {
    // Only a named person counts as connected: a computer seat and a free one both give false.
    list.push_back({{"name", s.name}, {"computer", s.computer}, {"connected", !s.computer && !s.name.empty()}, {"away", false}});
  }
  return Json{{"v", 1}, {"t", "seats"}, {"stage", stage}, {"seats", list}}.dump();
}

// The server's deal of round 1 as the given seat sees it, led by seat 0.
std::string DealtText(int seat) {
  // The same thirteen spades whichever seat is asked for; apart from the seat's own number, the
  // view does not change with the argument.
  const Json hand = {"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS", "AS"};
  const Json none = {{"leader", nullptr}, {"winner", nullptr}, {"cards", Json::array()}};
  // Nested braces made up wholly of pairs that start with a string become a JSON object, and other
  // braces become an array. So the view is an object while "bids" holds an array of four numbers.
  // Empty lists are spelled out as Json::array().
  const Json view = {{"seat", seat},       {"phase", "bidding"},    {"round", 1},
                     {"toAct", 0},         {"roundLeader", 0},      {"tricksPlayed", 0},
                     {"hand", hand},       {"handSizes", {13, 13, 13, 13}}, {"trick", none},
                     {"lastTrick", none},  {"bids", {0, 0, 0, 0}},  {"won", {0, 0, 0, 0}},
                     {"tally", {0, 0, 0}}, {"scores", Json::array()}, {"totals", {0, 0, 0, 0}},
                     {"legal", nullptr},   {"winner", nullptr},     {"played", Json::array()}};
  const Json events = Json::array({{{"kind", "dealt"}, {"seat", 0}}});
  return Json{{"v", 1}, {"t", "update"}, {"events", events}, {"view", view}}.dump();
}

// The scene's session over a scripted link: the test plays the server.
struct OnlineScene {
  // With answers false the link stays unopened until the test calls Accept or Drop. An empty name
  // leaves the player without one.
  explicit OnlineScene(std::string room = "", test::HarnessOptions options = {}, bool answers = true,
                       std::string name = "Ann") {
    script->openAtOnce = answers;
    // The factory may run more than once in a test, and the links it makes share one script. What
    // was opened and sent therefore adds up over reconnections.
    OnlinePlay online{Server, [link = script] { return std::make_unique<online::ScriptedLink>(link); }, room, ""};
    h = std::make_unique<test::Harness>([online](Scene& scene) { BuildOnlineGameScene(scene, online); }, options);
    // The name has to be stored before the first frame: a scene started with a room code asks for
    // a name at once if it finds none.
    if (!name.empty()) h->Prefs().SetString(prefs::UserName, name);
    h->Frame();
  }

  online::OnlineSession& Session() const { return *h->Object("GameManager").GetComponent<OnlineSeat>()->Session(); }
  // What the game sent, by kind ("quick", "join"...), in order.
  std::vector<Json> Sent(const std::string& kind) const {
    // Reads the whole log again at each call, so the size is the total since the scene began. A
    // second join after a refusal gives 2, not 1.
    std::vector<Json> found;
    for (const std::string& text : script->sent) {
      Json message = Json::parse(text);
      if (message["t"] == kind) found.push_back(message);
    }
    return found;
  }
  // The names on the table's seats: the bottom one, then left, top, right.
  void ExpectTableNames(const std::vector<std::string>& names) const {
    const char* labels[] = {"PlayerName", "Bot1Name", "Bot2Name", "Bot3Name"};
    // Takes at most four names, one for each label.
    for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(h->TextOf(labels[k]), names[k]) << labels[k];
  }
  // Joins room K7QF2M by its code and is seated at the server's seat 1, Bo's room.
  void JoinAsGuest() {
    h->Tap("PlayWithFriends");
    h->Tap("RoomCodeField");
    h->Type("K7QF2M");
    h->Tap("JoinRoomButton");
    // Seat 1 here has to agree with Ann's place in the list that follows, because the room page
    // marks the player's own seat by it.
    script->Push(SeatedText("K7QF2M", 1, false, false));
    script->Push(SeatsText("lobby", {{"Bo"}, {"Ann"}, {""}, {""}}));
    // Pushed messages are not seen until the scene has run, so frames must pass before anything is
    // read.
    h->Frames(2);
  }
  // Asks whether the text component is enabled; the object is looked up whether it is active or
  // not.
  bool ErrorShows() const { return h->AnyObject("ErrorText").GetComponent<Text>()->Enabled(); }
  bool AtTheTable() const { return h->Shown("SceneManager") && !h->Shown("MenuPage"); }
  // The table plays the server's match, not one of this device's own.
  bool AtTheServersTable() const { return AtTheTable() && h->Object("SceneManager").GetComponent<GameController>()->Online(); }

  // Initialised before the constructor's body runs, which sets it up and hands it to the link
  // factory.
  std::shared_ptr<online::LinkScript> script = std::make_shared<online::LinkScript>();
  std::unique_ptr<test::Harness> h;
};

TEST(OnlineMenuTest, NoServerAnsweringShowsTheErrorAndKeepsThePlayerInTheMenu) {
  const struct {
    const char* name;
    bool refused;
  } cases[] = {{"the network refuses the link", true}, {"the server stays silent", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineScene s("", {}, false);
    // The name is removed so that going on towards a match would bring up the name panel, which
    // the checks below rule out.
    s.h->Prefs().SetString(prefs::UserName, "");
    s.h->Tap("MultiPlayer");
    // One press opens exactly one link.
    ASSERT_EQ(s.script->opened, std::vector<std::string>{std::string(Server) + "/play"});
    s.h->Seconds(1);
    EXPECT_FALSE(s.ErrorShows()) << "the server still has time to answer";
    if (c.refused) s.script->Drop("Connection refused");
    // A refusal shows almost at once. Silence is given the full answering time on top of the
    // second already waited.
    s.h->Seconds(c.refused ? 0.1 : OnlineLobby::AnswerSeconds);
    EXPECT_TRUE(s.ErrorShows());
    EXPECT_EQ(s.h->TextOf("ErrorText"), ConnectionWords);
    // Longer than the 5.3 seconds of the loading clip, so a match started in spite of the error
    // would have reached the table by now.
    s.h->Seconds(6);
    EXPECT_TRUE(s.h->Shown("MenuPage"));
    EXPECT_FALSE(s.h->Shown("UsernamePanel")) << "no name is asked for a match that cannot start";
    EXPECT_FALSE(s.h->Shown("SceneManager"));
    EXPECT_TRUE(s.Sent("quick").empty());
  }
}

TEST(OnlineMenuTest, PlayPressedWhileTheServerIsAskedStartsOnlyTheSinglePlayerMatch) {
  OnlineScene s("", {}, false);
  s.h->Tap("MultiPlayer");
  s.h->Tap("SinglePlayer");
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 1));
  // The server's answer comes when the other match is already on the table and must be ignored.
  // The seven seconds after it would cover a whole loading clip.
  s.script->Accept();
  s.h->Seconds(7);
  EXPECT_TRUE(s.Sent("quick").empty());
  EXPECT_FALSE(s.h->Object("GameManager").GetComponent<ScoreBoard>()->TransitionRunning());
  // Bot1 is the name used in single play, so the late answer has not renamed the seats either.
  EXPECT_EQ(s.h->TextOf("Bot1Name"), "Bot1");
}

TEST(OnlineMenuTest, QuickMatchSeatedDuringTheClipOpensTheTableWithTheServersNames) {
  OnlineScene s;
  // The stored choice 2 is what the request below must carry as the level "hard".
  s.h->Prefs().SetInt(prefs::Opponents, 2);
  s.h->Tap("MultiPlayer");
  const std::vector<Json> quick = s.Sent("quick");
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_EQ(quick[0]["name"], "Ann");
  EXPECT_EQ(quick[0]["level"], "hard");
  // The seat and the deal arrive about two seconds into the clip. At four seconds the table must
  // still be closed, and before six it must open, which brackets the clip's end at 5.3.
  s.h->Seconds(2);
  s.script->Push(SeatedText("QUICK1", 2, false, true));
  s.script->Push(SeatsText("playing", {{"Bo"}, {"Eve", true}, {"Ann"}, {"Cy"}}));
  s.script->Push(DealtText(2));
  s.h->Seconds(2);
  EXPECT_FALSE(s.AtTheTable()) << "the loading clip runs its 5.3 seconds";
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 2));
  EXPECT_TRUE(s.AtTheServersTable());
  // Turned so that this device's seat is at the bottom.
  s.ExpectTableNames({"Ann", "Cy", "Bo", Computer("Eve")});
}

TEST(OnlineMenuTest, QuickMatchWithoutASeatSaysWhyAndStaysInTheMenu) {
  {
    OnlineScene s;
    s.h->Tap("MultiPlayer");
    s.script->Push(R"({"v":1,"t":"refused","move":"quick","reason":"The server is full; try again soon"})");
    // Runs past the end of the loading clip, so the absence of the table is not merely the clip
    // still playing.
    s.h->Seconds(6);
    EXPECT_EQ(s.h->TextOf("ErrorText"), "The server is full; try again soon");
    EXPECT_FALSE(s.h->Shown("SceneManager"));
  }
  OnlineScene s;
  s.h->Tap("MultiPlayer");
  // At five seconds the clip is still running and a seat could yet come. The error is due when it
  // ends without one, before the sixth second is over.
  s.h->Seconds(5);
  EXPECT_FALSE(s.ErrorShows());
  s.h->Seconds(1);
  EXPECT_TRUE(s.ErrorShows());
  EXPECT_EQ(s.h->TextOf("ErrorText"), OnlineLobby::NoSeatWords);
  s.h->Seconds(1);
  EXPECT_TRUE(s.h->Shown("MenuPage"));
  EXPECT_FALSE(s.h->Shown("SceneManager"));
  EXPECT_EQ(s.script->state, online::LinkState::Closed) << "the server is not left holding a seat for nobody";
  // A late seat opens no table; the next press asks again, with the connection's own words.
  s.script->Push(SeatedText("QUICK1", 0, false, true));
  s.h->Seconds(1);
  EXPECT_FALSE(s.h->Shown("SceneManager"));
  // Keeps the next link pending, so that Drop is a refusal before any connection. The message must
  // then change from the missing seat to the connection's words.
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
  // Pressed again before the server has answered the first request, the moment at which a second
  // room could be asked for.
  s.h->Tap("MakeRoomButton");
  ASSERT_EQ(s.Sent("create").size(), 1u) << "one room for two quick presses";
  EXPECT_EQ(s.Sent("create")[0]["name"], "Ann");
  s.script->Push(SeatedText("K7QF2M", 0, true, false));
  s.script->Push(SeatsText("lobby", {{"Ann"}, {""}, {""}, {""}}));
  s.h->Frames(2);
  ASSERT_TRUE(s.h->Shown("FriendsRoomPage"));
  EXPECT_EQ(s.h->TextOf("RoomCode"), "K7QF2M");
  // Made from the server's address with the scheme changed from ws to http and the room's code
  // added as a query.
  const std::string link = "http://127.0.0.1:8845/?room=K7QF2M";
  EXPECT_EQ(s.h->TextOf("InviteLink"), link);
  EXPECT_EQ(s.h->TextOf("RoomSeat1"), "Ann (you)");
  EXPECT_EQ(s.h->TextOf("RoomSeat2"), "Free seat");
  EXPECT_EQ(s.h->TextOf("FriendsMessage"), FriendsRoom::HostWords);
  s.h->Tap("ShareInviteButton");
  ASSERT_EQ(s.h->share.Shares().size(), 1u);
  EXPECT_EQ(s.h->share.Shares()[0].text, link);

  // A new seats message replaces the whole list, and the open room page has to follow it.
  s.script->Push(SeatsText("lobby", {{"Ann"}, {"Bo"}, {""}, {""}}));
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("RoomSeat2"), "Bo");
  s.h->Tap("StartRoomButton");
  EXPECT_EQ(s.Sent("start").size(), 1u);
  EXPECT_FALSE(s.h->Shown("StartRoomButton")) << "started once";
  EXPECT_FALSE(s.AtTheTable()) << "the table waits for the server's word";
  // The stage changes from "lobby" to "playing", and the free seats come back filled with
  // computers. This, with the deal, is what the maker's table was waiting for.
  s.script->Push(SeatsText("playing", {{"Ann"}, {"Bo"}, {"Rosa", true}, {"Eve", true}}));
  s.script->Push(DealtText(0));
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("RoomSeat3"), "Rosa (computer)");
  // One second is enough here, where a quick match needs its 5.3 seconds of clip.
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 1)) << "no players to look for: the short fade";
  EXPECT_TRUE(s.AtTheServersTable());
  // The maker sits at server seat 0, so the order on the table is the server's own.
  s.ExpectTableNames({"Ann", "Bo", Computer("Rosa"), Computer("Eve")});
}

TEST(OnlineMenuTest, JoinTakesOnlyACodesLettersAndShowsTheServersRefusal) {
  OnlineScene s;
  s.h->Tap("PlayWithFriends");
  s.h->Tap("RoomCodeField");
  s.h->Type("k7q");
  // Small letters are shown as capitals. Three characters are too few for a code, so Join answers
  // with a message and sends nothing.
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
  // The code travels in the link's address as well as in the join message.
  EXPECT_EQ(s.script->opened.back(), std::string(Server) + "/play?room=K7QF2M");
  s.script->Push(R"({"v":1,"t":"refused","move":"join","reason":"No room has that code"})");
  s.h->Frames(2);
  EXPECT_EQ(s.h->TextOf("FriendsMessage"), "No room has that code");
  EXPECT_TRUE(s.h->Shown("FriendsChoice"));
  // The refused code is still in the field, so Join can be pressed again without typing. The count
  // of 2 includes the first try.
  s.h->Tap("JoinRoomButton");
  EXPECT_EQ(s.Sent("join").size(), 2u) << "after a refusal the player may try again";
}

TEST(OnlineMenuTest, AGuestWaitsForTheMakerAndBackLeavesTheRoom) {
  OnlineScene s;
  s.JoinAsGuest();
  // Labels count from 1 and the server from 0, so the guest's seat 1 is shown on the second line.
  EXPECT_EQ(s.h->TextOf("RoomSeat2"), "Ann (you)");
  EXPECT_FALSE(s.h->Shown("StartRoomButton"));
  EXPECT_EQ(s.h->TextOf("FriendsMessage"), FriendsRoom::GuestWords);
  s.h->PressBack();
  EXPECT_FALSE(s.h->Shown("FriendsPanel"));
  EXPECT_FALSE(s.h->Shown("Warning")) << "the back key left the room, it did not ask to exit";
  EXPECT_EQ(s.script->state, online::LinkState::Closed);
  // Leaving also gives up the ticket for the seat, so the session holds nothing to return with.
  EXPECT_FALSE(s.Session().Ticket());
}

TEST(OnlineMenuTest, TheKeysAloneMakeARoomAndStartIt) {
  OnlineScene s;
  ASSERT_TRUE(s.h->TabTo(names::PlayWithFriends));
  s.h->PressEnter();
  ASSERT_TRUE(s.h->Shown("FriendsPanel"));
  ASSERT_TRUE(s.h->TabTo("MakeRoomButton"));
  s.h->PressEnter();
  ASSERT_EQ(s.Sent("create").size(), 1u);
  s.script->Push(SeatedText("K7QF2M", 0, true, false));
  s.script->Push(SeatsText("lobby", {{"Ann"}, {""}, {""}, {""}}));
  s.h->Frames(2);
  // The room page has replaced the first one by now, and Tab must reach its start button without a
  // touch to move the focus there.
  ASSERT_TRUE(s.h->TabTo("StartRoomButton"));
  s.h->PressEnter();
  EXPECT_EQ(s.Sent("start").size(), 1u);
}

TEST(OnlineMenuTest, AGuestsTableOpensWhenTheMakerStarts) {
  OnlineScene s;
  s.JoinAsGuest();
  // Waiting alone must not open the table; only the server's "playing" does.
  s.h->Seconds(3);
  EXPECT_FALSE(s.AtTheTable());
  s.script->Push(SeatsText("playing", {{"Bo"}, {"Ann"}, {"Rosa", true}, {"Eve", true}}));
  s.script->Push(DealtText(1));
  ASSERT_TRUE(s.h->Until([&] { return s.AtTheTable(); }, 1));
  // Seen from server seat 1 the order is 1, 2, 3, 0, which puts Bo, the maker, on the right.
  s.ExpectTableNames({"Ann", Computer("Rosa"), Computer("Eve"), "Bo"});
}

TEST(OnlineMenuTest, ARoomCodeGivenAtStartOpensItsJoinOnceThePlayerHasAName) {
  {
    // Started with a code but no name, so the name panel comes first and the code has to be kept
    // until the name is confirmed.
    OnlineScene s("K7QF2M", {}, true, "");
    ASSERT_TRUE(s.h->Shown("UsernamePanel"));
    EXPECT_THROW(s.h->Tap("PlayWithFriends"), std::runtime_error) << "the name panel covers the menu's buttons";
    s.h->Type("Ann");
    s.h->Tap("NameOK");
    EXPECT_TRUE(s.h->Shown("FriendsPanel"));
    EXPECT_EQ(s.h->TextOf("RoomCodeFieldText"), "K7QF2M");
  }
  // With a name already stored, the friends' panel opens by itself with the code filled in.
  OnlineScene s("K7QF2M");
  s.h->Frames(2);
  ASSERT_TRUE(s.h->Shown("FriendsPanel"));
  EXPECT_EQ(s.h->TextOf("RoomCodeFieldText"), "K7QF2M");
  // No tap on the field comes first: Enter alone has to send the join.
  s.h->PressEnter();
  ASSERT_EQ(s.Sent("join").size(), 1u);
}

// Strict comparisons let neighbours share an edge. Two lines stacked without a gap do not count as
// meeting.
bool RectsMeet(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// On a desktop and on a phone held either way: every control of the room's
// pages a finger can take (44 points), every line on the screen and clear of
// the others, no text under 12 points.
TEST(OnlineMenuTest, TheFriendsPagesFitAFingerOnEveryScreen) {
  // The third number of each screen is its pixels per point, by which sizes are divided before
  // they are compared.
  const struct {
    const char* name;
    ScreenSize screen;
  } shapes[] = {{"desktop", {1920, 1080, 1}}, {"phone upright", {1170, 2532, 3}}, {"phone on its side", {2532, 1170, 3}}};
  // One list for each page of the panel: the choice between making and joining, then the room as
  // its maker sees it.
  const std::vector<std::vector<std::string>> pages = {
      {"FriendsTitle", "MakeRoomButton", "JoinPrompt", "RoomCodeField", "JoinRoomButton", "FriendsMessage", "FriendsClose"},
      {"FriendsTitle", "RoomCodeHeading", "RoomCode", "InviteLink", "RoomSeat1", "RoomSeat2", "RoomSeat3", "RoomSeat4",
       "FriendsMessage", "ShareInviteButton", "StartRoomButton", "FriendsClose"}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    OnlineScene s("", {.screen = shape.screen});
    const auto check = [&](const std::vector<std::string>& names) {
      // Lets a frame pass so that the page just opened is laid out before it is measured.
      s.h->Frame();
      const UiSystem& ui = Ui(s.h->GetScene());
      const float k = shape.screen.pointScale;
      std::vector<Rect> rects;
      for (const std::string& name : names) {
        const GameObject& o = s.h->Object(name);
        const Rect r = ui.ScreenRect(o);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(shape.screen.width) &&
                    r.y + r.height <= static_cast<float>(shape.screen.height))
            << name << " leaves the screen";
        if (o.GetComponent<Button>() || o.GetComponent<TextInput>()) {
          // The smaller side counts, in points: at a scale of 3 a button needs 132 pixels to reach
          // 44. The 0.01 allows for float rounding.
          EXPECT_GE(std::min(r.width, r.height) / k, 44 - 0.01f) << name;
        }
        const Text* text = o.GetComponent<Text>();
        // A control without text of its own is judged by its first child, where its label may sit.
        if (!text && o.ChildCount() > 0) text = o.Child(0).GetComponent<Text>();
        if (text) {
          EXPECT_GE(ui.FontPixels(o, *text) / k, 12 - 0.01f) << name;
        }
        // Compares each rect with those measured before it, so a pair is tested once. One rect is
        // added per name, which keeps names[i] and rects[i] in step.
        for (std::size_t i = 0; i < rects.size(); ++i) EXPECT_FALSE(RectsMeet(rects[i], r)) << names[i] << " and " << name;
        rects.push_back(r);
      }
    };
    s.h->Tap("PlayWithFriends");
    check(pages[0]);
    s.h->Tap("MakeRoomButton");
    s.script->Push(SeatedText("K7QF2M", 0, true, false));
    // A long name and a long computer name are put in on purpose, as they make the widest seat
    // lines and are the likeliest to leave the screen.
    s.script->Push(SeatsText("lobby", {{"Annabelle-Marie"}, {"Bo"}, {"Rosalind", true}, {""}}));
    s.h->Frames(2);
    check(pages[1]);
  }
}

TEST(OnlineMenuTest, WithoutAServerThereIsNoFriendsButton) {
  // Built by the plain scene builder, which is given no server. The multiplayer button stays, and
  // only the friends' entry is absent.
  test::Harness h(BuildGameScene);
  h.Frame();
  EXPECT_TRUE(h.Shown("MultiPlayer"));
  EXPECT_FALSE(h.Shown(names::PlayWithFriends));
}

}  // namespace
}  // namespace tt
