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
};

}  // namespace tt
