#pragma once
// What the match start asks of the menu component: close its dialogs, tell it
// the play mode, put the names on the table. The scene fills these in; an
// unset one does nothing.
#include <functional>

namespace tt {

struct MenuCalls {
  std::function<void()> DisableAllPanelsFirst;
  std::function<void(bool)> SetMultiplayer;
  std::function<void()> SetNames;
};

}  // namespace tt
