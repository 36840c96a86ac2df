// SPDX-License-Identifier: MIT
#pragma once
// What the match start asks of the menu component: close its dialogs, tell it
// the play mode, put the names on the table. The scene fills these in; an
// unset one does nothing.
#include <functional>
#include <string>
#include <vector>

namespace tt {

struct MenuCalls {
  std::function<void()> DisableAllPanelsFirst;
  std::function<void(bool)> SetMultiplayer;
  std::function<void()> SetNames;
  // The names on the seats' labels, in seat order, once SetNames has run.
  std::function<std::vector<std::string>()> SeatNames;

  // The second mode played on a game server; all unset without one.
  // Asks the server itself, in place of the device's network status, and
  // answers through done: true once the server answered.
  std::function<void(std::function<void(bool answered)> done)> AskServer;
  // Takes over the start of a second-mode match that needs more before its
  // table (a room to make or join); true when it did.
  std::function<bool(const std::string& mode)> TakeStart;
  // The loading clip begins: a seat is asked for now that the name is known.
  std::function<void()> SeekSeat;
  // The server has seated the player at a started match.
  std::function<bool()> Seated;
  // The clip is over and no seat came: the player is told, in the menu.
  std::function<void()> NoSeat;
};

}  // namespace tt
