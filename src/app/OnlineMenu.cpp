// SPDX-License-Identifier: MIT
#include "app/OnlineMenu.h"

#include <string>

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "menus/FriendsRoom.h"
#include "menus/OnlineLobby.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "scores/ScoreBoard.h"
#include "services/ShareAndRate.h"

namespace tt {

namespace {

using namespace widgets;

// A place on a desktop's screen and on a phone's, both about the centre.
struct Spot {
  Vec2 at;
  Vec2 size;
  Vec2 smallAt;
  Vec2 smallSize;
};

// Re-lays out an object the scene already has. The five layout fields are copied one by one into
// its own UiRect, so whatever else that rect holds stays as it was. The object must already carry
// a UiRect, since the pointer is used without a check.
GameObject& Place(GameObject& object, const Spot& spot) {
  UiRect& rect = *object.GetComponent<UiRect>();
  const UiRect wide = UiRect::At({0.5f, 0.5f}, spot.at, spot.size);
  rect.anchorMin = wide.anchorMin;
  rect.anchorMax = wide.anchorMax;
  rect.pivot = wide.pivot;
  rect.anchoredPosition = wide.anchoredPosition;
  rect.sizeDelta = wide.sizeDelta;
  return Small(object, UiRect::At({0.5f, 0.5f}, spot.smallAt, spot.smallSize));
}

// Font size follows the same split as the Spot: size goes with the wide layout and smallSize with
// the phone's.
GameObject& RoomLabel(Scene& scene, std::string name, GameObject& parent, const Spot& spot, std::string_view text,
                  float size, float smallSize, Color color = Paper) {
  GameObject& label = Small(MakeLabel(scene, std::move(name), parent, UiRect::At({0.5f, 0.5f}, spot.at, spot.size),
                                      text, size, color),
                            UiRect::At({0.5f, 0.5f}, spot.smallAt, spot.smallSize));
  label.GetComponent<Text>()->smallFontSize = smallSize;
  return label;
}

// The operation is a member function with no arguments, bound to target, so one helper can serve a
// component of any type T.
template <class T>
GameObject& RoomButton(Scene& scene, std::string name, GameObject& parent, const Spot& spot, std::string_view caption,
                   T& target, void (T::*operation)(), const Picture& picture = art::Button) {
  GameObject& button = Small(MakeButton(scene, std::move(name), parent, UiRect::At({0.5f, 0.5f}, spot.at, spot.size),
                                        caption, picture),
                             UiRect::At({0.5f, 0.5f}, spot.smallAt, spot.smallSize));
  button.GetComponent<tt::Button>()->Bind(target, operation);
  return button;
}

// "Online match" and "Play with friends" side by side under Play.
GameObject& ShowFriendsButton(Scene& scene) {
  // Centred at -275 and 520 wide, the button spans -535 to -15, which leaves the right half free
  // for its partner. On a phone it spans -370 to -10.
  Place(scene.RequireAny(names::MultiPlayer), {{-275, -120}, {520, 130}, {-190, 5}, {360, 110}});
  GameObject& friends = scene.RequireAny(names::PlayWithFriends);
  // Reached only when BuildOnlineMenu has found an OnlineSeat, so without a session this code
  // never switches the button on.
  friends.SetActive(true);
  // The longer caption sets the size of both, so that the pair reads as one row.
  for (GameObject* button : {&scene.RequireAny(names::MultiPlayer), &friends}) {
    // Relies on the caption being the button's first child and having a Text. Only the wide font
    // size is changed here.
    button->Child(0).GetComponent<Text>()->fontSize = 46;
  }
  return friends;
}

// Make a room, or type a friend's code and join it.
void BuildChoicePage(Scene& scene, GameObject& panel, FriendsRoom& room) {
  // This page is left active while BuildRoomPage hides its own, so the panel starts out on the
  // choice.
  GameObject& choice = MakeRect(scene, "FriendsChoice", panel, UiRect::Fill());
  room.ChoicePage = &choice;
  RoomButton(scene, "MakeRoomButton", choice, {{0, 250}, {520, 120}, {0, 230}, {420, 100}}, "Make a room", room,
         &FriendsRoom::MakeRoom, art::ButtonAccent);
  RoomLabel(scene, "JoinPrompt", choice, {{0, 120}, {1000, 60}, {0, 135}, {740, 50}}, "Or join a friend's room by its code:",
        44, 32);
  GameObject& field = Small(MakeImage(scene, "RoomCodeField", choice, UiRect::At({0.5f, 0.5f}, {0, 10}, {520, 110}),
                                      art::TextField),
                            UiRect::At({0.5f, 0.5f}, {0, 45}, {420, 100}));
  GameObject& shown = MakeLabel(scene, "RoomCodeFieldText", field, UiRect::Fill(16), "", 64, Ink);
  shown.GetComponent<Text>()->bold = true;
  auto& input = field.AddComponent<TextInput>();
  // The field is only an image; what is typed appears through this label, which is its child and
  // starts empty.
  input.display = shown.GetComponent<Text>();
  room.CodeField = &input;
  GameObject& join = RoomButton(scene, "JoinRoomButton", choice, {{0, -110}, {520, 120}, {0, -65}, {420, 100}}, "Join",
                            room, &FriendsRoom::JoinRoom);
  // Set last because the Join button has to exist before the input can point at it.
  input.confirm = &join;
}

// The code large, the invite to share, the seats, and the maker's Start.
void BuildRoomPage(Scene& scene, GameObject& panel, FriendsRoom& room) {
  GameObject& page = MakeRect(scene, "FriendsRoomPage", panel, UiRect::Fill());
  room.RoomPage = &page;
  RoomLabel(scene, "RoomCodeHeading", page, {{0, 345}, {700, 50}, {0, 300}, {600, 40}}, "Room code", 40, 30);
  GameObject& code = RoomLabel(scene, "RoomCode", page, {{0, 255}, {800, 110}, {0, 232}, {600, 96}}, "", 110, 84, Gold);
  code.GetComponent<Text>()->bold = true;
  // The code and link labels start empty. FriendsRoom keeps pointers to their Text so that it can
  // fill them in later.
  room.CodeText = code.GetComponent<Text>();
  room.LinkText = RoomLabel(scene, "InviteLink", page, {{0, 165}, {1500, 56}, {0, 162}, {760, 44}}, "", 36, 24)
                      .GetComponent<Text>();
  // Rows go down by 58, or 48 on a phone, each leaving a gap of 4 between lines. The fourth seat
  // (s = 3) lands at 95 - 174 = -79, or 98 - 144 = -46, still above the panel's message line.
  // SeatLines[s] is the label named RoomSeat(s + 1), so the order of pushing matters.
  for (int s = 0; s < 4; ++s) {
    const float y = static_cast<float>(s);
    GameObject& line = RoomLabel(scene, "RoomSeat" + std::to_string(s + 1), page,
                             {{0, 95 - 58 * y}, {900, 54}, {0, 98 - 48 * y}, {740, 44}}, "Free seat", 42, 32);
    room.SeatLines.push_back(line.GetComponent<Text>());
  }
  RoomButton(scene, "ShareInviteButton", page, {{-200, -300}, {360, 110}, {-185, -240}, {340, 96}}, "Share invite", room,
         &FriendsRoom::ShareInvite);
  room.StartButton = &RoomButton(scene, "StartRoomButton", page, {{200, -300}, {360, 110}, {185, -240}, {340, 96}},
                             "Start", room, &FriendsRoom::StartRoomMatch, art::ButtonAccent);
  page.SetActive(false);
}

FriendsRoom& BuildFriendsPanel(Scene& scene, GameObject& page) {
  GameObject& panel = MakeImage(scene, names::FriendsPanel, page, UiRect::Fill(), art::Felt);
  // The component sits on the menu page and not on the panel, so hiding the panel does not
  // deactivate the object that owns it.
  auto& room = page.AddComponent<FriendsRoom>();
  room.Panel = &panel;
  RoomLabel(scene, "FriendsTitle", panel, {{0, 430}, {1000, 90}, {0, 355}, {740, 60}}, "Play with friends", 72, 48)
      .GetComponent<Text>()->bold = true;
  BuildChoicePage(scene, panel, room);
  BuildRoomPage(scene, panel, room);
  // The message and the Back button belong to the panel itself, so they stay put whichever of the
  // two pages is showing.
  room.Message = RoomLabel(scene, "FriendsMessage", panel, {{0, -215}, {1400, 56}, {0, -155}, {740, 50}}, "", 40, 30, Gold)
                     .GetComponent<Text>();
  RoomButton(scene, "FriendsClose", panel, {{0, -420}, {340, 110}, {0, -340}, {300, 96}}, "Back", room,
         &FriendsRoom::Close);
  panel.SetActive(false);
  return room;
}

// The session is made when the scene starts, after it is built.
OnlineLobby& AddOnlineLobby(ScoreBoard& board, OnlineSeat& seat) {
  auto& lobby = board.Object().AddComponent<OnlineLobby>();
  // Looks the session up on each call instead of keeping a pointer now, when there is none yet.
  // Gives null if the seat has gone.
  lobby.findSession = [s = Ref<OnlineSeat>(&seat)] {
    const OnlineSeat* found = s.Get();
    return found ? found->Session() : nullptr;
  };
  // Copied once, so the board's ErrorText must be set before this runs.
  lobby.ErrorText = board.ErrorText;
  Ref<OnlineLobby> l(&lobby);
  // The menu's hooks hold a Ref and check it on every call, so they do nothing once the lobby is
  // gone. In that case done is not called either.
  board.menu.AskServer = [l](std::function<void(bool)> done) {
    if (OnlineLobby* lb = l.Get()) lb->AskServer(std::move(done));
  };
  board.menu.SeekSeat = [l] {
    if (OnlineLobby* lb = l.Get()) lb->SeekSeat();
  };
  board.menu.Seated = [l] {
    const OnlineLobby* lb = l.Get();
    // No lobby counts as not seated.
    return lb && lb->Seated();
  };
  board.menu.NoSeat = [l] {
    if (OnlineLobby* lb = l.Get()) lb->SayNoSeat();
  };
  return lobby;
}

void WireFriendsRoom(Scene& scene, ScoreBoard& board, FriendsRoom& room, const OnlinePlay& online) {
  Ref<FriendsRoom> r(&room);
  // Returning true tells the caller that the start was handled here by opening the panel. Any
  // other mode, or a missing room, returns false and leaves the start to the caller.
  board.menu.TakeStart = [r](const std::string& mode) {
    FriendsRoom* friends = r.Get();
    if (!friends || mode != names::PlayWithFriends) return false;
    friends->Open();
    return true;
  };
  Ref<ScoreBoard> b(&board);
  room.StartTable = [b] {
    if (ScoreBoard* sb = b.Get()) sb->StartSeatedMatch();
  };
  room.menu = board.Object().GetComponent<UIScript>();
  // Without a "Notes" object, share keeps its default.
  if (GameObject* notes = scene.FindAny("Notes")) room.share = notes->GetComponent<ShareAndRate>();
  // Dereferenced without a check because BuildOnlineMenu returns early when the board's object has
  // no OnlineSeat.
  room.Server = board.Object().GetComponent<OnlineSeat>()->url;
  room.PageAddress = online.page;
  room.StartCode = online.room;
}

}  // namespace

// Order matters: the lobby needs the seat, and the room must exist before it is given the lobby,
// its button and its hooks.
void BuildOnlineMenu(Scene& scene, ScoreBoard& board, const OnlinePlay& online) {
  OnlineSeat* seat = board.Object().GetComponent<OnlineSeat>();
  if (!seat) return;
  OnlineLobby& lobby = AddOnlineLobby(board, *seat);
  GameObject& button = ShowFriendsButton(scene);
  FriendsRoom& room = BuildFriendsPanel(scene, scene.RequireAny(names::MenuPage));
  room.online = &lobby;
  room.FriendsButton = &button;
  WireFriendsRoom(scene, board, room, online);
  // The UIScript is optional here; when present it learns of the panel along with its other parts.
  if (UIScript* ui = board.Object().GetComponent<UIScript>()) ui->parts.friendsPanel = room.Panel;
}

}  // namespace tt
