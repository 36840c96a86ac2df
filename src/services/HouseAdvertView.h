// SPDX-License-Identifier: MIT
#pragma once
// Covers the whole screen while the advertising service shows an advert, so no
// touch reaches the menu or the cards under it. Its close button, or the back
// key, closes the house advert of the desktop build; a platform service draws
// and closes its own adverts, and the cover only keeps touches off the game.
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"

namespace tt {

class Text;

class HouseAdvertView : public ComponentOf<HouseAdvertView> {
 public:
  // The full-screen advert, on a canvas drawn over every other.
  ObjectRef Advert;
  // The advert's own line, written afresh each time it shows, so that its
  // words suit the moment: the end of a round, of a match, or leaving.
  Ref<Text> Words;
  std::function<std::string()> WordsNow;

  // The advert's close button.
  void CloseAdvert();

 protected:
  void OnFirstFrame() override;

 private:
  // Runs after each frame, so the cover stands before the next touch is read,
  // whichever component showed the advert during the frame.
  Sequence FollowService();
};

}  // namespace tt
