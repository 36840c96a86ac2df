// SPDX-License-Identifier: MIT
#pragma once
// Seven pictures of a match played in the window, for the README and for a
// person checking the look, each with a list of what is on it (X.json): the
// menu, the bidding panel, the table in the middle of a trick on the player's
// turn, the line that says why a card may not be played, the last trick, the
// score sheet and the final sheet. Each is asked for once, when its moment
// has lasted long enough for the motion on it to settle.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace tt {

class Showcase {
 public:
  using Save = std::function<void(const std::string& path)>;

  // Pictures go to directory/menu.png, bidding.png, trick.png, hint.png, last-trick.png,
  // sheet.png and final.png.
  Showcase(Scene& scene, std::string directory, Save save);

  // Looks at the frame just run and asks for the pictures whose moment it is.
  void AfterFrame();
  bool AllTaken() const;
  // A moment is on screen whose picture is still to come: the player should
  // hold still until it is taken.
  bool Holding() const;

 private:
  struct Moment {
    std::string file;
    std::function<bool()> showing;
    std::int64_t settleMicros;
    std::int64_t since = -1;
    bool taken = false;
  };
  bool Shown(std::string_view name) const;
  // Beside each picture, what is on it: every shown text with its colour and
  // box, every control's box, and the hand's cards, playable or ruled out, in
  // screen pixels, so that the contrast between them can be measured.
  void WriteElements(const std::string& path) const;
  bool PlayerFollows() const;

  Scene& scene_;
  std::string directory_;
  Save save_;
  std::vector<Moment> moments_;
  // A picture asked for is saved when the next frame is drawn, so the player
  // holds still for that frame too.
  bool saving_ = false;
};

}  // namespace tt
