// SPDX-License-Identifier: MIT
#pragma once
// "Play with friends": a room on the game server, made with a short code or
// joined by it. The maker sees the code large, an invite link to share and the
// seats filling in, and starts the match when the friends are in (the seats
// still free are computer seats); everyone's table opens when the server says
// the match is on. Back leaves the room.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/OnlineLobby.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "services/ShareAndRate.h"

namespace tt {

class UIScript;

class FriendsRoom : public ComponentOf<FriendsRoom> {
 public:
  inline static const std::string BadCodeWords = "A room code is 6 letters and digits";
  inline static const std::string NoAnswerWords = "The server did not answer. Try again.";
  inline static const std::string LostWords = "The connection to the server was lost";
  inline static const std::string HostWords = "Free seats are played by the computer";
  inline static const std::string GuestWords = "The room's maker starts the match";

  // The whole panel, its first page (make a room, or type a code to join one)
  // and the room's own page.
  ObjectRef Panel;
  ObjectRef ChoicePage;
  ObjectRef RoomPage;
  Ref<TextInput> CodeField;
  // What is going on, or why the server said no, in words.
  Ref<Text> Message;
  Ref<Text> CodeText;
  Ref<Text> LinkText;
  // The four seats in the server's order.
  std::vector<Ref<Text>> SeatLines;
  // Only the room's maker starts the match.
  ObjectRef StartButton;
  Ref<OnlineLobby> online;
  Ref<UIScript> menu;
  Ref<ShareAndRate> share;
  // Opens the table of the started match.
  std::function<void()> StartTable;
  // The server's base address, and the page's own for the invite ("" where
  // the game is no page).
  std::string Server;
  std::string PageAddress;
  // A room code given at start: "Play with friends" is pressed for it at the
  // first frame, and its join waits with the code filled in.
  std::string StartCode;
  ObjectRef FriendsButton;

  // The "Play with friends" button, once the server has answered.
  void Open();
  void MakeRoom();
  void JoinRoom();
  void StartRoomMatch();
  void ShareInvite();
  void Close();

  // The address that opens the game at this room's join: the page's with the
  // room in its query, or on the desktop the server's own web address.
  static std::string InviteLink(std::string_view page, std::string_view server, std::string_view code);
  // "Ann (you)", "Rosa (computer)", "Free seat".
  static std::string SeatLine(const online::SeatInfo& seat, bool mine);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  online::OnlineSession* Session() const;
  void FollowRoom();
  void ShowRoom(const online::SeatTicket& ticket);
  void Say(std::string_view words);
  void ShowPage(bool room);
  void Tap();

  bool inRoom_ = false;
  bool started_ = false;
  bool startAsked_ = false;
};

}  // namespace tt
