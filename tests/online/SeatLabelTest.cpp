// SPDX-License-Identifier: MIT
// The names beside the seats at a server's table: a computer seat's badge,
// and the "auto" mark of a person whose move the server made, gone when he
// moves again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/OnlineSeat.h"
#include "online/ScriptedLink.h"

namespace tt {
namespace {

using Json = nlohmann::json;

// Makes one server update in which the event and the view tell of the same moment: the card just
// played by a seat. The "auto" key is added only when a reason is given, so an empty reason stands
// for a move the person made himself.
std::string PlayedBy(int seat, const std::string& card, const std::string& why) {
  Json event{{"kind", "played"}, {"seat", seat}, {"card", card}};
  if (!why.empty()) event["auto"] = why;
  // A brace list made wholly of name and value pairs becomes a JSON object, and other lists become
  // arrays; the extra braces around the single card make an array of one. The view has seat 1
  // leading with its only card so far, hence 12 cards left there and 13 at seats 2 and 3.
  Json view{{"seat", 0},         {"phase", "playing"},     {"round", 1},        {"toAct", 2},
            {"roundLeader", 1},  {"tricksPlayed", 0},      {"hand", Json::array()}, {"handSizes", {0, 12, 13, 13}},
            {"trick", {{"leader", 1}, {"winner", 1}, {"cards", {{{"seat", 1}, {"card", card}}}}}},
            {"lastTrick", {{"leader", nullptr}, {"winner", nullptr}, {"cards", Json::array()}}},
            {"bids", {1, 1, 1, 1}}, {"won", {0, 0, 0, 0}}, {"tally", {0, 0, 0}}, {"scores", Json::array()},
            {"totals", {0, 0, 0, 0}}, {"legal", nullptr}, {"winner", nullptr}};
  return Json{{"v", 1}, {"t", "update"}, {"events", {event}}, {"view", view}}.dump();
}

TEST(SeatLabel, ABadgeForAComputerSeatAndAnAutoMarkWhileTheServerMovesForAPerson) {
  // The test keeps its own hold on the script, so it can push messages after the session has taken
  // over the link.
  auto script = std::make_shared<online::LinkScript>();
  online::OnlineSession session(std::make_unique<online::ScriptedLink>(script));
  session.Connect("ws://h:1");
  script->Push(R"({"v":1,"t":"seats","stage":"playing","seats":[
    {"name":"Ann","computer":false,"connected":true,"away":false},
    {"name":"Bo","computer":false,"connected":false,"away":true},
    {"name":"Eve","computer":true,"connected":false,"away":false},
    {"name":"Cy","computer":false,"connected":true,"away":false}]})");
  session.Poll();
  // Seat 2 has its badge from the seat list alone. Seat 1 is marked away in that list yet shows a
  // bare name, since the server has made no move for it yet.
  EXPECT_EQ(OnlineSeat::SeatLabel(session, 2), "Eve \u2699");
  EXPECT_EQ(OnlineSeat::SeatLabel(session, 1), "Bo");
  // The order matters: the empty reason comes after two marked moves, so it shows the mark being
  // taken off, and the last entry shows it coming back.
  const std::vector<std::pair<std::string, std::string>> marks{
      {"timeout", "Bo \u00b7 auto"}, {"disconnected", "Bo \u00b7 auto"}, {"", "Bo"}, {"away", "Bo \u00b7 auto"}};
  for (const auto& [why, label] : marks) {
    script->Push(PlayedBy(1, "AH", why));
    session.Poll();
    EXPECT_EQ(OnlineSeat::SeatLabel(session, 1), label) << why;
  }
}

}  // namespace
}  // namespace tt
